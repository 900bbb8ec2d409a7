// Drawing surfaces.
#include "calc/keypad/Surface_win.h"

#include <algorithm>

namespace abacine {

void CreateSurface(Surface& s, HDC compatibleWith, int width, int height) {
  s.dc = CreateCompatibleDC(compatibleWith);
  // Made from compatibleWith, not s.dc: a new memory DC holds a monochrome bitmap, and a bitmap
  // compatible with it would be monochrome too.
  s.bitmap = CreateCompatibleBitmap(compatibleWith, std::max(width, 1), std::max(height, 1));
  s.oldBitmap = SelectObject(s.dc, s.bitmap);
  s.width = width;
  s.height = height;
}

void ReleaseSurface(Surface& s) {
  if (s.dc) {
    // GDI does not delete a bitmap while it is selected into a DC.
    SelectObject(s.dc, s.oldBitmap);
    DeleteDC(s.dc);
  }
  if (s.bitmap) DeleteObject(s.bitmap);
  s = Surface{};
}

}  // namespace abacine
