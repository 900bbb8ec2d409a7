// Screen geometry of the shell: the screen rectangle and the menu bar strip.
#include "platform/shell/ShellScreen_win.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/sip/ImRegistry_win.h"
#include "platform/sip/MenuBarHeight.h"

namespace {

// Stored heights outside 1..kLargestStoredHeight are no heights: the default is taken.
constexpr DWORD kLargestStoredHeight = 0x7FFF;

// The stored "MenuBarHeight" when it can be read and is a usable height.
bool ReadUsableMenuBarHeight(DWORD& value) {
  return imreg::ReadMenuBarHeight(value) && value != 0 && value <= kLargestStoredHeight;
}

}  // namespace

RECT ShellScreenRect() {
  return HandheldScreenRect();
}

int ShellMenuBarHeight() {
  RECT screen = ShellScreenRect();
  DWORD stored = 0;
  bool usable = ReadUsableMenuBarHeight(stored);
  return sip::MenuBarHeight(screen.right - screen.left, screen.bottom - screen.top, usable, stored);
}

RECT ShellMenuBarRect() {
  RECT r = ShellScreenRect();
  r.top = r.bottom - ShellMenuBarHeight();
  if (r.top < ShellScreenRect().top) r.top = ShellScreenRect().top;
  return r;
}
