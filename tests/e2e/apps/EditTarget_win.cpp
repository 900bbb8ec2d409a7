// EditTarget.exe: the application the end-to-end tests type into. Its main window
// holds one edit control that takes the focus at start; the title counts the
// input panel setting changes the window has been told about: "Edit Target <n>".
// Started with "full" it covers the whole screen, as a program gone full screen.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr wchar_t kClass[] = L"E2eEditTarget";
constexpr int kEditId = 100;
constexpr int kEditHeight = 40;
constexpr UINT kPanelSettingChange = 224;  // the input panel changed

HWND g_edit = nullptr;
int g_panelChanges = 0;

void ShowCount(HWND window) {
  wchar_t title[64];
  swprintf(title, 64, L"Edit Target %d", g_panelChanges);
  SetWindowTextW(window, title);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      g_edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 4, 4, 200,
                               kEditHeight, window, reinterpret_cast<HMENU>(kEditId), nullptr, nullptr);
      return 0;
    case WM_SETFOCUS:
      SetFocus(g_edit);
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == kPanelSettingChange) {
        ++g_panelChanges;
        ShowCount(window);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kClass;
  RegisterClassW(&wc);
  const bool full = commandLine && wcsstr(commandLine, L"full") != nullptr;
  const int height = full ? GetSystemMetrics(SM_CYSCREEN) : GetSystemMetrics(SM_CYSCREEN) / 2;
  HWND window = CreateWindowExW(0, kClass, L"Edit Target 0", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), height, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  SetForegroundWindow(window);
  SetFocus(g_edit);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
