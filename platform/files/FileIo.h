// Files named by UTF-16 paths, the same for both programs and both toolchains: whole-file
// reads and writes, and the crash-safe replace that saves use. The platform's calls are in
// FileIo_win.cpp and FileIo_posix.cpp.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace files {

// The path in the form the platform's file calls take: on Windows the UTF-16 units as
// they are; elsewhere UTF-8, with the "\" that the programs' paths use as "/".
std::filesystem::path NativePath(std::u16string_view path);

// Opens the file with a stdio mode such as "rb"; null if it cannot be opened.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// Reads every byte of the file; false if it cannot be opened or read, or if it holds more
// than `limit` bytes (then at most limit + 1 bytes are read).
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::size_t limit = kAnySize);

// Writes the bytes over the file in place; false if they could not all be written.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

enum class SafeWriteResult {
  Written,     // the target holds exactly the bytes
  ReadOnly,    // the target exists and may not be written: nothing changed
  CantCreate,  // the file beside it could not be created: nothing changed
  CantWrite,   // writing, flushing or renaming failed: the target is as it was
};

// Replaces the target so that a crash leaves either the old or the new contents whole:
// the bytes go to "<target>.new", are flushed to the disk, and that file then takes the
// target's name in one step. On failure the file beside it is removed again.
SafeWriteResult SafeWriteFile(const std::filesystem::path& target, std::string_view bytes);

// SafeWriteFile that first keeps the target's present contents as BackupFilePath(target)
// (one generation, written by SafeWriteFile too). Without a target there is nothing to
// keep; when it cannot be read or kept, nothing is written (CantWrite).
SafeWriteResult SafeWriteKeepingBackup(const std::filesystem::path& target, std::string_view bytes);

// "<folder>/<name>.bak": the target with its extension replaced.
std::filesystem::path BackupFilePath(const std::filesystem::path& target);

// The name of the file SafeWriteFile writes beside the target.
std::filesystem::path SideFilePath(const std::filesystem::path& target);

// Removes the file SafeWriteFile left beside the target when its process ended mid-save.
void RemoveSideFile(const std::filesystem::path& target);

}  // namespace files
