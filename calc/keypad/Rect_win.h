// The core's rectangles at the Win32 boundary, and the width of a text on a device context.
#pragma once

#include <windows.h>

#include <string>

#include "calc/keypad/Geometry.h"

namespace abacine {

inline RECT ToRect(const Rect& r) {
  return RECT{r.left, r.top, r.right, r.bottom};
}

inline Rect FromRect(const RECT& r) {
  return Rect{r.left, r.top, r.right, r.bottom};
}

// Width in pixels of text in the font selected into dc.
inline int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

}  // namespace abacine
