// A sheet page taller than the room the sheet gives it scrolls vertically.
#pragma once

#include <windows.h>

namespace zendra {

// After the page was sized: its controls end inside its width, and a vertical scroll
// bar appears when they reach below its height (the page shown from its top).
void FitPageScroll(HWND page);

// WM_VSCROLL from the page's own scroll bar (lParam 0); false for other senders.
bool ScrollPage(HWND page, WPARAM wParam, LPARAM lParam);

}  // namespace zendra
