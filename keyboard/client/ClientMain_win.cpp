// ZendraClient.exe: the keyboard's client program, started by the input method server.
// One client runs at a time, and only while the server's window exists.
#include <windows.h>

#include <objbase.h>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/MainWindow_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "platform/shell/MessageBox_win.h"

namespace {

constexpr wchar_t kServerMissingText[] = L"Zendra server is not running";
constexpr wchar_t kZendraBoxCaption[] = L"Zendra";

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

int RunClient(HINSTANCE instance) {
  using namespace zendra;
  ClientApp& app = App();
  app.instance = instance;
  if (!RegisterMainWindowClass(instance)) return 0;
  LoadClientSettings(app);
  RequestPanelSize(app);
  HWND window = CreateMainWindow(app);
  if (!window) return 0;
  // The server places a client window it knows of: ask again now that it exists.
  RequestPanelSize(app);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  return RunMessageLoop();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  using namespace zendra;
  // A word left by a client that died without its window's clean-up names no window.
  if (CheckedWindow(GetRendezvousWord(kRendezvousClientWindow), kClientWindowClass)) return 0;
  if (!CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass)) {
    HandheldMessageBox(nullptr, kServerMissingText, kZendraBoxCaption, MB_OK);
    return 0;
  }
  // COM stays on for the whole run, so the picture decoder is loaded once and not again
  // for every picture of every paint.
  const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  const int result = RunClient(instance);
  if (com) CoUninitialize();
  return result;
}
