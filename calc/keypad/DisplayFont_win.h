// The face's one typeface, Tahoma, at a cell size in screen pixels.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "calc/keypad/Geometry.h"
#include "calc/keypad/ResultFit.h"
#include "calc/keypad/TextFit.h"

namespace abacine {

// Width 0 gives height / 2 - 1; kNaturalWidth the face's own proportions. The caller
// deletes the font.
HFONT CreateDisplayFont(FontCell cell, int weight);

// The same for a 240 x 320 cell, scaled for a screen of the given height.
HFONT CreateScaledFont(FontCell designCell, int weight, int screenHeight);

// A text fitted to `available` x `roomHeight` pixels on dc: from the design cell `start`
// down to the smallest legible size, then cut with "…". The caller deletes font.
struct FittedFont {
  HFONT font;
  std::wstring text;
};
FittedFont CreateFittedFont(HDC dc, std::u16string_view text, int available, int roomHeight, FontCell start, int weight,
                            int screenHeight);

// A number fitted to `available` x `roomHeight` pixels: the fixed form in the design cell
// `base` when it fits, else by the result line's rule (the fixed form shrunk, else the
// scientific form). The caller deletes
// font.
FittedFont CreateFittedNumber(HDC dc, std::u16string_view fixed, std::u16string_view scientific, int available,
                              int roomHeight, FontCell base, int screenHeight);

}  // namespace abacine
