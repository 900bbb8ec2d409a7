// The host's two windows, the published panel information and the requests other
// programs send.
#include "platform/host/Host_win.h"

#include "platform/host/NotifyArea_win.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/sip/ImRegistry_win.h"
#include "platform/sip/MenuBarHeight.h"

namespace host {
namespace {

constexpr wchar_t kPanelTitle[] = L"Input Panel";
constexpr wchar_t kHostTitle[] = L"Input Panel Host";
constexpr wchar_t kButtonTitle[] = L"Input Panel Button";
constexpr DWORD kPanelStyle = WS_POPUP | WS_CLIPCHILDREN;
constexpr DWORD kPanelExStyle = WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
constexpr UINT kNotifyTimeoutMs = 1000;                    // per window that does not answer
constexpr int kPcButtonHeight = sip::kSmallMenuBarHeight;  // the panel button on a PC

RECT ToRect(const panel::Rect& r) {
  return RECT{r.left, r.top, r.right, r.bottom};
}

void OnNotificationAreaNew(InputPanelHost& host);

// Gives null before WM_NCCREATE has stored the pointer and again once DestroyHost has cleared it,
// so callers must test the result.
InputPanelHost* HostOf(HWND window) {
  return reinterpret_cast<InputPanelHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The return value is what the sender gets back from SendMessage: TRUE for a request carried out,
// FALSE for an unknown kind, a wrong size or a failed switch.
LRESULT OnCopyData(InputPanelHost& host, const COPYDATASTRUCT* cds) {
  if (!cds) return FALSE;
  // Both the kind and the exact size must match before lpData is read as a structure, since the
  // data comes from another program.
  if (cds->dwData == hostlink::kRequestShow && cds->cbData == sizeof(hostlink::ShowRequest)) {
    auto* request = static_cast<const hostlink::ShowRequest*>(cds->lpData);
    ShowPanel(host, (request->flags & SIPF_ON) != 0);
    return TRUE;
  }
  if (cds->dwData == hostlink::kRequestSetCurrentIm && cds->cbData == sizeof(hostlink::CurrentImRequest)) {
    auto* request = static_cast<const hostlink::CurrentImRequest*>(cds->lpData);
    return SwitchInputMethod(host, request->clsid) ? TRUE : FALSE;
  }
  return FALSE;
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  InputPanelHost* host = HostOf(window);
  if (host && message == WM_COPYDATA) return OnCopyData(*host, reinterpret_cast<COPYDATASTRUCT*>(lParam));
  if (host && message == WM_TIMER && wParam == kSettleTimer) {
    SettlePanelOrder(*host);
    return 0;
  }
  if (host && message == WM_TIMER && wParam == kGiveBackTimer) {
    GiveBackForeground(*host);
    return 0;
  }
  if (host && message == kNotifyIconMessage) {
    OnNotifyIcon(*host, lParam);
    return 0;
  }
  if (host && host->taskbarCreated && message == host->taskbarCreated) {
    OnNotificationAreaNew(*host);
    return 0;
  }
  if (host && message == WM_ENDSESSION && wParam) {
    RemoveNotifyIcon(*host);
    return 0;
  }
  if (message == WM_CLOSE) {
    DestroyWindow(window);
    return 0;
  }
  // Closed from outside or by the icon's Exit (not by DestroyHost): the host program ends.
  if (host && message == WM_DESTROY) {
    RemoveNotifyIcon(*host);
    host->hostWindow = nullptr;
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A shell (re)started its notification area: the icon goes into it and replaces the
// corner button, which stays where the icon cannot be added.
void OnNotificationAreaNew(InputPanelHost& host) {
  host.notifyIconShown = false;
  const bool added = AddNotifyIcon(host);
  ShowWindow(host.buttonWindow, added ? SW_HIDE : SW_SHOWNOACTIVATE);
}

// Pen taps on the panel never take the focus from the application being typed into.
LRESULT CALLBACK PanelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcW(window, message, wParam, lParam);
}

// ---- the input panel button ------------------------------------------------

void SetButtonPressed(InputPanelHost& host, bool pressed) {
  if (host.buttonPressed == pressed) return;
  host.buttonPressed = pressed;
  InvalidateRect(host.buttonWindow, nullptr, FALSE);
}

// A tap on the button (down and up on it) raises or lowers the panel.
void OnButtonPen(InputPanelHost& host, UINT message, LPARAM lParam) {
  // The position is signed: with the mouse captured the pen can be left of or above the button. A
  // low word of 0xFFFB means -5 and would otherwise read as 65531.
  POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(host.buttonWindow, &pt);
  const bool on = panel::OnPanelButton(host.panel, pt.x, pt.y);
  if (message == WM_LBUTTONDOWN) {
    // Capture keeps moves and the release coming here after the pen has left the button. The
    // GetCapture tests below ignore moves and releases whose press did not start on this window.
    SetCapture(host.buttonWindow);
    SetButtonPressed(host, on);
  } else if (message == WM_MOUSEMOVE && GetCapture() == host.buttonWindow) {
    SetButtonPressed(host, on);
  } else if (message == WM_LBUTTONUP && GetCapture() == host.buttonWindow) {
    // This sends WM_CAPTURECHANGED, which already lifts the button, so the next call usually finds
    // nothing to change.
    ReleaseCapture();
    SetButtonPressed(host, false);
    // A release away from the button cancels the tap.
    if (on) ShowPanel(host, !host.panel.visible);
  }
}

LRESULT CALLBACK ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  InputPanelHost* host = HostOf(window);
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (host) OnButtonPen(*host, message, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window can take the capture in the middle of a press; the button must not stay
      // drawn as pressed.
      if (host) SetButtonPressed(*host, false);
      return 0;
    case WM_PAINT:
      // DefWindowProcW is not called, so PaintPanelButton has to validate the window, or WM_PAINT
      // would keep coming.
      if (host) PaintPanelButton(*host);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool RegisterClasses(HINSTANCE instance) {
  WNDCLASSW host{};
  host.lpfnWndProc = HostWindowProc;
  host.hInstance = instance;
  host.lpszClassName = hostlink::kHostWindowClass;
  WNDCLASSW panelClass{};
  panelClass.lpfnWndProc = PanelWindowProc;
  panelClass.hInstance = instance;
  panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panelClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  panelClass.lpszClassName = hostlink::kPanelWindowClass;
  WNDCLASSW buttonClass = panelClass;
  buttonClass.lpfnWndProc = ButtonWindowProc;
  buttonClass.lpszClassName = kPanelButtonClass;
  // A class that is already registered counts as success. The later calls stand before the && so
  // that each class is tried even if an earlier one failed.
  bool ok = RegisterClassW(&host) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  ok = (RegisterClassW(&buttonClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) && ok;
  return (RegisterClassW(&panelClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) && ok;
}

// Creates the block in the paging file under a name of its own for each desktop. If the mapping
// succeeds but the view fails, infoMap stays set and DestroyHost closes it.
bool CreateInfoBlock(InputPanelHost& host) {
  std::wstring name = hostlink::PerDesktopName(hostlink::kInfoBlockPrefix);
  host.infoMap =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(hostlink::PanelInfo), name.c_str());
  if (!host.infoMap) return false;
  host.info =
      static_cast<hostlink::PanelInfo*>(MapViewOfFile(host.infoMap, FILE_MAP_WRITE, 0, 0, sizeof(hostlink::PanelInfo)));
  return host.info != nullptr;
}

// Writes the panel information and tells every top-level window it changed.
void Publish(InputPanelHost& host, bool notify) {
  if (host.info) {
    hostlink::PanelInfo info{};
    info.size = sizeof(info);
    info.flags = panel::PanelFlags(host.panel);
    info.visibleDesktop = ToRect(panel::VisibleDesktop(host.panel));
    info.sipRect = ToRect(host.panel.panel);
    *host.info = info;
  }
  // Sent, not posted: a setting change may not be posted or sent as a notification.
  if (notify) {
    // The block is written first, so a window that reacts to the broadcast finds the new values.
    // Hung windows are skipped, but the host waits here while the others answer.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETSIPINFO, 0, SMTO_ABORTIFHUNG, kNotifyTimeoutMs,
                        nullptr);
  }
}

void MovePanelWindow(const InputPanelHost& host) {
  const panel::Rect& r = host.panel.panel;
  SetWindowPos(host.panelWindow, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
}

// On a handheld screen the panel docks on its menu bar strip; on a PC at the bottom of the
// work area, with the panel button in the work area's corner.
panel::PanelState InitialPanelHere() {
  if (!OnHandheldScreen()) {
    const RECT work = WorkArea();
    return panel::InitialPcPanel(panel::Rect{work.left, work.top, work.right, work.bottom}, kPcButtonHeight);
  }
  const int width = HandheldScreenWidth();
  const int height = HandheldScreenHeight();
  DWORD stored = 0;
  const bool hasStored = imreg::ReadMenuBarHeight(stored);
  return panel::InitialPanel(width, height, panel::MenuBarHeight(width, height, hasStored, stored));
}

}  // namespace

bool CreateHost(InputPanelHost& host, HINSTANCE instance) {
  host.panel = InitialPanelHere();
  if (!RegisterClasses(instance)) return false;
  host.hostWindow = CreateWindowExW(WS_EX_TOOLWINDOW, hostlink::kHostWindowClass, kHostTitle, WS_POPUP, 0, 0, 0, 0,
                                    nullptr, nullptr, instance, &host);
  const panel::Rect& r = host.panel.panel;
  host.panelWindow = CreateWindowExW(kPanelExStyle, hostlink::kPanelWindowClass, kPanelTitle, kPanelStyle, r.left,
                                     r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, nullptr);
  const panel::Rect b = panel::PanelButton(host.panel);
  host.buttonWindow = CreateWindowExW(kPanelExStyle, kPanelButtonClass, kButtonTitle, WS_POPUP, b.left, b.top,
                                      b.right - b.left, b.bottom - b.top, nullptr, nullptr, instance, &host);
  if (!host.hostWindow || !host.panelWindow || !host.buttonWindow || !CreateInfoBlock(host) || !WatchPanelOrder(host)) {
    DestroyHost(host);
    return false;
  }
  // On a PC the notification area's icon is the panel button, when the shell has one.
  if (!OnHandheldScreen()) host.taskbarCreated = RegisterWindowMessageW(kTaskbarCreatedMessage);
  if (OnHandheldScreen() || !AddNotifyIcon(host)) ShowWindow(host.buttonWindow, SW_SHOWNOACTIVATE);
  Publish(host, false);
  return true;
}

void DestroyHost(InputPanelHost& host) {
  RemoveNotifyIcon(host);
  StopWatchingPanelOrder(host);
  DetachInputMethod(host);
  if (host.panelWindow) DestroyWindow(host.panelWindow);
  if (host.buttonWindow) {
    SetWindowLongPtrW(host.buttonWindow, GWLP_USERDATA, 0);
    DestroyWindow(host.buttonWindow);
  }
  if (host.hostWindow) {
    SetWindowLongPtrW(host.hostWindow, GWLP_USERDATA, 0);
    DestroyWindow(host.hostWindow);
  }
  if (host.info) UnmapViewOfFile(host.info);
  if (host.infoMap) CloseHandle(host.infoMap);
  host.panelWindow = host.hostWindow = host.buttonWindow = nullptr;
  host.info = nullptr;
  host.infoMap = nullptr;
}

void ShowPanel(InputPanelHost& host, bool on) {
  if (host.panel.visible == on) return;
  host.panel.visible = on;
  if (on) {
    // The panel first, then the input method, whose windows go above it.
    MovePanelWindow(host);
    ShowWindow(host.panelWindow, SW_SHOWNOACTIVATE);
    if (host.im.object) host.im.object->Showing();
  } else {
    if (host.im.object) host.im.object->Hiding();
    ShowWindow(host.panelWindow, SW_HIDE);
  }
  if (host.buttonWindow) InvalidateRect(host.buttonWindow, nullptr, FALSE);
  Publish(host, true);
}

// The window takes its place from host.panel, not straight from the request, so
// ApplyInputMethodRect has the last word. If that returns false, nothing is moved or published.
void PlacePanel(InputPanelHost& host, const RECT& requested) {
  panel::Rect r{requested.left, requested.top, requested.right, requested.bottom};
  if (!panel::ApplyInputMethodRect(host.panel, r)) return;
  MovePanelWindow(host);
  Publish(host, true);
}

// Worked out from the panel state with the same functions Publish uses, not read back from the
// shared block. Members not set here stay 0.
SIPINFO CurrentSipInfo(const InputPanelHost& host) {
  SIPINFO si{};
  si.cbSize = sizeof(si);
  si.fdwFlags = panel::PanelFlags(host.panel);
  si.rcVisibleDesktop = ToRect(panel::VisibleDesktop(host.panel));
  si.rcSipRect = ToRect(host.panel.panel);
  return si;
}

}  // namespace host
