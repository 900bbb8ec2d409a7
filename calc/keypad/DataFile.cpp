// Opening files by UTF-16 path.
#include "calc/keypad/DataFile.h"

#include <memory>

#include "platform/Utf8Text.h"

namespace abacine {
namespace {

// Opens and reads files through C stdio: ReadDataFile calls OpenDataFile, which converts the name
// with PlatformPath. FileCloser lets a unique_ptr close the file on each way out, and it is not
// called for a null pointer.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::filesystem::path PlatformPath(std::u16string_view path) {
#ifdef _WIN32
  return std::filesystem::path(std::wstring(path.begin(), path.end()));
#else
  std::string name = utf8::Utf8FromUtf16(path);
  for (char& c : name) {
    // Replacing single bytes is enough, because UTF-8 never uses this byte value inside a longer
    // character.
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(name);
#endif
}

std::FILE* OpenDataFile(std::u16string_view path, const char* mode) {
#ifdef _WIN32
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(PlatformPath(path).c_str(), wideMode.c_str());
#else
  return std::fopen(PlatformPath(path).c_str(), mode);
#endif
}

bool ReadDataFile(std::u16string_view path, std::string& bytes) {
  // After a failed open the output is empty; after a failed read it holds the bytes read so far.
  bytes.clear();
  std::unique_ptr<std::FILE, FileCloser> file(OpenDataFile(path, "rb"));
  if (!file) return false;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  // A count of 0 ends the loop both at the end of the file and on an error, and ferror tells them
  // apart.
  return std::ferror(file.get()) == 0;
}

}  // namespace abacine
