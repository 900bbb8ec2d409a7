// Probe.exe: the end-to-end harness's eyes inside a device. Each command prints
// one line (UTF-8) and exits 0, or exits 1 when what it looks for is not there.
// "--desktop <name>" first runs it on that device desktop.
//   find <class|-> <title|-> <timeout ms>  window handle, rectangle, visible flag
//   count <class>                          how many top-level windows have that class
//   text <class> [<child class>]           the window's (or its child's) text
//   focus                                  class of the focused window and of its top-level window
//   focusid                                id and class of the focused window, class of the foreground window
//   focustext                              the text of the focused window
//   order                                  classes of the visible top-level windows, topmost first
//   at <x> <y>                             class of the window at that point and of its top-level window
//   sipinfo                                SipGetInfo: flags, visible desktop, panel rectangle
//   sipshow <0|1>                          SipShowIM result
//   setim <{clsid}>                        SHSipInfo(SPI_SETCURRENTIM) result
//   enumim                                 SipEnumIM: one "clsid name" line per input method
//   close <class>                          posts WM_CLOSE to the window
//   child <class|-> <title|-> <id>         a control of the window: handle, rectangle, visible flag
//   send <class|-> <title|-> <id> <msg> <wparam> <lparam>
//                                          SendMessage to the window (id 0) or its control; the result.
//                                          An lparam "s:text" passes that text (for the messages whose
//                                          text the system carries to the other process, CB_FINDSTRINGEXACT)
//   itemrect <class|-> <title|-> <id> <msg> <index>
//                                          an item's rectangle on the screen, asked with a message that
//                                          fills a RECT (TB_GETITEMRECT, TCM_GETITEMRECT, LB_GETITEMRECT)
//   (child, send and itemrect take the enabled one of several matching windows: the top of a modal stack)
//   client <class|-> <title|->             the active matching window's client rectangle on the screen
//   controls <class|-> <title|->           one line per visible control of the active matching window:
//                                          id, class, parent handle, screen rectangle, the parent's
//                                          screen client rectangle, and the room its text lacks in
//                                          pixels (0: it fits; text fields only), 1 when the parent
//                                          scrolls vertically, else 0
//   scrollpages <class|-> <title|-> <top|bottom>
//                                          scrolls each scrolling page of the active matching window
//                                          to its top or bottom; how many there are
//   menubarvalue                           the stored "MenuBarHeight", or "none"
//   hold                                   keeps the device desktop alive until closed
//   register <{clsid}> <name> <library>    registers an input method as the platform does
//   unregister <{clsid}>                   removes that registration
#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/sip/InputPanel_win.h"

namespace {

constexpr int kPollMs = 100;
// How long a window's answer is waited for. A program busy starting on a loaded machine
// can look hung for a while, so the probe waits for it as a user would.
constexpr UINT kAnswerTimeoutMs = 20000;

bool Ask(HWND w, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr) {
  return SendMessageTimeoutW(w, message, wParam, lParam, SMTO_NORMAL, kAnswerTimeoutMs, result) != 0;
}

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

// The matching top-level window that is visible and enabled (a modal dialog's owners
// are disabled), else the first match.
HWND FindActive(const wchar_t* cls, const wchar_t* title) {
  HWND first = nullptr;
  for (HWND w = FindWindowExW(nullptr, nullptr, cls, title); w; w = FindWindowExW(nullptr, w, cls, title)) {
    if (!first) first = w;
    if (IsWindowVisible(w) && IsWindowEnabled(w)) return w;
  }
  return first;
}

struct ControlSearch {
  int id;
  HWND found;
};

BOOL CALLBACK MatchControl(HWND w, LPARAM data) {
  auto* search = reinterpret_cast<ControlSearch*>(data);
  if (GetDlgCtrlID(w) != search->id || (search->found && !IsWindowVisible(w))) return TRUE;
  search->found = w;
  return IsWindowVisible(w) ? FALSE : TRUE;
}

// The window itself for id 0, else its first visible descendant with that id.
HWND FindControl(const wchar_t* cls, const wchar_t* title, int id) {
  HWND top = FindActive(OrNull(cls), OrNull(title));
  if (!top || id == 0) return top;
  ControlSearch search{id, nullptr};
  EnumChildWindows(top, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int Child(const wchar_t* cls, const wchar_t* title, int id) {
  HWND w = FindControl(cls, title, id);
  if (!w) return 1;
  RECT r;
  GetWindowRect(w, &r);
  wchar_t text[160];
  swprintf(text, 160, L"%llu %ls %d", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(w)),
           RectText(r).c_str(), IsWindowVisible(w) ? 1 : 0);
  PrintLine(text);
  return 0;
}

int Send(const wchar_t* cls, const wchar_t* title, int id, wchar_t** values) {
  HWND w = FindControl(cls, title, id);
  if (!w) return 1;
  const UINT message = static_cast<UINT>(std::wcstoul(values[0], nullptr, 0));
  const WPARAM wParam = static_cast<WPARAM>(std::wcstoll(values[1], nullptr, 0));
  const bool text = std::wcsncmp(values[2], L"s:", 2) == 0;
  const LPARAM lParam =
      text ? reinterpret_cast<LPARAM>(values[2] + 2) : static_cast<LPARAM>(std::wcstoll(values[2], nullptr, 0));
  DWORD_PTR result = 0;
  if (!Ask(w, message, wParam, lParam, &result)) return 1;
  PrintLine(std::to_wstring(static_cast<long long>(static_cast<LRESULT>(result))));
  return 0;
}

// Asks the control's process to fill a RECT at `remote`, memory of that process.
bool RemoteRect(HWND control, UINT message, int index, RECT* r) {
  DWORD pid = 0;
  if (!GetWindowThreadProcessId(control, &pid)) return false;
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return false;
  void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
  const bool read = remote && WriteProcessMemory(process, remote, r, sizeof *r, nullptr) &&
                    Ask(control, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote)) &&
                    ReadProcessMemory(process, remote, r, sizeof *r, nullptr);
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return read;
}

// An item's rectangle from a message that fills a RECT in client coordinates, printed
// on the screen. The system carries a list box's RECT between processes itself; the
// tool bar's and the tab control's are filled in the control's own memory.
int ItemRect(const wchar_t* cls, const wchar_t* title, int id, const wchar_t* message, int index) {
  HWND control = FindControl(cls, title, id);
  if (!control) return 1;
  const UINT asked = static_cast<UINT>(std::wcstoul(message, nullptr, 0));
  RECT r{};
  const bool read = asked == LB_GETITEMRECT
                        ? Ask(control, asked, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))
                        : RemoteRect(control, asked, index, &r);
  if (!read) return 1;
  MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
  PrintLine(RectText(r));
  return 0;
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

int Client(const wchar_t* cls, const wchar_t* title) {
  HWND w = FindActive(OrNull(cls), OrNull(title));
  if (!w) return 1;
  RECT r;
  GetClientRect(w, &r);
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
  PrintLine(RectText(r));
  return 0;
}

// ---- controls ----------------------------------------------------------------------

std::wstring WindowText(HWND w) {
  DWORD_PTR length = 0;
  Ask(w, WM_GETTEXTLENGTH, 0, 0, &length);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  Ask(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(wcslen(text.c_str()));
  return text;
}

// The right edge of the edit's text area that no sibling (up-down arrows on it) covers.
LONG UncoveredRight(HWND edit, LONG right) {
  RECT own;
  GetWindowRect(edit, &own);
  for (HWND w = GetWindow(GetParent(edit), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    RECT r, common;
    if (w == edit || !IsWindowVisible(w)) continue;
    GetWindowRect(w, &r);
    if (!IntersectRect(&common, &r, &own) || r.left <= own.left) continue;
    POINT left{r.left, r.top};
    ScreenToClient(edit, &left);
    right = std::min(right, left.x);
  }
  return right;
}

// A single-line edit shows its whole text: the first character is the first one
// shown, and the end of the last one lies inside the field's uncovered text area.
// (Only an edit tells this from outside its process: a font handle means nothing in
// another one.)
int EditShortfall(HWND edit) {
  if (GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE) return 0;
  const std::wstring text = WindowText(edit);
  if (text.empty()) return 0;
  const LRESULT first = SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  RECT area{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  // The text's end where the edit tells it, else the start of its last character.
  LRESULT end = SendMessageW(edit, EM_POSFROMCHAR, text.size(), 0);
  if (end == -1) end = SendMessageW(edit, EM_POSFROMCHAR, text.size() - 1, 0);
  const int lack = end == -1 ? 0 : static_cast<short>(LOWORD(end)) - UncoveredRight(edit, area.right);
  return first > 0 ? std::max(lack, 1) : std::max(lack, 0);
}

// Room a text field (or the field of a drop-down box) lacks for its text.
int Shortfall(HWND control) {
  const std::wstring cls = ClassOf(control);
  if (_wcsicmp(cls.c_str(), L"Edit") == 0) return EditShortfall(control);
  if (_wcsicmp(cls.c_str(), L"ComboBox") != 0) return 0;
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  return GetComboBoxInfo(control, &info) && info.hwndItem && info.hwndItem != control ? EditShortfall(info.hwndItem)
                                                                                      : 0;
}

bool Scrolls(HWND w) {
  return (GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL) != 0;
}

struct ControlList {
  std::wstring lines;
};

BOOL CALLBACK ListControl(HWND w, LPARAM data) {
  if (!IsWindowVisible(w)) return TRUE;
  HWND parent = GetParent(w);
  // A combo box's own parts are the combo box.
  if (_wcsicmp(ClassOf(parent).c_str(), L"ComboBox") == 0) return TRUE;
  RECT r, area;
  GetWindowRect(w, &r);
  GetClientRect(parent, &area);
  MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&area), 2);
  wchar_t id[16], owner[32];
  swprintf(id, 16, L"%d", GetDlgCtrlID(w));
  swprintf(owner, 32, L"%llu", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(parent)));
  auto* list = reinterpret_cast<ControlList*>(data);
  list->lines += (list->lines.empty() ? L"" : L"\n") + std::wstring(id) + L" " + ClassOf(w) + L" " + owner + L" " +
                 RectText(r) + L" " + RectText(area) + L" " + std::to_wstring(Shortfall(w)) +
                 (Scrolls(parent) ? L" 1" : L" 0");
  return TRUE;
}

struct PageScroll {
  WPARAM request;
  int count;
};

BOOL CALLBACK ScrollOnePage(HWND w, LPARAM data) {
  auto* scroll = reinterpret_cast<PageScroll*>(data);
  if (!IsWindowVisible(w) || !Scrolls(w) || ClassOf(w) != L"#32770") return TRUE;
  Ask(w, WM_VSCROLL, scroll->request, 0);
  ++scroll->count;
  return TRUE;
}

int ScrollPages(const wchar_t* cls, const wchar_t* title, const wchar_t* where) {
  HWND top = FindActive(OrNull(cls), OrNull(title));
  if (!top) return 1;
  PageScroll scroll{static_cast<WPARAM>(std::wcscmp(where, L"top") == 0 ? SB_TOP : SB_BOTTOM), 0};
  EnumChildWindows(top, ScrollOnePage, reinterpret_cast<LPARAM>(&scroll));
  PrintLine(std::to_wstring(scroll.count));
  return 0;
}

int Controls(const wchar_t* cls, const wchar_t* title) {
  HWND top = FindActive(OrNull(cls), OrNull(title));
  if (!top) return 1;
  ControlList list;
  EnumChildWindows(top, ListControl, reinterpret_cast<LPARAM>(&list));
  PrintLine(list.lines);
  return 0;
}

int Count(const wchar_t* cls) {
  int n = 0;
  for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) ++n;
  PrintLine(std::to_wstring(n));
  return 0;
}

// Prints a window's text; 1 when there is no window.
int PrintText(HWND w) {
  if (!w) return 1;
  PrintLine(WindowText(w));
  return 0;
}

int Text(const wchar_t* cls, const wchar_t* child) {
  HWND w = FindWindowW(cls, nullptr);
  if (w && child) w = FindWindowExW(w, nullptr, child, nullptr);
  return PrintText(w);
}

// The focused window of the foreground window's thread.
HWND FocusedWindow() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  HWND foreground = GetForegroundWindow();
  DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  return thread && GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

int Focus() {
  PrintLine(ClassOf(FocusedWindow()) + L" " + ClassOf(GetForegroundWindow()));
  return 0;
}

// The focused control's id and class, and the foreground window's class.
int FocusId() {
  HWND focused = FocusedWindow();
  wchar_t id[16];
  swprintf(id, 16, L"%d", focused ? GetDlgCtrlID(focused) : 0);
  PrintLine(std::wstring(id) + L" " + ClassOf(focused) + L" " + ClassOf(GetForegroundWindow()));
  return 0;
}

int FocusText() {
  return PrintText(FocusedWindow());
}

int Order() {
  std::wstring line;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (IsWindowVisible(w)) line += (line.empty() ? L"" : L" ") + ClassOf(w);
  PrintLine(line);
  return 0;
}

int At(int x, int y) {
  HWND w = WindowFromPoint(POINT{x, y});
  if (!w) return 1;
  PrintLine(ClassOf(w) + L" " + ClassOf(GetAncestor(w, GA_ROOT)));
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
  if (command == L"client" && argc == 4) return Client(argv[2], argv[3]);
  if (command == L"controls" && argc == 4) return Controls(argv[2], argv[3]);
  if (command == L"scrollpages" && argc == 5) return ScrollPages(argv[2], argv[3], argv[4]);
  if (command == L"focus") return Focus();
  if (command == L"focusid") return FocusId();
  if (command == L"focustext") return FocusText();
  if (command == L"order") return Order();
  if (command == L"menubarvalue") return MenuBarValue();
  if (command == L"hold") return Hold();
  if (command == L"sipinfo") return SipInfo();
  if (command == L"at" && argc == 4) return At(_wtoi(argv[2]), _wtoi(argv[3]));
  if (command == L"sipshow" && argc == 3) return PrintResult(SipShowIM(_wtoi(argv[2]) ? SIPF_ON : SIPF_OFF));
  if (command == L"setim" && argc == 3) return SetIm(argv[2]);
  if (command == L"enumim") return SipEnumIM(PrintIm) >= 0 ? 0 : 1;
  if (command == L"close" && argc == 3) return Close(argv[2]);
  if (command == L"child" && argc == 5) return Child(argv[2], argv[3], _wtoi(argv[4]));
  if (command == L"itemrect" && argc == 7) return ItemRect(argv[2], argv[3], _wtoi(argv[4]), argv[5], _wtoi(argv[6]));
  if (command == L"send" && argc == 8) return Send(argv[2], argv[3], _wtoi(argv[4]), argv + 5);
  if (command == L"register" && argc == 5) return Register(argv[2], argv[3], argv[4]);
  if (command == L"unregister" && argc == 3) return Unregister(argv[2]);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  return Run(argc, argv);
}
