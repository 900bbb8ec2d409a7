// Shrink-to-fit of a number.
#include "calc/keypad/ResultFit.h"

#include <cstdint>

namespace abacine {
namespace {

// Shrinks a number's font by fifths until its width and digit height fit, and falls back to the
// scientific form, then to an ellipsis. Grow and Shrink round down, and FitResultFont and
// ResultFontSizes must step alike to yield the same sizes.
constexpr FontCell Grow(FontCell f) {
  return {f.width * 5 / 4, f.height * 5 / 4};
}

constexpr FontCell Shrink(FontCell f) {
  return {f.width * 4 / 5, f.height * 4 / 5};
}

// Either dimension at its minimum ends the search, after that size has been tried.
constexpr bool AtSmallest(FontCell f) {
  return f.width <= kResultMinFontWidth || f.height <= kResultMinFontHeight;
}

// The share of a font's height its digits take.
constexpr struct { int64_t num, den; } kDigitShare{4, 5};

bool Fits(std::u16string_view text, FontCell f, int32_t available, int32_t roomHeight, const FontMeasure& measure) {
  if (static_cast<int64_t>(f.height) * kDigitShare.num / kDigitShare.den > roomHeight) return false;
  return measure.width == nullptr || measure.width(measure.context, text, f) <= available;
}

}  // namespace

int32_t ResultFontSizes(FontCell base, FontCell* sizes, int32_t max) {
  FontCell f = Grow(base);
  int32_t n = 0;
  // Shrinking comes first, so the grown size is never tried: base 9 x 24 grows to 11 x 30, then
  // gives 8 x 24, 6 x 19 and 4 x 15.
  do {
    f = Shrink(f);
    if (n < max) sizes[n] = f;
    ++n;
  } while (!AtSmallest(f));
  return n < max ? n : max;
}

FontCell FitResultFont(std::u16string_view text, int32_t available, FontCell base, const FontMeasure& measure,
                       int32_t roomHeight) {
  FontCell f = Grow(base);
  do {
    f = Shrink(f);
    if (Fits(text, f, available, roomHeight, measure)) break;
  } while (!AtSmallest(f));
  return f;
}

FittedText FitResult(std::u16string_view fixed, std::u16string_view scientific, int32_t available, FontCell base,
                     const FontMeasure& measure, int32_t roomHeight) {
  for (std::u16string_view text : {fixed, scientific}) {
    const FontCell font = FitResultFont(text, available, base, measure, roomHeight);
    // FitResultFont returns its last size even when nothing fits, so the width is checked again;
    // lack of height alone doesn't reject a text.
    if (measure.width == nullptr || measure.width(measure.context, text, font) <= available)
      return FittedText{std::u16string(text), font};
  }
  const FontCell smallest = FitResultFont(scientific, available, base, measure, roomHeight);
  return FittedText{CutWithEllipsis(scientific, available, smallest, measure), smallest};
}

}  // namespace abacine
