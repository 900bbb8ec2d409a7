// The files a program read at start and replaces later: one that could not be read is not
// written over with what stands in for it, one that its reader took only in part is kept as
// its backup before it is replaced, and the user hears once of each such file and of each
// save that failed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// How a file was found when it was read.
enum class Found {
  Whole,       // read, and the reader took all of it (a missing file too)
  Unreadable,  // it exists but could not be read: held by another program or no access
  Cut,         // read, but the reader stopped at its limits or refused what it holds
};

// Whether a reader takes all of these bytes.
using TakesWhole = std::function<bool(std::string_view bytes)>;

// Reads the file as a reader that takes at most `limit` bytes would.
Found InspectFile(const std::filesystem::path& file, std::size_t limit, const TakesWhole& takesWhole);

// What befell a file, each said to the user once.
enum GuardEvent : unsigned {
  kNotRead = 1,     // it could not be read
  kKeptBackup = 2,  // its backup was written before it was replaced
  kNotSaved = 4,    // a save of it failed or was not made
};

struct GuardedFile {
  std::filesystem::path file;
  Found found;      // as last read; Whole again once its backup is kept
  unsigned events;  // GuardEvent bits
  unsigned told;    // the events the user was told of
};

struct FileGuard {
  std::vector<GuardedFile> files;
};

// Notes how the file was found when its contents were read into the program.
void NoteFound(FileGuard& guard, const std::filesystem::path& file, Found found);

// Replaces the file through `write` (true when it wrote the file), as its reading allows:
// a file found whole is written; one found cut is first kept as BackupFilePath; one that
// could not be read is read again and written only if it can be read now, also kept first
// (it holds what the user had, not what the program showed). False when not written.
bool SaveGuarded(FileGuard& guard, const std::filesystem::path& file,
                 const std::function<bool(const std::filesystem::path&)>& write);

// The message about the files that could not be read, each named once; empty when there is
// nothing new to say.
std::u16string TakeUnreadNotice(FileGuard& guard);

// The message about the files kept as backups and the saves that failed since the last
// notice, each file named once; empty when there is nothing new to say.
std::u16string TakeSaveNotice(FileGuard& guard);

}  // namespace files
