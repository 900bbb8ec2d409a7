// The handheld screen and the device area of a larger screen.
#include "platform/shell/HandheldScreen_win.h"

#include "platform/shell/DeviceArea.h"

namespace {

HWND gDeviceWindow = nullptr;

// HANDHELD_SCREEN=whole: the whole screen is the handheld screen whatever its size (a
// device with a large screen, and the window tests' screen).
constexpr wchar_t kScreenVariable[] = L"HANDHELD_SCREEN";
constexpr wchar_t kWholeScreen[] = L"whole";
constexpr DWORD kVariableChars = 8;

bool WholeScreenIsHandheld() {
  wchar_t value[kVariableChars] = {};
  const DWORD n = GetEnvironmentVariableW(kScreenVariable, value, kVariableChars);
  return n > 0 && n < kVariableChars && lstrcmpiW(value, kWholeScreen) == 0;
}

devicearea::Size SizeOf(const RECT& r) {
  return devicearea::Size{r.right - r.left, r.bottom - r.top};
}

RECT ScreenRect() {
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The frame of a device window around a client at (0, 0).
RECT DeviceFrame() {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kDeviceWindowStyle, FALSE, 0);
  return frame;
}

// The device area's client in the middle of the work area, its frame inside it.
RECT CentredDeviceArea(devicearea::Size size, const RECT& frame) {
  const RECT work = WorkArea();
  const int outerWidth = size.width + frame.right - frame.left;
  const int outerHeight = size.height + frame.bottom - frame.top;
  const int left = work.left + (work.right - work.left - outerWidth) / 2 - frame.left;
  const int top = work.top + (work.bottom - work.top - outerHeight) / 2 - frame.top;
  return RECT{left, top, left + size.width, top + size.height};
}

bool IsDeviceWindow(HWND window) {
  return window && window == gDeviceWindow && !OnHandheldScreen();
}

}  // namespace

RECT WorkArea() {
  RECT work = ScreenRect();
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

bool OnHandheldScreen() {
  const RECT screen = ScreenRect();
  return WholeScreenIsHandheld() || devicearea::IsHandheldScreen(screen.right, screen.bottom);
}

RECT HandheldScreenRect() {
  const RECT screen = ScreenRect();
  if (OnHandheldScreen()) return screen;
  const RECT frame = DeviceFrame();
  const devicearea::Size size = devicearea::DeviceAreaSize(
      SizeOf(screen), SizeOf(WorkArea()), devicearea::Size{frame.right - frame.left, frame.bottom - frame.top});
  if (gDeviceWindow && IsWindow(gDeviceWindow) && !IsIconic(gDeviceWindow)) {
    POINT origin{0, 0};
    ClientToScreen(gDeviceWindow, &origin);
    return RECT{origin.x, origin.y, origin.x + size.width, origin.y + size.height};
  }
  return CentredDeviceArea(size, frame);
}

int HandheldScreenWidth() {
  const RECT r = HandheldScreenRect();
  return r.right - r.left;
}

int HandheldScreenHeight() {
  const RECT r = HandheldScreenRect();
  return r.bottom - r.top;
}

void SetDeviceWindow(HWND window) {
  gDeviceWindow = window;
}

HWND DeviceWindow() {
  return gDeviceWindow;
}

RECT HandheldWindowRect(HWND window, const RECT& handheld) {
  const bool child = window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
  if (OnHandheldScreen() || child) return handheld;
  const RECT area = HandheldScreenRect();
  RECT r = handheld;
  OffsetRect(&r, area.left, area.top);
  if (IsDeviceWindow(window)) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
  }
  return r;
}

BOOL HandheldMoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // A minimised device window keeps the place it is restored to.
  if (IsDeviceWindow(window) && IsIconic(window)) return TRUE;
  const RECT r = HandheldWindowRect(window, RECT{x, y, x + width, y + height});
  return MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
}

HWND HandheldTopLayer() {
  return OnHandheldScreen() ? HWND_TOPMOST : HWND_TOP;
}
