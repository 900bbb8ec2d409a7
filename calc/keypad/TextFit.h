// Texts fitted into the boxes of the face: a smaller font for a long text, down to a
// legible smallest size, then a visible "…"; a rate shown with fewer digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/FormatSettings.h"

namespace abacine {

// A font's cell in pixels. A width of kNaturalWidth keeps the face's own proportions.
struct FontCell {
  int32_t width;
  int32_t height;
};

constexpr bool operator==(FontCell a, FontCell b) {
  return a.width == b.width && a.height == b.height;
}

constexpr int32_t kNaturalWidth = -1;

// The small text of the status row and the dialogs: 12 pixels high on 240 x 320, in the
// face's own proportions (narrower cells deform letters such as "f").
constexpr FontCell kSmallTextFont{kNaturalWidth, 12};

// The group button's name and the popup lists' "close", in bold.
constexpr FontCell kButtonTextFont{kNaturalWidth, 10};

// Below this height (240 x 320 pixels) Tahoma's small letters run together.
constexpr int32_t kSmallestTextHeight = 10;
// A cell narrower than this (240 x 320 pixels) runs the digits together.
constexpr int32_t kSmallestTextWidth = 5;

constexpr char16_t kEllipsis = u'\u2026';

// cell scaled with ScaleText; the natural width stays natural.
FontCell ScaleTextCell(FontCell cell, int32_t screenHeight);

// Width in pixels of text drawn with a font of the given cell.
struct FontMeasure {
  void* context;
  int32_t (*width)(void* context, std::u16string_view text, FontCell font);
};

// A font size (width or height) scaled down so that a text measured `measured` pixels wide
// at `nominal` fits `available` pixels; `nominal` when it fits already. At least `smallest`.
int32_t FittedFontSize(int32_t nominal, int32_t measured, int32_t available, int32_t smallest = 1);

// The height in pixels the letters of a font of the given cell take (its em).
struct FontHeightMeasure {
  void* context;
  int32_t (*height)(void* context, FontCell font);
};

// start made smaller, its width in proportion, until its letters are no taller than room,
// but not below the smallest legible size.
FontCell NoTallerThan(FontCell start, int32_t room, const FontHeightMeasure& measure);

struct FittedText {
  std::u16string text;
  FontCell font;
};

// text in the largest font from `start` down to `smallestHeight` (the width shrinking in
// step) that is no wider than `available`; when even that is too wide, the longest head of
// the text followed by "…" that fits.
FittedText FitText(std::u16string_view text, int32_t available, FontCell start, int32_t smallestHeight,
                   const FontMeasure& measure);

// The longest head of text followed by "…" no wider than available in font; text itself
// when it fits.
std::u16string CutWithEllipsis(std::u16string_view text, int32_t available, FontCell font, const FontMeasure& measure);

// The display form of a plain rate text in at most maxChars characters: as it is when it
// fits, else rounded to fewer digits after the point, else in scientific form. A rate that
// is not 0 never shows as 0.
std::u16string FitRateText(std::u16string_view plain, int32_t maxChars, const FormatSettings& settings);

}  // namespace abacine
