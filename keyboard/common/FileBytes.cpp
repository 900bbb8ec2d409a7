// Whole-file I/O. On Windows the path goes to _wfopen as it is; elsewhere it is
// converted to UTF-8, with backslashes taken as separators.
#include "keyboard/common/FileBytes.h"

#include <cstdio>
#include <memory>

#include "platform/Utf8Text.h"

namespace zendra {
namespace {

// Reads and replaces whole files as raw bytes, in binary mode so that line ends stay untouched.
// Both operations open through OpenFile, and the owning pointer closes the stream on each way out.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

#ifdef _WIN32
File OpenFile(const std::u16string& path, const wchar_t* mode) {
  return File(_wfopen(reinterpret_cast<const wchar_t*>(path.c_str()), mode));
}
#else
std::string NativePath(const std::u16string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    std::uint32_t c = path[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < path.size() && path[i + 1] >= 0xDC00 && path[i + 1] < 0xE000) {
      // Joins a surrogate pair into one code point: D83D DE00 gives 10000 + F400 + 200 = 1F600
      // (hex). An unpaired surrogate skips this and is passed on as it is.
      c = 0x10000 + ((c - 0xD800) << 10) + (path[++i] - 0xDC00u);
    }
    utf8::AppendUtf8(out, c == u'\\' ? u'/' : c);
  }
  return out;
}

File OpenFile(const std::u16string& path, const wchar_t* mode) {
  return File(std::fopen(NativePath(path).c_str(), mode[0] == L'r' ? "rb" : "wb"));
}
#endif

}  // namespace

bool ReadFileBytes(const std::u16string& path, std::string& bytes) {
  bytes.clear();
  File f = OpenFile(path, L"rb");
  if (!f) return false;
  char chunk[65536];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) bytes.append(chunk, n);
  // fread returns 0 both at the end and on an error, and only ferror tells them apart.
  return std::ferror(f.get()) == 0;
}

bool WriteFileBytes(const std::u16string& path, const std::string& bytes) {
  File f = OpenFile(path, L"wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
  // Closing flushes buffered data and can fail too. release() prevents a second close, and fclose
  // stands first so that it runs even after a short write.
  return std::fclose(f.release()) == 0 && written;
}

}  // namespace zendra
