// The calculator's face: the full redraw, the result area and the input line with its caret.
#pragma once

#include <windows.h>

#include <string_view>

#include "calc/keypad/TextFit.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/FontCache_win.h"

namespace abacine {

// The face on the back buffer, copied from the kept face when nothing it shows changed,
// then the back buffer onto dc.
void RedrawAll(CalculatorState& c, HDC dc, HWND window);
// Draws the whole face onto the back buffer (the skin is loaded).
void ComposeFace(CalculatorState& c, HWND window);
void DrawResultArea(CalculatorState& c);
void BlinkCaret(CalculatorState& c, HWND window);
void RedrawInputLine(CalculatorState& c, HWND window);
// Text fitted to r in the largest font from start down to the smallest legible size, cut
// with "…" beyond that, on back or over the picture (kOverPicture); the font stays
// selected. Returns the text as drawn.
constexpr COLORREF kOverPicture = CLR_INVALID;
FittedText DrawFittedText(CalculatorState& c, HDC dc, std::u16string_view text, const Rect& r, FontCell start,
                          int weight, COLORREF fore, COLORREF back, UINT flags);
// Width of label in the font DrawFittedText fits the status text text to within place.
int32_t MeasureStatusLabel(CalculatorState& c, HDC dc, std::u16string_view text, std::u16string_view label,
                           const Rect& place);
void ReleaseDrawing(CalculatorState& c);

}  // namespace abacine
