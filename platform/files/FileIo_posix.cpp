// Files with POSIX calls: UTF-8 names, and the safe replace as write beside, fsync, rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Utf8Text.h"
#include "platform/files/FileIo.h"

namespace files {
namespace {

// Writes every byte and pushes them through to the disk.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the next call resumes at done; a return of 0 fails
    // too, or the loop would never end.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

// A target that stat cannot find counts as writable, so a first save can create it.
bool IsReadOnly(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

}  // namespace

std::filesystem::path NativePath(std::u16string_view path) {
  std::string name = utf8::Utf8FromUtf16(path);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(name);
}

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

SafeWriteResult SafeWriteFile(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path side = SideFilePath(target);
  // rename asks for write permission on the folder, not on the target, so without this check it
  // would replace a read-only file.
  if (IsReadOnly(target.c_str())) return SafeWriteResult::ReadOnly;
  const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return SafeWriteResult::CantCreate;
  const bool written = WriteAll(fd, bytes);
  // close comes first so that the descriptor is released even after a failed write; rename runs
  // only once the bytes are flushed.
  if (::close(fd) != 0 || !written || std::rename(side.c_str(), target.c_str()) != 0) {
    ::unlink(side.c_str());
    return SafeWriteResult::CantWrite;
  }
  return SafeWriteResult::Written;
}

}  // namespace files
