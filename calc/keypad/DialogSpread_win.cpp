// Template dialogs spread over the face's width.
#include "calc/keypad/DialogSpread_win.h"

#include "calc/keypad/Geometry.h"

namespace abacine {
namespace {

// The height SetWindowPos gives a child: a combo box's with its list dropped.
int PlacedHeight(HWND child, const RECT& r) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  RECT dropped{};
  if (lstrcmpiW(name, L"ComboBox") == 0 &&
      SendMessageW(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)))
    return dropped.bottom - dropped.top;
  return r.bottom - r.top;
}

}  // namespace

void SpreadOverFace(HWND dialog, int screenHeight) {
  const int face = ScaleX(kDesignWidth, screenHeight);
  const int text = ScaleText(kDesignWidth, screenHeight);
  if (face <= text || text <= 0) return;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    const int left = MulDiv(r.left, face, text), right = MulDiv(r.right, face, text);
    SetWindowPos(child, nullptr, left, r.top, right - left, PlacedHeight(child, r), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace abacine
