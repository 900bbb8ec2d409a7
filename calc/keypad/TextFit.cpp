// Texts, font sizes and rate texts fitted into their boxes.
#include "calc/keypad/TextFit.h"

#include <algorithm>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/Geometry.h"

namespace abacine {
namespace {

constexpr int32_t kMostDigits = 15;  // digits after the point FormatNumber writes at most

// Counts the characters behind the point, at most 15: "3.14" gives 2, "42" gives 0.
int32_t DigitsAfterPoint(std::u16string_view plain) {
  const std::size_t point = plain.find(u'.');
  if (point == std::u16string_view::npos) return 0;
  return std::min<int32_t>(kMostDigits, static_cast<int32_t>(plain.size() - point - 1));
}

int32_t Width(const FontMeasure& measure, std::u16string_view text, FontCell font) {
  // Without a measuring function each text counts as 0 wide, so it fits any box that is not
  // negative.
  return measure.width ? measure.width(measure.context, text, font) : 0;
}

std::u16string WithEllipsis(std::u16string_view text, std::size_t head) {
  std::u16string shown(text.substr(0, head));
  shown += kEllipsis;
  return shown;
}

// start's cell at another height; a given width shrinks in proportion.
FontCell ScaledCell(FontCell start, int32_t height) {
  if (start.width <= 0 || start.height <= 0) return FontCell{start.width, height};
  // A 6 x 12 cell at height 9 becomes 4 x 9. Callers pass the original start cell each time, so
  // rounding losses do not add up over several steps.
  return FontCell{std::max<int32_t>(1, start.width * height / start.height), height};
}

bool Fits(const std::u16string& shown, int32_t maxChars) {
  return static_cast<int32_t>(shown.size()) <= maxChars;
}

}  // namespace

FontCell ScaleTextCell(FontCell cell, int32_t screenHeight) {
  return FontCell{cell.width > 0 ? ScaleText(cell.width, screenHeight) : cell.width,
                  ScaleText(cell.height, screenHeight)};
}

int32_t FittedFontSize(int32_t nominal, int32_t measured, int32_t available, int32_t smallest) {
  // The second test also keeps the division below from dividing by zero.
  if (measured <= available || measured <= 0) return nominal;
  // Size 12 measured at 150 pixels for 100 available gives 12 * 100 / 150 = 8. The product is
  // taken in 64 bits so that it cannot overflow.
  const int64_t scaled = static_cast<int64_t>(nominal) * std::max(available, 0) / measured;
  // The outer minimum keeps the result from growing when smallest is above nominal.
  return std::min(nominal, std::max<int32_t>(smallest, static_cast<int32_t>(scaled)));
}

std::u16string CutWithEllipsis(std::u16string_view text, int32_t available, FontCell font, const FontMeasure& measure) {
  if (Width(measure, text, font) <= available) return std::u16string(text);
  // The longest head that fits: widths grow with the head, so a binary search finds it.
  std::size_t low = 0, high = text.size();
  while (low < high) {
    // Rounding up makes mid greater than low, so low = mid always moves on; rounding down would
    // loop forever once high is low + 1.
    const std::size_t mid = (low + high + 1) / 2;
    if (Width(measure, WithEllipsis(text, mid), font) <= available)
      low = mid;
    else
      high = mid - 1;
  }
  // When no head fits, low is still 0 and the ellipsis is returned alone, even if it is itself too
  // wide.
  return WithEllipsis(text, low);
}

FontCell NoTallerThan(FontCell start, int32_t room, const FontHeightMeasure& measure) {
  FontCell font = start;
  // Goes down one pixel at a time and stops at kSmallestTextHeight even if the letters are still
  // too tall. A start at or below that height is returned unchanged.
  while (font.height > kSmallestTextHeight && measure.height && measure.height(measure.context, font) > room)
    font = ScaledCell(start, font.height - 1);
  return font;
}

FittedText FitText(std::u16string_view text, int32_t available, FontCell start, int32_t smallestHeight,
                   const FontMeasure& measure) {
  FontCell font = start;
  for (int32_t measured = Width(measure, text, font); measured > available && font.height > smallestHeight;
       measured = Width(measure, text, font)) {
    // A guess in proportion to the overshoot, then at least one pixel smaller per round.
    const int32_t height = std::min(font.height - 1, FittedFontSize(font.height, measured, available, smallestHeight));
    // For height 20, width 300 and 150 available, the next try is height 10. Widths need not
    // shrink exactly in proportion, so the loop measures again.
    font = ScaledCell(start, std::max(height, smallestHeight));
  }
  // Returns the whole text if the loop ended because it fits; otherwise cuts it at the smallest
  // font reached.
  return FittedText{CutWithEllipsis(text, available, font, measure), font};
}

std::u16string FitRateText(std::u16string_view plain, int32_t maxChars, const FormatSettings& settings) {
  std::u16string shown = FormatForDisplay(plain, settings);
  if (Fits(shown, maxChars)) return shown;
  const double value = ParseNumber(plain, 0.0);
  // Starts one digit below what plain already has, since that form was too long. A text without a
  // point skips this loop and goes straight to the scientific form.
  for (int32_t digits = DigitsAfterPoint(plain) - 1; digits >= 0; --digits) {
    std::u16string rounded = FormatNumber(value, digits, false);
    // For example 0.0004 rounded to 3 digits reads back as 0, so the scientific form takes over.
    if (value != 0.0 && ParseNumber(rounded, 0.0) == 0.0) break;  // the digits left would show 0
    shown = FormatForDisplay(rounded, settings);
    if (Fits(shown, maxChars)) return shown;
  }
  for (int32_t digits = kMostDigits; digits >= 0; --digits) {
    shown = FormatForDisplay(FormatNumber(value, digits, true), settings);
    if (Fits(shown, maxChars)) return shown;
  }
  // Nothing fitted, so this is the scientific form without digits after the point, which may
  // exceed maxChars.
  return shown;
}

}  // namespace abacine
