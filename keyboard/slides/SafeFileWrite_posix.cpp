// Safe file replacement with POSIX calls: write beside, fsync, rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "keyboard/slides/SafeFileWrite.h"

namespace zendra {
namespace {

// UTF-16 path to a native one: backslashes are separators, text as UTF-8.
std::string NativePath(const std::u16string& path) {
  std::string out;
  for (char16_t c : path) {
    if (c == u'\\') {
      out.push_back('/');
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // Two bytes for U+0080 to U+07FF: 0xE9 becomes 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      // Three bytes from U+0800 up: 0x20AC becomes 0xE2 0x82 0xAC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// A single write may take only part of the bytes, so the loop goes on from the count done. The
// flush has to succeed before the caller renames, or the target's name could point to contents not
// yet on the disk.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

std::u16string SideFilePath(const std::u16string& path) {
  return path + u".new";
}

SafeWriteResult SafeWriteFile(const std::u16string& path, const std::string& bytes) {
  const std::string target = NativePath(path);
  const std::string side = NativePath(SideFilePath(path));
  struct stat info {};
  // rename asks for rights on the directory, not on the file it replaces, so a read-only target
  // has to be caught here. A missing target fails stat and is simply created.
  if (::stat(target.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0) return SafeWriteResult::ReadOnly;
  const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return SafeWriteResult::CantCreate;
  const bool written = WriteAll(fd, bytes);
  // close stands first so that the descriptor is released even after a failed write; rename is
  // reached only when both went well.
  if (::close(fd) != 0 || !written || std::rename(side.c_str(), target.c_str()) != 0) {
    ::unlink(side.c_str());
    return SafeWriteResult::CantWrite;
  }
  return SafeWriteResult::Written;
}

}  // namespace zendra
