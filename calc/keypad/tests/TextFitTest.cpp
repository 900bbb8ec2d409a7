// Long unit names and rate texts fitted into their boxes.
#include "calc/keypad/TextFit.h"

#include <gtest/gtest.h>

#include "calc/engine/NumberFormat.h"

namespace abacine {
namespace {

// A text that is too wide scales the size by available / measured, so 24 * 76 / 152 gives 12.
TEST(TextFitTest, FontShrinksOnlyForTextsTooWide) {
  const struct {
    int32_t nominal, measured, available, expected;
  } cases[] = {
      {10, 50, 76, 10},   // fits
      {10, 76, 76, 10},   // exactly
      {10, 152, 76, 5},   // twice too wide
      {24, 152, 76, 12},  // the height follows the same scale
      {10, 1000, 0, 1},   // never below 1
      {10, 0, 76, 10},    // nothing measured
  };
  for (const auto& k : cases)
    EXPECT_EQ(FittedFontSize(k.nominal, k.measured, k.available), k.expected)
        << k.nominal << " " << k.measured << " " << k.available;
}

TEST(TextFitTest, FittedFontSizeKeepsToTheSmallestLegibleSize) {
  // Scaling alone would give 12 * 50 / 1000, less than 1, so the minimum takes over.
  EXPECT_EQ(FittedFontSize(12, 1000, 50, kSmallestTextHeight), kSmallestTextHeight);
  EXPECT_EQ(FittedFontSize(12, 60, 50, kSmallestTextHeight), kSmallestTextHeight);
  // The minimum limits shrinking; a nominal size already below it stays as it is.
  EXPECT_EQ(FittedFontSize(8, 1000, 50, kSmallestTextHeight), 8);  // never grows
}

// Each character is as wide as the font's height / 2.
int32_t HalfHeightWidths(void*, std::u16string_view text, FontCell font) {
  // Multiplying before dividing loses at most half a pixel for the whole text: 18 characters of
  // height 11 give 99, not 18 * 5 = 90.
  return static_cast<int32_t>(text.size()) * font.height / 2;
}

TEST(TextFitTest, TextsShrinkToTheSmallestSizeThenEndInAnEllipsis) {
  const FontMeasure measure{nullptr, HalfHeightWidths};
  struct Case {
    const char* what;
    std::u16string text;
    int32_t available;
    FittedText expected;
  };
  // At height 12 a character is 6 wide: 17 characters take 102 of 105 and fit, 18 take 108, so the
  // height becomes 12 * 105 / 108 = 11. The 25 characters of the long text need 125 even at height
  // 10, so 20 of them and the ellipsis remain, 21 * 5 = 105.
  const Case cases[] = {
      {"fits as it is", u"*Ma(0):2", 105, {u"*Ma(0):2", {kNaturalWidth, 12}}},
      {"fits just", u"Ma(1):0.666666666", 105, {u"Ma(1):0.666666666", {kNaturalWidth, 12}}},
      {"shrinks", u"Ma(1):0.6666666666", 105, {u"Ma(1):0.6666666666", {kNaturalWidth, 11}}},
      {"cut at the smallest size",
       u"*Ma(0):121932631112635269",
       105,
       {u"*Ma(0):1219326311126\u2026", {kNaturalWidth, 10}}},
      {"no room", u"Ma", 0, {u"\u2026", {kNaturalWidth, 10}}},
      {"empty", u"", 0, {u"", {kNaturalWidth, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FittedText fitted = FitText(c.text, c.available, {kNaturalWidth, 12}, kSmallestTextHeight, measure);
    EXPECT_EQ(fitted.text, c.expected.text);
    EXPECT_EQ(fitted.font, c.expected.font);
    // With no room the ellipsis still stands alone, 5 wide at height 10, so the limit here does
    // not go below 5.
    EXPECT_LE(HalfHeightWidths(nullptr, fitted.text, fitted.font), std::max(c.available, 5));
  }
}

TEST(TextFitTest, AGivenWidthShrinksWithTheHeight) {
  const FontMeasure measure{nullptr, HalfHeightWidths};
  // The 18 characters measure 180 at height 20, so the height becomes 20 * 110 / 180 = 12. The
  // width follows in proportion, 8 * 12 / 20 = 4.8, and is cut to 4.
  FittedText fitted = FitText(u"Kilometre per hour", 110, {8, 20}, kSmallestTextHeight, measure);
  EXPECT_EQ(fitted.font, (FontCell{4, 12}));
  EXPECT_EQ(fitted.text, u"Kilometre per hour");
}

// The system's em is a pixel more than the asked-for height, as Tahoma's is here.
int32_t EmOneMore(void*, FontCell font) {
  return font.height + 1;
}

TEST(TextFitTest, AFontNoTallerThanItsPlaceButLegible) {
  const FontHeightMeasure measure{nullptr, EmOneMore};
  EXPECT_EQ(NoTallerThan({kNaturalWidth, 12}, 16, measure), (FontCell{kNaturalWidth, 12}));
  // Height 12 measures 13, one too many; 11 measures 12 and just fits.
  EXPECT_EQ(NoTallerThan({kNaturalWidth, 12}, 12, measure), (FontCell{kNaturalWidth, 11}));
  // Height 21 measures 22. The width shrinks with it, 9 * 21 / 24 = 7.875, cut to 7.
  EXPECT_EQ(NoTallerThan({9, 24}, 22, measure), (FontCell{7, 21}));
  // Legibility wins over the place: the smallest height is kept although it measures more than 4.
  EXPECT_EQ(NoTallerThan({kNaturalWidth, 12}, 4, measure), (FontCell{kNaturalWidth, kSmallestTextHeight}));
}

// The fixture is built anew for each test, so a changed setting does not reach the next one.
class RateFitTest : public ::testing::Test {
 protected:
  FormatSettings settings = DefaultFormatSettings();
};

TEST_F(RateFitTest, RatesThatFitShowAsTheyAre) {
  settings.groupingSetting = 1;
  EXPECT_EQ(FitRateText(u"1", 12, settings), u"1");
  EXPECT_EQ(FitRateText(u"1609.344", 12, settings), u"1,609.344");
  // The comma setting swaps both symbols: the grouping, still on from above, now uses the point.
  settings.decimalComma = 1;
  EXPECT_EQ(FitRateText(u"1609.344", 12, settings), u"1.609,344");
}

TEST_F(RateFitTest, LongRatesLoseDigitsAfterThePoint) {
  // All must fit 12 characters. "1,234,567" takes nine and the point one, which leaves two
  // decimals. 0.99999999999999 has room for ten decimals, rounds up to 1.0000000000 and loses its
  // zeros.
  const struct {
    std::u16string_view plain;
    uint8_t grouping;
    std::u16string_view shown;
  } cases[] = {
      {u"1.05263157894737", 0, u"1.0526315789"},  // a rebased rate
      {u"0.0000000012345", 0, u"0.0000000012"},   // small, still not 0
      {u"1234567.891234", 1, u"1,234,567.89"},    // the grouping counts
      {u"0.99999999999999", 0, u"1"},             // rounding carries
  };
  for (const auto& k : cases) {
    settings.groupingSetting = k.grouping;
    EXPECT_EQ(FitRateText(k.plain, 12, settings), k.shown) << std::string(k.plain.begin(), k.plain.end());
  }
}

TEST_F(RateFitTest, RatesWithoutRoomForDigitsTurnScientific) {
  // The first has 16 integer digits and no decimals to give up; the second would round to 0 with
  // the ten decimals that fit.
  for (std::u16string_view plain : {u"9460730472580800", u"0.0000000000012"}) {
    std::u16string shown = FitRateText(plain, 12, settings);
    SCOPED_TRACE(std::string(shown.begin(), shown.end()));
    EXPECT_LE(shown.size(), 12u);
    EXPECT_NE(shown.find(u'e'), std::u16string::npos);
    const double value = ParseNumber(plain, 0.0);
    // The two values lie nearly 28 powers of ten apart, so the error is checked as a ratio.
    EXPECT_NEAR(ParseNumber(shown, 0.0) / value, 1.0, 1e-4);
  }
}

}  // namespace
}  // namespace abacine
