// The core's rectangles at the Win32 boundary.
#pragma once

#include <windows.h>

#include "calc/keypad/Geometry.h"

namespace abacine {

inline RECT ToRect(const Rect& r) {
  return RECT{r.left, r.top, r.right, r.bottom};
}

inline Rect FromRect(const RECT& r) {
  return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace abacine
