// A number's shrink-to-fit text and font size: the result line's rule, also used for the
// converted value of units mode.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/keypad/TextFit.h"

namespace abacine {

constexpr int32_t kResultMinFontWidth = 4;        // no smaller width is tried
constexpr int32_t kResultMinFontHeight = 6;       // nor height
constexpr FontCell kErrorFont{9, 24};             // the error message line
constexpr FontCell kStatusFont = kSmallTextFont;  // memory texts and the bracket indicator

// The first size no wider than `available` in the sequence that starts at base x 5/4
// and shrinks by 4/5 per step; the last size tried when none fits.
// A size also fits only when its digits (four fifths of its height) are no taller than
// roomHeight (in the same units as the font cells).
constexpr int32_t kAnyHeight = INT32_MAX;
FontCell FitResultFont(std::u16string_view text, int32_t available, FontCell base, const FontMeasure& measure,
                       int32_t roomHeight = kAnyHeight);

// The result line: the fixed-form text in the largest size FitResultFont gives; when that
// is too wide even at the smallest size, the same value in scientific form fitted the same
// way, so that no leading digit goes missing; a "…" ends what still does not fit.
FittedText FitResult(std::u16string_view fixed, std::u16string_view scientific, int32_t available, FontCell base,
                     const FontMeasure& measure, int32_t roomHeight = kAnyHeight);

// The sizes FitResultFont tries for a base size, largest first (at most `max`).
int32_t ResultFontSizes(FontCell base, FontCell* sizes, int32_t max);

}  // namespace abacine
