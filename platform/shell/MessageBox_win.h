// The handheld message box: every program's message boxes. It fits the visible screen
// (above a raised input panel), wraps its text at that width, breaking words too long
// for a line, and shortens a long caption with "…".
#pragma once

#include <windows.h>

// The buttons (MB_OK ... MB_CANCELTRYCONTINUE, MB_DEFBUTTON1..3), the answers (IDOK,
// IDCANCEL, ...) and the modality of MessageBoxW: modal to owner, or to nothing when
// owner is null. MB_SETFOREGROUND and MB_TOPMOST are kept; icons are not drawn.
int HandheldMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
