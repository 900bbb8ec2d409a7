// SHFullScreen and SHInitDialog: full-screen windows, dialog sizing, the Done button.
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/ShellScreen_win.h"
#include "platform/sip/InputPanel_win.h"

namespace {

constexpr wchar_t kTrayClass[] = L"Shell_TrayWnd";
constexpr wchar_t kDoneText[] = L"OK";
constexpr int kDoneWidth = 32;
constexpr int kDoneHeight = 20;
constexpr int kDoneMargin = 2;
constexpr UINT_PTR kDoneSubclassId = 0x5D0E;

constexpr DWORD kKnownFullScreenStates = SHFS_SHOWTASKBAR | SHFS_HIDETASKBAR | SHFS_SHOWSIPBUTTON | SHFS_HIDESIPBUTTON |
                                         SHFS_SHOWSTARTICON | SHFS_HIDESTARTICON;

// The Done button sits in the top-right corner of the client area.
void PlaceDoneButton(HWND dialog) {
  HWND done = GetDlgItem(dialog, kDoneButtonId);
  if (!done) return;
  RECT client;
  GetClientRect(dialog, &client);
  SetWindowPos(done, HWND_TOP, client.right - kDoneWidth - kDoneMargin, kDoneMargin, kDoneWidth, kDoneHeight,
               SWP_NOACTIVATE);
}

LRESULT CALLBACK DoneSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  if (message == WM_SIZE) {
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    PlaceDoneButton(window);
    return result;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, DoneSubclassProc, id);
  return DefSubclassProc(window, message, wParam, lParam);
}

// A push button with id IDOK: pressing it sends WM_COMMAND IDOK to the dialog.
bool AddDoneButton(HWND dialog) {
  // A template that brings its own OK button keeps it where it is.
  if (GetDlgItem(dialog, kDoneButtonId)) return true;
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
  HWND done = CreateWindowExW(0, L"BUTTON", kDoneText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
                              kDoneWidth, kDoneHeight, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDoneButtonId)), instance, nullptr);
  if (!done) return false;
  SendMessageW(done, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
  PlaceDoneButton(dialog);
  return SetWindowSubclass(dialog, DoneSubclassProc, kDoneSubclassId, 0) != FALSE;
}

void SizeDialog(HWND dialog, const RECT& r) {
  SetWindowPos(dialog, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The room above the menu bar strip.
RECT RoomAboveMenuBar() {
  RECT r = ShellScreenRect();
  r.bottom = ShellMenuBarRect().top;
  return r;
}

}  // namespace

BOOL SHFullScreen(HWND window, DWORD state) {
  if (!IsWindow(window) || (state & ~kKnownFullScreenStates) != 0) return FALSE;
  // A larger screen's task bar belongs to the user's desktop: a device area leaves it.
  if (!OnHandheldScreen()) return TRUE;
  HWND tray = FindWindowW(kTrayClass, nullptr);
  if (tray && (state & SHFS_HIDETASKBAR)) ShowWindow(tray, SW_HIDE);
  if (tray && (state & SHFS_SHOWTASKBAR)) ShowWindow(tray, SW_SHOWNA);
  // The input panel button and the start icon are not drawn by this shell.
  return TRUE;
}

BOOL SHInitDialog(PSHINITDLGINFO info) {
  if (!info || !(info->dwMask & SHIDIM_FLAGS) || !IsWindow(info->hDlg)) return FALSE;
  HWND dialog = info->hDlg;
  DWORD flags = info->dwFlags;
  if (flags & SHIDIF_FULLSCREENNOMENUBAR)
    SizeDialog(dialog, ShellScreenRect());
  else if (flags & (SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIZEDLG))
    SizeDialog(dialog, RoomAboveMenuBar());
  if ((flags & SHIDIF_DONEBUTTON) && !AddDoneButton(dialog)) return FALSE;
  if (flags & SHIDIF_SIPDOWN) SipShowIM(SIPF_OFF);
  if (flags & SHIDIF_EMPTYMENU) {
    SHMENUBARINFO bar{};
    bar.cbSize = sizeof bar;
    bar.hwndParent = dialog;
    bar.dwFlags = SHCMBF_EMPTYBAR;
    if (!SHFindMenuBar(dialog) && !SHCreateMenuBar(&bar)) return FALSE;
  }
  return TRUE;
}
