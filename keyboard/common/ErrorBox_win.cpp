// The library's error boxes, bracketed by the keep-loaded flag.
#include "keyboard/common/ErrorBox_win.h"

#include <windows.h>

#include "platform/WideText.h"
#include "platform/shell/MessageBox_win.h"

namespace zendra {
namespace {

// Shows error boxes with the process-wide flag held at 0 for as long as the box is open; the sink
// class takes the same path.
volatile LONG keepLoaded = 1;

}  // namespace

std::int32_t KeepLoadedFlag() {
  return keepLoaded;
}

void SetKeepLoadedFlag(std::int32_t value) {
  InterlockedExchange(&keepLoaded, value);
}

void ShowErrorBox(const char16_t* text, const char16_t* caption) {
  SetKeepLoadedFlag(0);
  // The call returns only when the box is closed, and the converted strings live until then.
  HandheldMessageBox(nullptr, wide::toWide(text).c_str(), wide::toWide(caption).c_str(), MB_OK | MB_SETFOREGROUND);
  SetKeepLoadedFlag(1);
}

void ErrorBoxSink::ShowMessage(const std::u16string& caption, const std::u16string& text) {
  // The two texts change places: the sink takes the caption first.
  ShowErrorBox(text.c_str(), caption.c_str());
}

}  // namespace zendra
