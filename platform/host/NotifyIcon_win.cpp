// The host's icon in the notification area, a PC's form of the input panel button: a
// click raises or lowers the panel, the right button opens a menu of the keyboard's
// programs and Exit. Where the shell has no notification area the icon cannot be added
// and the panel button in the work area's corner stays.
#include <string>

#include "platform/host/Host_win.h"
#include "platform/host/NotifyArea_win.h"

namespace host {
namespace {

constexpr UINT kIconId = 1;
constexpr wchar_t kIconTip[] = L"Keyboard";
constexpr DWORD kPathChars = 32768;
constexpr UINT kExitCommand = 1;
constexpr UINT kFirstProgramCommand = 2;
constexpr UINT kGiveBackMs = 50;    // between two looks at the foreground after a click
constexpr int kGiveBackLooks = 10;  // how many looks a click is followed by

// The menu's programs, each shown when it lies in the host's folder: the label, the
// program's file name and what it is started with.
struct MenuProgram {
  const wchar_t* label;
  const wchar_t* file;
  const wchar_t* arguments;
};
constexpr MenuProgram kMenuPrograms[] = {
    {L"&Options", L"ZendraOptions.exe", L""},
    {L"&Slides editor", L"ZendraSlides.exe", L""},
    {L"&Help", L"peghelp.exe", L"ZendraHelpContents.htm"},
};
constexpr UINT kProgramCount = sizeof(kMenuPrograms) / sizeof(kMenuPrograms[0]);

// The host program's folder with a trailing backslash, or empty.
std::wstring HostFolder() {
  std::wstring path(kPathChars, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), kPathChars);
  if (n == 0 || n >= kPathChars) return std::wstring();
  path.resize(n);
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool FileThere(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Starts a menu program in the host's folder without waiting for it.
void StartProgram(const MenuProgram& program) {
  const std::wstring folder = HostFolder();
  const std::wstring path = folder + program.file;
  std::wstring line = L"\"" + path + L"\"";
  if (program.arguments[0]) line += std::wstring(L" ") + program.arguments;
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &start, &process)) {
    return;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// The icon's keyboard on a grid of sixteenths of its side: a frame, rows of keys with a
// gap between them and a space bar. (The panel button's glyph loses its gaps that small.)
constexpr int kIconGrid = 16;
constexpr RECT kIconFrame{1, 3, 15, 13};
constexpr int kIconKeyLeft = 3, kIconKeyTop = 5, kIconKeyPitch = 2, kIconKeyColumns = 6, kIconKeyRows = 3;
constexpr RECT kIconSpaceBar{5, 11, 11, 12};

RECT Scaled(const RECT& r, int unit) {
  return RECT{r.left * unit, r.top * unit, r.right * unit, r.bottom * unit};
}

void DrawIconGlyph(HDC dc, int side) {
  const int unit = side / kIconGrid > 1 ? side / kIconGrid : 1;
  HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
  RECT outer = Scaled(kIconFrame, unit);
  RECT inner{outer.left + unit, outer.top + unit, outer.right - unit, outer.bottom - unit};
  HRGN frame = CreateRectRgnIndirect(&outer);
  HRGN hole = CreateRectRgnIndirect(&inner);
  CombineRgn(frame, frame, hole, RGN_DIFF);
  FillRgn(dc, frame, ink);
  DeleteObject(hole);
  DeleteObject(frame);
  for (int row = 0; row < kIconKeyRows; ++row) {
    for (int column = 0; column < kIconKeyColumns; ++column) {
      const int x = kIconKeyLeft + column * kIconKeyPitch, y = kIconKeyTop + row * kIconKeyPitch;
      RECT key = Scaled(RECT{x, y, x + 1, y + 1}, unit);
      FillRect(dc, &key, ink);
    }
  }
  RECT space = Scaled(kIconSpaceBar, unit);
  FillRect(dc, &space, ink);
}

// The keyboard on a light square, opaque, at the notification area's icon size.
HICON MakeIconImage() {
  const int width = GetSystemMetrics(SM_CXSMICON);
  const int height = GetSystemMetrics(SM_CYSMICON);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP color = CreateCompatibleBitmap(screen, width, height);
  HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
  ReleaseDC(nullptr, screen);
  HICON icon = nullptr;
  if (dc && color && mask) {
    HGDIOBJ old = SelectObject(dc, mask);
    RECT r{0, 0, width, height};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));  // all opaque
    SelectObject(dc, color);
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    DrawIconGlyph(dc, width < height ? width : height);
    SelectObject(dc, old);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask;
    info.hbmColor = color;
    icon = CreateIconIndirect(&info);
  }
  if (mask) DeleteObject(mask);
  if (color) DeleteObject(color);
  if (dc) DeleteDC(dc);
  return icon;
}

NotifyIconData IconRecord(const InputPanelHost& host) {
  NotifyIconData data{};
  data.cbSize = sizeof(data);
  data.hWnd = host.hostWindow;
  data.uID = kIconId;
  return data;
}

}  // namespace

void GiveBackForeground(InputPanelHost& host) {
  if (host.typingWindow && IsWindow(host.typingWindow) && GetForegroundWindow() != host.typingWindow) {
    SetForegroundWindow(host.typingWindow);
  }
  if (host.giveBackLooks > 0 && --host.giveBackLooks == 0 && host.hostWindow)
    KillTimer(host.hostWindow, kGiveBackTimer);
}

namespace {

// The menu at the pointer; the command chosen, or 0.
UINT TrackMenu(InputPanelHost& host) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return 0;
  const std::wstring folder = HostFolder();
  for (UINT i = 0; i < kProgramCount; ++i) {
    if (FileThere(folder + kMenuPrograms[i].file)) {
      AppendMenuW(menu, MF_STRING, kFirstProgramCommand + i, kMenuPrograms[i].label);
    }
  }
  AppendMenuW(menu, MF_STRING, kExitCommand, L"E&xit");
  POINT at{};
  GetCursorPos(&at);
  // The menu closes on a click elsewhere only while its owner is in the foreground.
  SetForegroundWindow(host.hostWindow);
  const UINT command =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_BOTTOMALIGN | TPM_RIGHTALIGN, at.x,
                                       at.y, 0, host.hostWindow, nullptr));
  PostMessageW(host.hostWindow, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (command == 0) GiveBackForeground(host);
  return command;
}

void RunMenuCommand(InputPanelHost& host, UINT command) {
  if (command == kExitCommand) {
    DestroyWindow(host.hostWindow);  // the host window's end ends the program
  } else if (command >= kFirstProgramCommand && command < kFirstProgramCommand + kProgramCount) {
    StartProgram(kMenuPrograms[command - kFirstProgramCommand]);
  }
}

}  // namespace

bool AddNotifyIcon(InputPanelHost& host) {
  if (host.notifyIconShown) return true;
  if (!host.notifyImage) host.notifyImage = MakeIconImage();
  if (!host.notifyImage || !host.hostWindow) return false;
  NotifyIconData data = IconRecord(host);
  data.uFlags = kNotifyHasMessage | kNotifyHasIcon | kNotifyHasTip;
  data.uCallbackMessage = kNotifyIconMessage;
  data.hIcon = host.notifyImage;
  lstrcpynW(data.szTip, kIconTip, sizeof(data.szTip) / sizeof(data.szTip[0]));
  host.notifyIconShown = Shell_NotifyIconW(kNotifyAdd, &data) != FALSE;
  return host.notifyIconShown;
}

void RemoveNotifyIcon(InputPanelHost& host) {
  if (host.notifyIconShown && host.hostWindow) {
    NotifyIconData data = IconRecord(host);
    Shell_NotifyIconW(kNotifyDelete, &data);
  }
  host.notifyIconShown = false;
  if (host.notifyImage) DestroyIcon(host.notifyImage);
  host.notifyImage = nullptr;
}

void OnNotifyIcon(InputPanelHost& host, LPARAM mouseMessage) {
  switch (static_cast<UINT>(mouseMessage)) {
    case WM_LBUTTONUP:
      ShowPanel(host, !host.panel.visible);
      host.giveBackLooks = kGiveBackLooks;
      SetTimer(host.hostWindow, kGiveBackTimer, kGiveBackMs, nullptr);
      GiveBackForeground(host);
      return;
    case WM_RBUTTONUP:
      RunMenuCommand(host, TrackMenu(host));
      return;
    default:
      return;
  }
}

}  // namespace host
