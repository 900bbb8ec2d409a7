// Fraction form of a result: the best fraction with a denominator below 10 000.
#pragma once

#include <cstdint>
#include <string>

namespace abacine {

constexpr int32_t kFractionLimit = 10000;  // the walk stops when p or q reaches this

struct FractionForm {
  uint8_t sign;  // 1 for values 0 or more
  int32_t whole;
  int32_t denominator;  // 1 or more
  int32_t numerator;    // 0 or more
};

FractionForm ToFraction(double value);

// The three texts of the fraction display: [0] whole (mixed) or sign (improper),
// [1] denominator, [2] numerator.
struct FractionTextSet {
  std::u16string text[3];
};

// fractionDisplay 1 (mixed) or 2 (improper); any other form gives three empty texts.
FractionTextSet FractionTexts(double value, int32_t fractionDisplay);

// Where the fraction display draws its three texts inside the result rectangle.
struct FractionBox {
  int32_t left, top, right, bottom;
};

struct FractionLayout {
  FractionBox numerator;    // text 2, centred, upper half of the column
  FractionBox denominator;  // text 1, centred, lower half of the column
  FractionBox whole;        // text 0, right-aligned against the column, centred vertically
};

// Both small texts use a bold font of kFractionFontNumerator / kFractionFontDenominator of
// the display's base size for measuring and a normal one of that size for drawing.
constexpr int32_t kFractionFontNumerator = 2;
constexpr int32_t kFractionFontDenominator = 3;

// The column is as wide as the wider of the two measured texts, at the right of `result`.
FractionLayout LayoutFraction(const FractionBox& result, int32_t denominatorWidth, int32_t numeratorWidth);

}  // namespace abacine
