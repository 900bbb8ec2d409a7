// Font sizes and rate texts fitted into their boxes.
#include "calc/units/TextFit.h"

#include <algorithm>

#include "calc/engine/NumberFormat.h"

namespace abacine {
namespace {

// Shrinks a font size or a number text until it suits a given width. FittedFontSize works by
// proportion, while FitRateText tries ever shorter texts and returns the first that fits, counting
// characters after display formatting.
constexpr int32_t kMostDigits = 15;  // digits after the point FormatNumber writes at most

int32_t DigitsAfterPoint(std::u16string_view plain) {
  const std::size_t point = plain.find(u'.');
  if (point == std::u16string_view::npos) return 0;
  return std::min<int32_t>(kMostDigits, static_cast<int32_t>(plain.size() - point - 1));
}

bool Fits(const std::u16string& shown, int32_t maxChars) {
  return static_cast<int32_t>(shown.size()) <= maxChars;
}

}  // namespace

int32_t FittedFontSize(int32_t nominal, int32_t measured, int32_t available) {
  if (measured <= available || measured <= 0) return nominal;
  // The 64-bit product cannot overflow and the division rounds down: 20 at 150 pixels for 100
  // gives 13.
  const int64_t scaled = static_cast<int64_t>(nominal) * std::max(available, 0) / measured;
  return std::max<int32_t>(1, static_cast<int32_t>(scaled));
}

std::u16string FitRateText(std::u16string_view plain, int32_t maxChars, const FormatSettings& settings) {
  std::u16string shown = FormatForDisplay(plain, settings);
  if (Fits(shown, maxChars)) return shown;
  const double value = ParseNumber(plain, 0.0);
  // Each try rounds the original value again, so rounding errors do not add up. Without a point
  // the count starts at -1 and the loop is skipped.
  for (int32_t digits = DigitsAfterPoint(plain) - 1; digits >= 0; --digits) {
    std::u16string rounded = FormatNumber(value, digits, false);
    if (value != 0.0 && ParseNumber(rounded, 0.0) == 0.0) break;  // the digits left would show 0
    shown = FormatForDisplay(rounded, settings);
    if (Fits(shown, maxChars)) return shown;
  }
  for (int32_t digits = kMostDigits; digits >= 0; --digits) {
    shown = FormatForDisplay(FormatNumber(value, digits, true), settings);
    if (Fits(shown, maxChars)) return shown;
  }
  // Reached when even scientific form without decimals is too long, so the result can exceed
  // maxChars.
  return shown;
}

}  // namespace abacine
