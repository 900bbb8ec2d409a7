// The result line's shrink-to-fit font size and the input line's caret.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/engine/EngineState.h"
#include "calc/keypad/Geometry.h"

namespace abacine {

struct FontCell {
  int32_t width;
  int32_t height;
};

constexpr bool operator==(FontCell a, FontCell b) {
  return a.width == b.width && a.height == b.height;
}

constexpr int32_t kResultMinFontWidth = 4;   // no smaller width is tried
constexpr int32_t kResultMinFontHeight = 6;  // nor height
constexpr FontCell kErrorFont{9, 24};        // the error message line
constexpr FontCell kStatusFont{5, 12};       // memory texts and the bracket indicator

// Width in pixels of text drawn with a font of the given cell.
struct FontMeasure {
  void* context;
  int32_t (*width)(void* context, std::u16string_view text, FontCell font);
};

// The first size no wider than `available` in the sequence that starts at base x 5/4
// and shrinks by 4/5 per step; the last size tried when none fits.
FontCell FitResultFont(std::u16string_view text, int32_t available, FontCell base, const FontMeasure& measure);

// The sizes FitResultFont tries for a base size, largest first (at most `max`).
int32_t ResultFontSizes(FontCell base, FontCell* sizes, int32_t max);

// The caret after a layout: at the end of the line two pixels left of the text's end
// over the text band; elsewhere the rectangle the line layout set.
Rect CaretRect(const LineState& line, const Rect& inputLine);

// The blinking caret; toggled by TIMER_CARET.
struct CaretBlink {
  bool visible;
};

// One blink: returns true when the caret becomes visible (the window inverts it).
bool ToggleCaret(CaretBlink& caret);

}  // namespace abacine
