// Texts fitted into the small boxes of the units display and the rate table: a font
// made smaller for a long name, a rate shown with fewer digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/FormatSettings.h"

namespace abacine {

// A font size (width or height) scaled down so that a text measured `measured` pixels wide
// at `nominal` fits `available` pixels; `nominal` when it fits already. At least 1.
int32_t FittedFontSize(int32_t nominal, int32_t measured, int32_t available);

// The display form of a plain rate text in at most maxChars characters: as it is when it
// fits, else rounded to fewer digits after the point, else in scientific form. A rate that
// is not 0 never shows as 0.
std::u16string FitRateText(std::u16string_view plain, int32_t maxChars, const FormatSettings& settings);

}  // namespace abacine
