// The shell's notification area, as far as the host uses it: one icon with a tip that
// reports the mouse to a window. Declared here from the shell's documented interface.
#pragma once

#include <windows.h>

namespace host {

// What Shell_NotifyIconW takes: the first, smallest form of its record.
struct NotifyIconData {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  WCHAR szTip[64];
};

// Shell_NotifyIconW's messages and the fields a record fills.
constexpr DWORD kNotifyAdd = 0;
constexpr DWORD kNotifyDelete = 2;
constexpr UINT kNotifyHasMessage = 0x1;
constexpr UINT kNotifyHasIcon = 0x2;
constexpr UINT kNotifyHasTip = 0x4;

// Broadcast by the shell when its notification area is (again) there.
constexpr wchar_t kTaskbarCreatedMessage[] = L"TaskbarCreated";

}  // namespace host

extern "C" __declspec(dllimport) BOOL WINAPI Shell_NotifyIconW(DWORD message, host::NotifyIconData* data);
