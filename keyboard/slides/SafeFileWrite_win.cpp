// Safe file replacement with Win32 calls: write beside, flush, then MoveFileExW with
// replacement and write-through, which works when the target exists.
#include <windows.h>

#include <algorithm>

#include "keyboard/slides/SafeFileWrite.h"
#include "platform/WideText.h"

namespace zendra {
namespace {

// Writes the bytes to a file beside the target and moves it over the target only after every
// write, the flush and the close have succeeded. On a failure after creation the side file is
// deleted and the target stays untouched.
bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // WriteFile counts in 32 bits, so large contents go out in pieces of at most 1 MiB: 2.5 MiB
    // takes writes of 1, 1 and 0.5.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

}  // namespace

std::u16string SideFilePath(const std::u16string& path) {
  return path + u".new";
}

SafeWriteResult SafeWriteFile(const std::u16string& path, const std::string& bytes) {
  const std::wstring target = wide::toWide(path);
  const std::wstring side = wide::toWide(SideFilePath(path));
  const DWORD attributes = GetFileAttributesW(target.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing target would
  // look read-only.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return SafeWriteResult::ReadOnly;
  }
  HANDLE file = CreateFileW(side.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return SafeWriteResult::CantCreate;
  const bool written = WriteAll(file, bytes);
  // The file was opened without sharing and cannot be moved or deleted while the handle is open,
  // so it is closed first, whatever the write returned.
  const bool closed = CloseHandle(file) != FALSE;
  if (!written || !closed ||
      !MoveFileExW(side.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(side.c_str());
    return SafeWriteResult::CantWrite;
  }
  return SafeWriteResult::Written;
}

}  // namespace zendra
