// The handheld shell library: full-screen and dialog set-up, the menu bar,
// activation handling and picture loading, under their platform names.
// Windows only; programs include this header and link platform_shell.
#pragma once

#include <windows.h>
#include <commctrl.h>

// SHFullScreen states.
constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;
constexpr DWORD SHFS_SHOWSTARTICON = 0x0010;
constexpr DWORD SHFS_HIDESTARTICON = 0x0020;

// Shows or hides the parts of the shell around a window. TRUE for a live window.
BOOL SHFullScreen(HWND window, DWORD state);

// SHINITDLGINFO: which fields are valid, the dialog, and what to do with it.
struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
using PSHINITDLGINFO = SHINITDLGINFO*;

constexpr DWORD SHIDIM_FLAGS = 0x0001;

constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;           // a Done button that sends IDOK
constexpr DWORD SHIDIF_SIZEDLG = 0x0002;              // size to the room above the menu bar
constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;    // the same, whatever the input panel does
constexpr DWORD SHIDIF_SIPDOWN = 0x0008;              // lower the input panel
constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;  // the whole screen
constexpr DWORD SHIDIF_EMPTYMENU = 0x0020;            // an empty menu bar

// Window id and text of the Done button that SHIDIF_DONEBUTTON puts on a dialog.
constexpr int kDoneButtonId = IDOK;

BOOL SHInitDialog(PSHINITDLGINFO info);

// SHMENUBARINFO. cbSize is 36 on the 32-bit device; here the natural size of this
// structure is accepted as well (any size that holds every field up to clrBk).
struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;     // out: the menu bar
  COLORREF clrBk;  // with SHCMBF_COLORBK
};
using PSHMENUBARINFO = SHMENUBARINFO*;

constexpr DWORD kShMenuBarInfoDeviceSize = 36;

constexpr DWORD SHCMBF_EMPTYBAR = 0x0001;
constexpr DWORD SHCMBF_HIDDEN = 0x0002;
constexpr DWORD SHCMBF_HIDESIPBUTTON = 0x0004;
constexpr DWORD SHCMBF_COLORBK = 0x0008;
constexpr DWORD SHCMBF_HMENU = 0x0010;  // nToolBarId names a MENU resource

// Menu bar resource (RCDATA nToolBarId, used without SHCMBF_HMENU), 16-bit words:
//   menu id, button count, then per button seven words:
//   image (I_IMAGENONE for text), command, state, style, string id, 0,
//   index of the popup in the menu that the button opens (NOMENU for a command).
// Without such a resource, a MENU resource nToolBarId is used as with SHCMBF_HMENU:
// each popup of the menu becomes a button that opens it, each command a button.
constexpr WORD NOMENU = 0xFFFF;

// Creates the menu bar: a tool bar along the bottom edge of the screen, owned by
// hwndParent, whose buttons send WM_COMMAND to hwndParent or open their menus.
// On success TRUE and info->hwndMB; FALSE when the parent, the size or the resource
// is wrong.
BOOL SHCreateMenuBar(PSHMENUBARINFO info);

// The menu bar created for window, or NULL.
HWND SHFindMenuBar(HWND window);

// Adds a bitmap of images to a menu bar or tool bar; returns the index of its first
// image, or -1. hInst may be HINST_COMMCTRL with a standard image list id.
int CommandBar_AddBitmap(HWND bar, HINSTANCE hInst, int idBitmap, int imageCount, int imageWidth, int imageHeight);

// TB_SETTOOLTIPS on a menu bar also takes (string count, array of strings): the
// strings go to the bar's buttons that are not separators, in order; an empty string
// gives a button no tip. The strings are copied. TB_GETTOOLTIPS gives the tip control.

// Height of the menu bar strip: 23 on screens of at most 320 x 320, otherwise
// "MenuBarHeight" of HKEY_CURRENT_USER "ControlPanel\Sip", or 52.
int ShellMenuBarHeight();

// SHACTIVATEINFO: 12 bytes on the 32-bit device; callers set cbSize (12 or sizeof).
struct SHACTIVATEINFO {
  DWORD cbSize;
  HWND hwndLastFocus;
  UINT fSipUp : 1;
  UINT fSipOnDeactivation : 1;
  UINT fActive : 1;
  UINT fReserved : 29;
};
using PSHACTIVATEINFO = SHACTIVATEINFO*;

constexpr DWORD SHA_INPUTDIALOG = 0x00000001;

// Input panel setting changes that SHHandleWMSettingChange reacts to.
constexpr UINT kSettingSipInfo = 224;         // SPI_SETSIPINFO
constexpr UINT kSettingChangeReset = 0x3002;  // SETTINGCHANGE_RESET

// WM_ACTIVATE: keeps the activation record (focus, whether the input panel was up)
// and puts the focus back where it was; with SHA_INPUTDIALOG the panel comes back up
// if it was up when the window lost the activation.
BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info, DWORD flags);

// WM_SETTINGCHANGE: records whether the input panel is up after an input panel change
// or a reset; TRUE when the change was one.
BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

// Every message of a dialog with text fields: keeps its activation record itself, and
// raises the input panel while one of the dialog's edit controls (or the edit part of
// a combo box) has the focus, lowering it when the focus leaves them.
void SHInputDialog(HWND dialog, UINT message, WPARAM wParam);

// Decodes a PNG, BMP, GIF or JPEG file into a bitmap compatible with the screen;
// NULL when the file is missing or cannot be decoded. The caller deletes it.
HBITMAP SHLoadImageFile(LPCWSTR fileName);
