/*
 * Checks how a result is fitted into a given width: which font sizes are tried, which one is
 * picked, and when the scientific form or a cut text replaces the fixed form. A fake measure makes
 * widths plain products of length and font width, so the expected sizes can be worked out by hand.
 */
#include "calc/keypad/ResultFit.h"

#include <gtest/gtest.h>

#include <vector>

namespace abacine {
namespace {

// ResultFontSizes gets the capacity, 16, and returns the count, so the unused cells are left out
// of the comparison.
std::vector<FontCell> Sizes(FontCell base) {
  FontCell sizes[16];
  int32_t n = ResultFontSizes(base, sizes, 16);
  return std::vector<FontCell>(sizes, sizes + n);
}

// Sizes run from large to small and leave out the base itself: width 10 starts at 9.
TEST(ResultFitTest, SizesTriedForTheTwoBaseSizes) {
  EXPECT_EQ(Sizes({10, 24}), (std::vector<FontCell>{{9, 24}, {7, 19}, {5, 15}, {4, 12}}));
  EXPECT_EQ(Sizes({7, 18}), (std::vector<FontCell>{{6, 17}, {4, 13}}));
}

// Each character is as wide as the font.
int32_t CharWidths(void*, std::u16string_view text, FontCell font) {
  return static_cast<int32_t>(text.size()) * font.width;
}

TEST(ResultFitTest, LargestFontThatFits) {
  const FontMeasure measure{nullptr, CharWidths};
  struct Case {
    const char16_t* text;
    int32_t available;
    FontCell expected;
  };
  // The 60-character text needs 240 pixels even at width 4, yet the smallest size is returned.
  // Empty text in no room keeps the largest size, as 0 fits in 0.
  const Case cases[] = {
      {u"12345", 220, {9, 24}},                                                         // fits at once
      {u"1234567890123456789012345", 220, {7, 19}},                                     // 225 at 9, 175 at 7
      {u"12345678901234567890123456789012345678901", 220, {5, 15}},                     // 205 at 5
      {u"123456789012345678901234567890123456789012345678901234567890", 220, {4, 12}},  // cut
      {u"", 0, {9, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::u16string_view(c.text).size());
    EXPECT_EQ(FitResultFont(c.text, c.available, {10, 24}, measure), c.expected);
  }
  EXPECT_EQ(FitResultFont(u"1234567890123456789012345", 100, {7, 18}, measure), (FontCell{4, 13}));
}

TEST(ResultFitTest, TooLongForTheSmallestSizeShowsScientificForm) {
  const FontMeasure measure{nullptr, CharWidths};
  const std::u16string sevens(81, u'7');
  struct Case {
    const char* what;
    std::u16string fixed, scientific;
    int32_t available;
    FittedText expected;
  };
  // Fixed form wins whenever some size holds it: 55 ones at width 4 fill 220 exactly. 81 sevens
  // need 324, so the 16-character scientific form is used, 144 pixels at width 9. In 40 pixels ten
  // characters fit at width 4: nine of the text and the ellipsis.
  const Case cases[] = {
      {"fixed form fits", u"1234567890", u"1.23456789e+09", 220, {u"1234567890", {9, 24}}},
      {"fixed fits only at the smallest size",
       std::u16string(55, u'1'),
       u"1.1e+54",
       220,
       {std::u16string(55, u'1'), {4, 12}}},
      {"81 sevens", sevens, u"7.7777777778e+80", 220, {u"7.7777777778e+80", {9, 24}}},
      {"scientific needs a smaller size", sevens, u"7.77777777777778e+80", 150, {u"7.77777777777778e+80", {7, 19}}},
      {"nothing fits: cut with a visible mark", sevens, u"7.77777777777778e+80", 40, {u"7.7777777\u2026", {4, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FittedText fitted = FitResult(c.fixed, c.scientific, c.available, {10, 24}, measure);
    EXPECT_EQ(fitted.text, c.expected.text);
    EXPECT_EQ(fitted.font, c.expected.font);
  }
}

}  // namespace
}  // namespace abacine
