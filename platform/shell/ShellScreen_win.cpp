// Screen geometry of the shell: the screen rectangle and the menu bar strip.
#include "platform/shell/ShellScreen_win.h"
#include "platform/sip/ImRegistry.h"

namespace {

constexpr int kSmallScreenLimit = 320;
constexpr int kSmallMenuBarHeight = 23;
constexpr int kLargeMenuBarHeight = 52;

// The registry value, or the default when the key or value cannot be read.
int RegistryMenuBarHeight() {
  DWORD value = 0;
  if (!imreg::ReadMenuBarHeight(value) || value == 0 || value > 0x7FFF) return kLargeMenuBarHeight;
  return static_cast<int>(value);
}

}  // namespace

RECT ShellScreenRect() {
  RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return r;
}

int ShellMenuBarHeight() {
  RECT screen = ShellScreenRect();
  if (screen.right <= kSmallScreenLimit && screen.bottom <= kSmallScreenLimit) return kSmallMenuBarHeight;
  return RegistryMenuBarHeight();
}

RECT ShellMenuBarRect() {
  RECT r = ShellScreenRect();
  r.top = r.bottom - ShellMenuBarHeight();
  if (r.top < 0) r.top = 0;
  return r;
}
