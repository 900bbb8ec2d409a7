// The rendezvous block's mapping, read and written one aligned word at a time; and the
// check of a window named by a word before anything is posted to it.
#include "keyboard/common/Rendezvous_win.h"

#include <cwchar>

#include "keyboard/common/ErrorBox_win.h"
#include "platform/WideText.h"

namespace zendra {
namespace {

// Lives as long as the process: nobody unmaps the block.
HANDLE mapping = nullptr;
unsigned char* view = nullptr;

constexpr int kClassNameMax = 64;

}  // namespace

bool OpenRendezvousBlock(MessageSink& boxes) {
  if (view) return true;
  SetLastError(ERROR_SUCCESS);  // a new section need not reset it
  mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kRendezvousBlockSize,
                               wide::toWide(kRendezvousSectionName).c_str());
  if (!mapping) {
    boxes.ShowMessage(kDurnwellCaption, kCreateMappingFailedText);
    return false;
  }
  const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  view = static_cast<unsigned char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, kRendezvousBlockSize));
  if (!view) {
    // The next use starts again with a new creation call.
    CloseHandle(mapping);
    mapping = nullptr;
    boxes.ShowMessage(kDurnwellCaption, kMapViewFailedText);
    return false;
  }
  if (!existed) ZeroMemory(view, kRendezvousBlockSize);
  return true;
}

bool OpenRendezvousBlock() {
  ErrorBoxSink boxes;
  return OpenRendezvousBlock(boxes);
}

std::uint32_t GetRendezvousWord(RendezvousWord word) {
  if (!OpenRendezvousBlock()) return 0;
  return ReadRendezvousWord(view, word);
}

void SetRendezvousWord(RendezvousWord word, std::uint32_t value) {
  if (!OpenRendezvousBlock()) return;
  WriteRendezvousWord(view, word, value);
}

// Window handles carry 32 significant bits; the upper half is the sign extension.
std::uint32_t WordFromWindow(HWND window) {
  return static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(window));
}

HWND WindowFromWord(std::uint32_t word) {
  return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<std::int32_t>(word)));
}

HWND CheckedWindow(std::uint32_t word, const wchar_t* className) {
  if (word == 0) return nullptr;
  HWND window = WindowFromWord(word);
  if (!IsWindow(window)) return nullptr;
  wchar_t name[kClassNameMax] = {};
  if (GetClassNameW(window, name, kClassNameMax) == 0) return nullptr;
  return std::wcscmp(name, className) == 0 ? window : nullptr;
}

bool PostThroughBlock(RendezvousWord windowWord, RendezvousWord messageWord, const wchar_t* className, WPARAM wParam,
                      LPARAM lParam) {
  const std::uint32_t message = PrivateMessageOf(GetRendezvousWord(messageWord));
  HWND window = CheckedWindow(GetRendezvousWord(windowWord), className);
  if (message == 0 || !window) return false;
  return PostMessageW(window, message, wParam, lParam) != FALSE;
}

}  // namespace zendra
