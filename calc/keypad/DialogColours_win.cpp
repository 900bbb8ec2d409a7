// Dialog controls in the skin's colours.
#include "calc/keypad/DialogColours_win.h"

namespace abacine {

// Sets the text and background colours on the control's DC and returns the brush Windows paints
// its background with.
INT_PTR DialogControlColours(UINT message, WPARAM wParam, COLORREF text, COLORREF background) {
  if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) return 0;
  HDC dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, text);
  SetBkColor(dc, background);
  SetBkMode(dc, TRANSPARENT);
  SetDCBrushColor(dc, background);
  // This stock brush takes its colour from the DC, so no brush has to be created or deleted.
  return reinterpret_cast<INT_PTR>(GetStockObject(DC_BRUSH));
}

}  // namespace abacine
