// Probe.exe: the end-to-end harness's eyes inside a device. Each command prints
// one line (UTF-8) and exits 0, or exits 1 when what it looks for is not there.
// "--desktop <name>" first runs it on that device desktop.
//   find <class|-> <title|-> <timeout ms>  window handle, rectangle, visible flag
//   count <class>                          how many top-level windows have that class
//   text <class> [<child class>]           the window's (or its child's) text
//   focus                                  class of the focused window and of its top-level window
//   sipinfo                                SipGetInfo: flags, visible desktop, panel rectangle
//   sipshow <0|1>                          SipShowIM result
//   setim <{clsid}>                        SHSipInfo(SPI_SETCURRENTIM) result
//   enumim                                 SipEnumIM: one "clsid name" line per input method
//   close <class>                          posts WM_CLOSE to the window
//   menubarvalue                           the stored "MenuBarHeight", or "none"
//   hold                                   keeps the device desktop alive until closed
//   register <{clsid}> <name> <library>    registers an input method as the platform does
//   unregister <{clsid}>                   removes that registration
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/sip/InputPanel.h"

namespace {

constexpr int kPollMs = 100;

void PrintLine(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? static_cast<size_t>(n) : 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
  std::printf("%s\n", out.c_str());
  std::fflush(stdout);
}

const wchar_t* OrNull(const wchar_t* arg) {
  return std::wcscmp(arg, L"-") == 0 ? nullptr : arg;
}

std::wstring RectText(const RECT& r) {
  wchar_t text[96];
  swprintf(text, 96, L"%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  if (window) GetClassNameW(window, name, 256);
  return name[0] ? name : L"-";
}

int Find(const wchar_t* cls, const wchar_t* title, int timeoutMs) {
  for (int waited = 0;; waited += kPollMs) {
    if (HWND w = FindWindowW(OrNull(cls), OrNull(title))) {
      RECT r;
      GetWindowRect(w, &r);
      wchar_t text[160];
      swprintf(text, 160, L"%llu %ls %d", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(w)),
               RectText(r).c_str(), IsWindowVisible(w) ? 1 : 0);
      PrintLine(text);
      return 0;
    }
    if (waited >= timeoutMs) return 1;
    Sleep(kPollMs);
  }
}

int MenuBarValue() {
  DWORD value = 0, size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, L"ControlPanel\\Sip", L"MenuBarHeight", RRF_RT_REG_DWORD, nullptr, &value,
                   &size) != ERROR_SUCCESS) {
    PrintLine(L"none");
  } else {
    PrintLine(std::to_wstring(value));
  }
  return 0;
}

int Count(const wchar_t* cls) {
  int n = 0;
  for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) ++n;
  PrintLine(std::to_wstring(n));
  return 0;
}

int Text(const wchar_t* cls, const wchar_t* child) {
  HWND w = FindWindowW(cls, nullptr);
  if (w && child) w = FindWindowExW(w, nullptr, child, nullptr);
  if (!w) return 1;
  wchar_t text[1024] = {};
  SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
  text[1023] = 0;
  PrintLine(text);
  return 0;
}

int Focus() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  HWND foreground = GetForegroundWindow();
  DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  HWND focus = thread && GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
  PrintLine(ClassOf(focus) + L" " + ClassOf(foreground));
  return 0;
}

int SipInfo() {
  SIPINFO si{};
  si.cbSize = sizeof(si);
  if (!SipGetInfo(&si)) return 1;
  wchar_t flags[16];
  swprintf(flags, 16, L"%lu", si.fdwFlags);
  PrintLine(std::wstring(flags) + L" " + RectText(si.rcVisibleDesktop) + L" " + RectText(si.rcSipRect));
  return 0;
}

int PrintResult(BOOL result) {
  PrintLine(result ? L"1" : L"0");
  return 0;
}

int SetIm(const wchar_t* text) {
  CLSID clsid;
  if (FAILED(CLSIDFromString(text, &clsid))) return 1;
  return PrintResult(SHSipInfo(SPI_SETCURRENTIM, 0, &clsid, 0));
}

int PrintIm(IMENUMINFO* info) {
  wchar_t clsid[40] = {};
  StringFromGUID2(info->clsid, clsid, 40);
  PrintLine(std::wstring(clsid) + L" " + info->szName);
  return 1;
}

int Close(const wchar_t* cls) {
  HWND w = FindWindowW(cls, nullptr);
  return w && PostMessageW(w, WM_CLOSE, 0, 0) ? 0 : 1;
}

bool SetDefault(HKEY root, const std::wstring& key, const wchar_t* text) {
  HKEY h = nullptr;
  if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  DWORD bytes = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
  bool ok = RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes) == ERROR_SUCCESS;
  RegCloseKey(h);
  return ok;
}

int Register(const wchar_t* clsid, const wchar_t* name, const wchar_t* library) {
  std::wstring key = std::wstring(L"CLSID\\") + clsid;
  bool ok = SetDefault(HKEY_CLASSES_ROOT, key, name) &&
            SetDefault(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", library) &&
            SetDefault(HKEY_CLASSES_ROOT, key + L"\\IsSIPInputMethod", L"1");
  return ok ? 0 : 1;
}

int Unregister(const wchar_t* clsid) {
  std::wstring key = std::wstring(L"CLSID\\") + clsid;
  return RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()) == ERROR_SUCCESS ? 0 : 1;
}

// A hidden window of class "E2eHold" that lives until it is closed: the desktop
// stays while it has a window.
int Hold() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"E2eHold";
  RegisterClassW(&wc);
  HWND w = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           wc.hInstance, nullptr);
  if (!w) return 1;
  MSG msg;
  while (IsWindow(w) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == w && msg.message == WM_CLOSE) break;
    DispatchMessageW(&msg);
  }
  return 0;
}

// Moves the probe onto a device desktop before it looks at any window.
bool UseDesktop(const wchar_t* name) {
  HDESK desk = OpenDesktopW(name, 0, FALSE, GENERIC_ALL);
  return desk && SetThreadDesktop(desk);
}

int Run(int argc, wchar_t** argv) {
  if (argc >= 3 && std::wcscmp(argv[1], L"--desktop") == 0) {
    if (!UseDesktop(argv[2])) return 3;
    argc -= 2;
    argv += 2;
  }
  if (argc < 2) return 2;
  std::wstring command = argv[1];
  if (command == L"find" && argc == 5) return Find(argv[2], argv[3], _wtoi(argv[4]));
  if (command == L"text" && argc >= 3) return Text(argv[2], argc > 3 ? argv[3] : nullptr);
  if (command == L"count" && argc == 3) return Count(argv[2]);
  if (command == L"focus") return Focus();
  if (command == L"menubarvalue") return MenuBarValue();
  if (command == L"hold") return Hold();
  if (command == L"sipinfo") return SipInfo();
  if (command == L"sipshow" && argc == 3) return PrintResult(SipShowIM(_wtoi(argv[2]) ? SIPF_ON : SIPF_OFF));
  if (command == L"setim" && argc == 3) return SetIm(argv[2]);
  if (command == L"enumim") return SipEnumIM(PrintIm) >= 0 ? 0 : 1;
  if (command == L"close" && argc == 3) return Close(argv[2]);
  if (command == L"register" && argc == 5) return Register(argv[2], argv[3], argv[4]);
  if (command == L"unregister" && argc == 3) return Unregister(argv[2]);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  return Run(argc, argv);
}
