// A memory device context with a bitmap of its own: the face's back buffer, the scaled
// skin and the other drawing surfaces.
#pragma once

#include <windows.h>

namespace abacine {

// All null until made.
struct Surface {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ oldBitmap;
  int width, height;
};

// A surface of width x height (at least 1 x 1) compatible with the given DC.
void CreateSurface(Surface& s, HDC compatibleWith, int width, int height);
// Deletes the DC and the bitmap; an empty surface stays empty.
void ReleaseSurface(Surface& s);

}  // namespace abacine
