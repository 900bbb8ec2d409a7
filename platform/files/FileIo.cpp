// Whole-file reads and writes through the platform's OpenFile.
#include "platform/files/FileIo.h"

#include <algorithm>
#include <memory>

namespace files {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::size_t kChunkBytes = 65536;
constexpr std::size_t kLargestReserve = std::size_t{1} << 26;  // what the end of a folder shows is no size

// The file's size as its end shows it now (0 when it can't be told), the read position
// back at the start.
std::size_t SizeNow(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(file);
  std::rewind(file);
  return end > 0 ? static_cast<std::size_t>(end) : 0;
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
  bytes.clear();
  File file(OpenFile(path, "rb"));
  if (!file) return false;
  bytes.reserve(std::min({SizeNow(file.get()), limit, kLargestReserve}));  // one buffer, not one grown as it is read
  char chunk[kChunkBytes];
  std::size_t got = 0;
  while (bytes.size() <= limit && (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    bytes.append(chunk, got);
  }
  return std::ferror(file.get()) == 0 && bytes.size() <= limit;
}

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  File file(OpenFile(path, "wb"));
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // release() keeps FileCloser from closing the file again. Closing comes first so that it happens
  // after a short write too, and its own failure counts, as buffered bytes may be written only
  // then.
  return std::fclose(file.release()) == 0 && written;
}

SafeWriteResult SafeWriteKeepingBackup(const std::filesystem::path& target, std::string_view bytes) {
  std::error_code error;
  if (std::filesystem::exists(target, error)) {
    std::string previous;
    if (!ReadFileBytes(target, previous) ||
        SafeWriteFile(BackupFilePath(target), previous) != SafeWriteResult::Written) {
      return SafeWriteResult::CantWrite;
    }
  }
  return SafeWriteFile(target, bytes);
}

std::filesystem::path BackupFilePath(const std::filesystem::path& target) {
  std::filesystem::path backup = target;
  // Replaces the extension, where SideFilePath appends: a.txt gives a.bak here and a.txt.new
  // there.
  backup.replace_extension(".bak");
  return backup;
}

std::filesystem::path SideFilePath(const std::filesystem::path& target) {
  std::filesystem::path side = target;
  side += ".new";
  return side;
}

void RemoveSideFile(const std::filesystem::path& target) {
  std::error_code error;
  std::filesystem::remove(SideFilePath(target), error);
}

}  // namespace files
