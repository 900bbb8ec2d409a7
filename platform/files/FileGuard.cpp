// Guarded reads and saves of a program's files, and the notices about them.
#include "platform/files/FileGuard.h"

#include <system_error>

#include "platform/files/FileIo.h"

namespace files {
namespace {

GuardedFile& Entry(FileGuard& guard, const std::filesystem::path& file) {
  for (GuardedFile& g : guard.files)
    if (g.file == file) return g;
  guard.files.push_back(GuardedFile{file, Found::Whole, 0, 0});
  return guard.files.back();
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

// The file's contents as its backup; false when they could not be read or kept.
bool KeepBackup(const std::filesystem::path& file) {
  std::string bytes;
  return ReadFileBytes(file, bytes) && SafeWriteFile(BackupFilePath(file), bytes) == SafeWriteResult::Written;
}

// Whether the file may be replaced now, its backup kept first where its reading asks for it.
bool ReadyToReplace(GuardedFile& g) {
  if (g.found == Found::Whole || !Exists(g.file)) return true;
  if (g.found == Found::Unreadable) {
    std::string bytes;
    if (!ReadFileBytes(g.file, bytes)) return false;
  }
  if (!KeepBackup(g.file)) return false;
  g.events |= kKeptBackup;
  return true;
}

// "<intro> a, b, c.<after>" for the files with an event not yet told; they count as told.
std::u16string Notice(FileGuard& guard, unsigned event, std::u16string_view intro, std::u16string_view after) {
  std::u16string names;
  for (GuardedFile& g : guard.files) {
    if (!(g.events & event) || (g.told & event)) continue;
    g.told |= event;
    if (!names.empty()) names += u", ";
    names += g.file.filename().u16string();
  }
  if (names.empty()) return {};
  return std::u16string(intro) + names + u"." + std::u16string(after);
}

std::u16string Joined(std::u16string first, const std::u16string& second) {
  if (!first.empty() && !second.empty()) first += u"\n\n";
  return first + second;
}

}  // namespace

Found InspectFile(const std::filesystem::path& file, std::size_t limit, const TakesWhole& takesWhole) {
  std::string bytes;
  if (!Exists(file)) return Found::Whole;
  if (ReadFileBytes(file, bytes, limit)) return takesWhole(bytes) ? Found::Whole : Found::Cut;
  return bytes.size() > limit ? Found::Cut : Found::Unreadable;  // larger than the reader takes, or not read
}

void NoteFound(FileGuard& guard, const std::filesystem::path& file, Found found) {
  GuardedFile& g = Entry(guard, file);
  g.found = found;
  if (found == Found::Unreadable) g.events |= kNotRead;
}

bool SaveGuarded(FileGuard& guard, const std::filesystem::path& file,
                 const std::function<bool(const std::filesystem::path&)>& write) {
  GuardedFile& g = Entry(guard, file);
  if (!ReadyToReplace(g)) {
    g.events |= kNotSaved;
    return false;
  }
  g.found = Found::Whole;
  if (write(file)) return true;
  g.events |= kNotSaved;
  return false;
}

std::u16string TakeUnreadNotice(FileGuard& guard) {
  return Notice(guard, kNotRead, u"These files could not be read and are kept as they are: ",
                u" Another program may be using them; they are saved over only once they can be read.");
}

std::u16string TakeSaveNotice(FileGuard& guard) {
  return Joined(Notice(guard, kKeptBackup,
                       u"What these files held is kept beside them as .bak, since it could not all be read: ", u""),
                Notice(guard, kNotSaved, u"These files could not be saved: ",
                       u" The folder may be read-only, or another program may be using them."));
}

}  // namespace files
