// Token lines on a device context: text measuring in the line's two font sizes and the
// drawing of a laid-out line (the input line and the history items of the popup list).
#pragma once

#include <windows.h>

#include <string_view>

#include "calc/engine/LineLayout.h"
#include "calc/keypad/Geometry.h"

namespace abacine {

struct CalculatorState;

struct LineDrawing {
  CalculatorState* calculator;  // its display fonts and decimal comma
  HDC dc;
  int fullWidth, fullHeight;  // the full-size font
  int halfWidth, halfHeight;  // raised tokens
};

// The input line: the display base size and half of it.
LineDrawing InputLineDrawing(CalculatorState& c, HDC dc);
// A history item: two thirds of the base size, and two thirds of that.
LineDrawing HistoryLineDrawing(CalculatorState& c, HDC dc);

TextMeasure LineMeasure(LineDrawing& drawing);

// Draws the boxes of layout into drawing.dc, whose top-left lies at (originX, originY)
// of the layout's coordinates; full-size text sits at the bottom of its box, raised text
// at the top.
void DrawLineBoxes(const LineDrawing& drawing, const LineLayout& layout, int originX, int originY, COLORREF fore,
                   COLORREF back);

// Lays out a history entry in rect (coordinates of drawing.dc) and draws it there.
void DrawTokenLine(LineDrawing& drawing, std::u16string_view text, const Rect& rect, COLORREF fore, COLORREF back);

}  // namespace abacine
