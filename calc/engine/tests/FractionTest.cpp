// ToFraction's best-fraction walk and the three texts of the fraction display.
#include "calc/engine/Fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/engine/FormatSettings.h"

namespace abacine {
namespace {

// Checks the split of a double into sign, whole part and a fraction with a denominator below
// 10000, then the texts made from it and the rectangles they are drawn in. A sign of 1 means zero
// or positive and 0 means negative; the other parts carry no sign of their own.
struct FractionCase {
  double value;
  uint8_t sign;
  int32_t whole, numerator, denominator;
};

TEST(ToFraction, BestFractionBelowTenThousand) {
  // Pi becomes 3 + 16/113. 0.99999 lies nearer to 1 than to 9998/9999, so it carries into the
  // whole part and leaves 0/2. A tiny value such as 0.000001 becomes 1/9999 instead of vanishing,
  // and negative zero counts as positive.
  const FractionCase cases[] = {
      {0.75, 1, 0, 3, 4},
      {2.5, 1, 2, 1, 2},
      {-1.25, 0, 1, 1, 4},
      {0.99999, 1, 1, 0, 2},
      {4 * std::atan(1.0), 1, 3, 16, 113},
      {0.000001, 1, 0, 1, 9999},
      {0, 1, 0, 0, 1},
      {-0.0, 1, 0, 0, 1},
      {7, 1, 7, 0, 1},
      {-3, 0, 3, 0, 1},
      {1.0 / 3, 1, 0, 1, 3},
      {0.33333, 1, 0, 1, 3},
      {2.0 / 7, 1, 0, 2, 7},
  };
  for (const FractionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    FractionForm f = ToFraction(c.value);
    EXPECT_EQ(f.sign, c.sign);
    EXPECT_EQ(f.whole, c.whole);
    EXPECT_EQ(f.numerator, c.numerator);
    EXPECT_EQ(f.denominator, c.denominator);
  }
}

TEST(ToFraction, ValuesBeyondInt32AndSpecialsStaySafe) {
  FractionForm big = ToFraction(1e20);
  // The whole part is limited to the largest int32 rather than converted out of range.
  EXPECT_EQ(big.whole, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(big.denominator, 1);
  EXPECT_EQ(big.numerator, 0);
  FractionForm inf = ToFraction(-HUGE_VAL);
  EXPECT_EQ(inf.sign, 0);
  EXPECT_EQ(inf.denominator, 1);
  FractionForm nan = ToFraction(std::nan(""));
  EXPECT_EQ(nan.whole, 0);
  EXPECT_EQ(nan.denominator, 1);
}

struct TextsCase {
  double value;
  int32_t form;
  const char16_t* t0;
  const char16_t* t1;
  const char16_t* t2;
};

TEST(FractionTexts, MixedAndImproper) {
  // The texts are whole part, denominator and numerator, in that order. In the improper form the
  // first holds only the sign: 2.5 gives 2 * 2 + 1 = 5 over 2. 1e20 is written out in full
  // although the whole part in FractionForm stops at the int32 limit.
  const TextsCase cases[] = {
      {2.5, kFractionMixed, u"2", u"2", u"1"},
      {2.5, kFractionImproper, u"", u"2", u"5"},
      {-1.25, kFractionMixed, u"-1", u"4", u"1"},
      {-1.25, kFractionImproper, u"-", u"4", u"5"},
      {0.75, kFractionMixed, u"0", u"4", u"3"},
      {4 * std::atan(1.0), kFractionImproper, u"", u"113", u"355"},
      {2147483000.5, kFractionImproper, u"", u"2", u"4294966001"},  // beyond int32, no overflow
      {1e20, kFractionMixed, u"100000000000000000000", u"1", u"0"},
      {-1e20, kFractionImproper, u"-", u"1", u"100000000000000000000"},
      {2.5, kFractionOff, u"", u"", u""},
  };
  for (const TextsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " form " << c.form);
    FractionTextSet t = FractionTexts(c.value, c.form);
    EXPECT_EQ(t.text[0], c.t0);
    EXPECT_EQ(t.text[1], c.t1);
    EXPECT_EQ(t.text[2], c.t2);
  }
}

TEST(LayoutFraction, ColumnAtTheRightAsWideAsTheWiderText) {
  // The wider text is 30, so the column runs from 230 - 30 = 200 to the right edge. The height
  // from 40 to 80 is halved at 60, and the whole part gets the space left of the column over the
  // full height.
  FractionLayout l = LayoutFraction(FractionBox{10, 40, 230, 80}, 18, 30);
  EXPECT_EQ(l.numerator.left, 200);
  EXPECT_EQ(l.numerator.right, 230);
  EXPECT_EQ(l.numerator.top, 40);
  EXPECT_EQ(l.numerator.bottom, 60);
  EXPECT_EQ(l.denominator.left, 200);
  EXPECT_EQ(l.denominator.top, 60);
  EXPECT_EQ(l.denominator.bottom, 80);
  EXPECT_EQ(l.whole.left, 10);
  EXPECT_EQ(l.whole.right, 200);
  EXPECT_EQ(l.whole.top, 40);
  EXPECT_EQ(l.whole.bottom, 80);
  EXPECT_EQ(LayoutFraction(FractionBox{0, 0, 100, 31}, 40, 12).numerator.left, 60);
}

}  // namespace
}  // namespace abacine
