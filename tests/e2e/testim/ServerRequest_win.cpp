// Sends the keyboard server what its client would, through the rendezvous block, for
// the end-to-end tests: "resize W H" (serverResizeMsg) or "command CODE PARAMETER"
// (serverCommandMsg). Exit status 0 when the message was posted, 1 when the block names
// no server window of ours, 2 for bad arguments.
#include <windows.h>

#include <cwchar>
#include <string>

#include "keyboard/common/Rendezvous_win.h"

namespace {

bool ParseNumber(const wchar_t* text, WPARAM* value) {
  wchar_t* end = nullptr;
  const unsigned long long v = std::wcstoull(text, &end, 10);
  if (!end || *end != L'\0' || end == text) return false;
  *value = static_cast<WPARAM>(v);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return 2;
  const std::wstring request = argv[1];
  WPARAM first = 0, second = 0;
  if (!ParseNumber(argv[2], &first) || !ParseNumber(argv[3], &second)) return 2;
  zendra::RendezvousWord message;
  if (request == L"resize") {
    message = zendra::kRendezvousServerResizeMsg;
  } else if (request == L"command") {
    message = zendra::kRendezvousServerCommandMsg;
  } else {
    return 2;
  }
  return zendra::PostThroughBlock(zendra::kRendezvousServerWindow, message, zendra::kServerWindowClass, first,
                                  static_cast<LPARAM>(second))
             ? 0
             : 1;
}
