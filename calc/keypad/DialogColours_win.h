// The skin's look for a dialog's own controls: texts, group boxes, check and radio buttons
// drawn in the skin's dialog text colour straight on the dialog's background.
#pragma once

#include <windows.h>

namespace abacine {

// The answer to WM_CTLCOLORDLG, WM_CTLCOLORSTATIC and WM_CTLCOLORBTN (the background
// brush, text colours set on the control's DC); 0 for every other message, so that edit
// fields and lists keep their own colours.
INT_PTR DialogControlColours(UINT message, WPARAM wParam, COLORREF text, COLORREF background);

}  // namespace abacine
