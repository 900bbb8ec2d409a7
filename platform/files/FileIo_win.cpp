// Files with Win32 calls: UTF-16 names as they are, and the safe replace as write beside,
// flush, then MoveFileExW with replacement and write-through.
#include <windows.h>

#include <algorithm>

#include "platform/files/FileIo.h"

namespace files {
namespace {

constexpr std::size_t kLargestWrite = 1u << 20;  // bytes per WriteFile call

// Writes every byte and pushes them through to the disk.
bool WriteAll(HANDLE file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, kLargestWrite));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

bool IsReadOnly(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

std::filesystem::path NativePath(std::u16string_view path) {
  return std::filesystem::path(std::wstring(path.begin(), path.end()));
}

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wideMode.c_str());
}

SafeWriteResult SafeWriteFile(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path side = SideFilePath(target);
  if (IsReadOnly(target.c_str())) return SafeWriteResult::ReadOnly;
  HANDLE file = CreateFileW(side.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return SafeWriteResult::CantCreate;
  const bool written = WriteAll(file, bytes);
  const bool closed = CloseHandle(file) != FALSE;
  if (!written || !closed ||
      !MoveFileExW(side.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(side.c_str());
    return SafeWriteResult::CantWrite;
  }
  return SafeWriteResult::Written;
}

}  // namespace files
