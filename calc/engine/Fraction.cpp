// The best fraction of a value's fractional part and the texts of the fraction display.
#include "calc/engine/Fraction.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "calc/engine/ExpressionLine.h"
#include "calc/engine/NumberFormat.h"

namespace abacine {

namespace {

// Turns a value into whole part, numerator and denominator, then into three texts and the boxes
// they are drawn in. ToFraction splits off the whole part and lets BestFraction approximate the
// rest; FractionTexts formats that as a mixed or improper fraction. Values from kWholeLimit on
// skip the walk, and FractionTexts tests the same limit again to show their full whole part over
// 1.
constexpr double kWholeLimit = 2147483648.0;  // 2^31: whole parts from here on do not fit int32

// Walks p/q towards f (0 < f < 1), keeping the closest pair seen.
void BestFraction(double f, int32_t& bestP, int32_t& bestQ) {
  int32_t p = 1, q = 2;
  double best = 1.0;
  bestP = 1;
  bestQ = 2;
  while (p < kFractionLimit && q < kFractionLimit) {
    double d = f - static_cast<double>(p) / q;
    // Only a strictly closer pair replaces the best one, so 1/2 is not displaced by an equal 2/4.
    if (std::fabs(d) < best) {
      best = std::fabs(d);
      bestP = p;
      bestQ = q;
    }
    // A fraction that is too large gets a larger denominator, one too small a larger numerator.
    // For 0.75 the walk is 1/2, 2/2, 2/3, 3/3, 3/4, where it stops on the exact match.
    if (d < 0)
      ++q;
    else if (d > 0)
      ++p;
    else
      break;
  }
}

}  // namespace

FractionForm ToFraction(double value) {
  FractionForm form{static_cast<uint8_t>(value >= 0 ? 1 : 0), 0, 1, 0};
  double a = std::fabs(value);
  if (std::isnan(a)) return form;
  if (a >= kWholeLimit) {
    form.whole = std::numeric_limits<int32_t>::max();
    return form;
  }
  form.whole = static_cast<int32_t>(a);
  double f = a - form.whole;
  if (f == 0) return form;
  BestFraction(f, form.numerator, form.denominator);
  // A part close to 1 can be nearest to p = q, as 0.99999 is to 2/2, and is carried into the whole
  // part.
  if (form.numerator == form.denominator) {
    form.whole += 1;
    form.numerator = 0;
  }
  return form;
}

FractionTextSet FractionTexts(double value, int32_t fractionDisplay) {
  FractionTextSet set;
  if (fractionDisplay != kFractionMixed && fractionDisplay != kFractionImproper) return set;
  FractionForm f = ToFraction(value);
  std::u16string sign = f.sign == 0 ? u"-" : u"";
  std::u16string wholeText;
  int64_t improper = 0;
  if (std::isnan(value) || std::fabs(value) < kWholeLimit) {
    wholeText = DecimalText(f.whole);
    // For 2.75 this is 4 * 2 + 3 = 11, shown over 4. The product is formed in int64 because it can
    // exceed int32.
    improper = static_cast<int64_t>(f.denominator) * f.whole + f.numerator;
  } else {
    // Too large for the fraction walk: the whole value over 1.
    wholeText = FormatNumber(std::trunc(std::fabs(value)), 0, false);
  }
  set.text[1] = DecimalText(f.denominator);
  if (fractionDisplay == kFractionMixed) {
    set.text[0] = sign + wholeText;
    set.text[2] = DecimalText(f.numerator);
  } else {
    set.text[0] = sign;
    set.text[2] = std::fabs(value) < kWholeLimit || std::isnan(value) ? DecimalText(improper) : wholeText;
  }
  return set;
}

FractionLayout LayoutFraction(const FractionBox& result, int32_t denominatorWidth, int32_t numeratorWidth) {
  int32_t w = denominatorWidth > numeratorWidth ? denominatorWidth : numeratorWidth;
  int32_t columnLeft = result.right - w;
  int32_t middle = result.top + (result.bottom - result.top) / 2;
  FractionLayout layout;
  layout.numerator = FractionBox{columnLeft, result.top, result.right, middle};
  layout.denominator = FractionBox{columnLeft, middle, result.right, result.bottom};
  layout.whole = FractionBox{result.left, result.top, columnLeft, result.bottom};
  return layout;
}

}  // namespace abacine
