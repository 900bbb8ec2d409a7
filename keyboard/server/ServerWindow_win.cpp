// The server window inside the input panel: it publishes itself in the rendezvous
// block, sizes the panel to the keyboard and turns the client's commands into keys.
#include <windows.h>

#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/server/CharacterRun.h"
#include "keyboard/server/PanelSizing.h"
#include "keyboard/server/ServerModule_win.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/sip/ImRegistry_win.h"
#include "platform/sip/MenuBarHeight.h"

namespace zendra {
namespace {

constexpr wchar_t kServerWindowTitle[] = L"ZendraServer";

// The client's main window, when the block names a live one.
HWND ClientWindow() {
  return CheckedWindow(GetRendezvousWord(kRendezvousClientWindow), kClientWindowClass);
}

// The client's commands already posted to the server window, in the order posted.
class QueuedCommands final : public WaitingCommands {
 public:
  explicit QueuedCommands(HWND window) : window_(window) {}
  bool TakeNext(std::uint32_t& wParam, std::uint32_t& lParam) override {
    MSG msg;
    if (!PeekMessageW(&msg, window_, kServerCommandMsg, kServerCommandMsg, PM_REMOVE)) return false;
    wParam = static_cast<std::uint32_t>(msg.wParam);
    lParam = static_cast<std::uint32_t>(msg.lParam);
    return true;
  }

 private:
  HWND window_;
};

LRESULT CALLBACK ServerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetRendezvousWord(kRendezvousServerWindow, WordFromWindow(window));
      SetRendezvousWord(kRendezvousServerCommandMsg, kServerCommandMsg);
      SetRendezvousWord(kRendezvousServerResizeMsg, kServerResizeMsg);
      return 0;
    case WM_DESTROY:
      // The client's window is not a child of this one: it is told to go.
      if (HWND client = ClientWindow()) PostMessageW(client, WM_CLOSE, 0, 0);
      if (GetRendezvousWord(kRendezvousServerWindow) == WordFromWindow(window)) {
        SetRendezvousWord(kRendezvousServerWindow, 0);
      }
      return 0;
    case kServerCommandMsg: {
      QueuedCommands waiting(window);
      HandleServerCommands(Module().synthesis, Module().panelSwitch, static_cast<std::uint32_t>(wParam),
                           static_cast<std::uint32_t>(lParam), waiting);
      return 0;
    }
    case kServerResizeMsg:
      ResizePanel(window, static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void RegisterServerClass() {
  WNDCLASSW wc{};
  if (GetClassInfoW(Module().instance, kServerWindowClass, &wc)) return;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ServerWindowProc;
  wc.hInstance = Module().instance;
  wc.lpszClassName = kServerWindowClass;
  RegisterClassW(&wc);
}

}  // namespace

std::int32_t MenuBarHeight() {
  DWORD stored = 0;
  const bool hasStored = imreg::ReadMenuBarHeight(stored);
  return sip::MenuBarHeight(HandheldScreenWidth(), HandheldScreenHeight(), hasStored, stored);
}

HWND CreateServerWindow(HWND hwndSip) {
  RegisterServerClass();
  HWND window =
      CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST, kServerWindowClass, kServerWindowTitle, WS_CHILD | WS_VISIBLE,
                      0, 0, CW_USEDEFAULT, CW_USEDEFAULT, hwndSip, nullptr, Module().instance, nullptr);
  SetRendezvousWord(kRendezvousServerWindow, WordFromWindow(window));
  return window;
}

void ResizePanel(HWND serverWindow, std::int32_t width, std::int32_t height) {
  ServerModule& m = Module();
  const PanelRect r =
      SizePanel(HandheldScreenWidth(), HandheldScreenHeight(), width, height, MenuBarHeight(), &m.bottom);
  SetRect(&m.info.rcSipRect, r.left, r.top, r.right, r.bottom);
  AnnounceInfo();
  SetWindowPos(serverWindow, nullptr, 0, 0, width, height, SWP_NOOWNERZORDER);
  PlaceClient(serverWindow);
}

// Over the server window and above the panel, which the host has just raised when it
// moved it: the client may already have the new size and then would not raise itself.
void PlaceClient(HWND serverWindow) {
  HWND client = ClientWindow();
  RECT r{};
  if (!client || !GetWindowRect(serverWindow, &r)) return;
  SetWindowPos(client, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void ShowClient(bool on) {
  HWND client = ClientWindow();
  if (!client) return;
  if (on) {
    if (HWND server = CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass))
      PlaceClient(server);
  }
  ShowWindow(client, on ? SW_SHOWNOACTIVATE : SW_HIDE);
}

}  // namespace zendra
