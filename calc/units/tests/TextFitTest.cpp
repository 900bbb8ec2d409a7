// Long unit names and rate texts fitted into their boxes.
#include "calc/units/TextFit.h"

#include <gtest/gtest.h>

#include "calc/engine/NumberFormat.h"

namespace abacine {
namespace {

// Checks how a font is shrunk to a given width and how a rate is shortened to a number of
// characters, 12 in these tests. The rate tests go from mild to drastic: a rate that fits is only
// grouped, a longer one is rounded after the point, and one with no useful digits left turns
// scientific.
TEST(TextFitTest, FontShrinksOnlyForTextsTooWide) {
  // The size is nominal * available / measured, so 10 * 76 / 152 = 5, but it never grows: 50
  // measured in 76 stays at 10.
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

class RateFitTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so changed settings do not reach the next one.
  FormatSettings settings = DefaultFormatSettings();
};

TEST_F(RateFitTest, RatesThatFitShowAsTheyAre) {
  settings.groupingSetting = 1;
  EXPECT_EQ(FitRateText(u"1", 12, settings), u"1");
  EXPECT_EQ(FitRateText(u"1609.344", 12, settings), u"1,609.344");
  settings.decimalComma = 1;
  EXPECT_EQ(FitRateText(u"1609.344", 12, settings), u"1.609,344");
}

TEST_F(RateFitTest, LongRatesLoseDigitsAfterThePoint) {
  // Separators and the point use up characters too: 1,234,567.89 is exactly 12 long, which leaves
  // two decimals.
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
  // The first has 16 whole digits; the second would round to 0 in the ten decimals that fit.
  for (std::u16string_view plain : {u"9460730472580800", u"0.0000000000012"}) {
    std::u16string shown = FitRateText(plain, 12, settings);
    SCOPED_TRACE(std::string(shown.begin(), shown.end()));
    EXPECT_LE(shown.size(), 12u);
    EXPECT_NE(shown.find(u'e'), std::u16string::npos);
    const double value = ParseNumber(plain, 0.0);
    // The shown text is read back and compared by ratio, so the test does not fix its exact
    // digits.
    EXPECT_NEAR(ParseNumber(shown, 0.0) / value, 1.0, 1e-4);
  }
}

}  // namespace
}  // namespace abacine
