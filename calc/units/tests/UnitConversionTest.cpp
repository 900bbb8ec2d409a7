// Conversion between units, a new base, typed rates, dates and committed cells.
#include "calc/units/UnitConversion.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "calc/engine/NumberFormat.h"

namespace abacine {
namespace {

// Runs the conversion functions on a small table of lengths held in memory, without files. Each
// factor is a unit's size in the base unit, here metres, so a conversion multiplies by the factor
// of the input's unit and divides by that of the other. Tests that need the table build their own,
// so no change carries over to the next. Cells count column by column: 1 to 20 are the names, 21
// to 40 the rates and 41 to 60 the dates of units 0 to 19.
UnitCategory Lengths() {
  UnitCategory r{};
  ParseUnitCategory(u";0;1;0;0;Metre;1;--;Kilometre;1000;--;Mile;1609.344;--;Inch;0.0254;--;", r);
  return r;
}

FormatSettings Settings(bool comma, bool grouping) {
  FormatSettings s = DefaultFormatSettings();
  s.decimalComma = comma ? 1 : 0;
  s.groupingSetting = grouping ? 1 : 0;
  return s;
}

TEST(UnitConversion, ConvertsFromTheInputBoxUnit) {
  UnitCategory r = Lengths();
  r.fromUnit = 2;  // Mile
  r.toUnit = 1;    // Kilometre
  // 1 * 1609.344 / 1000 = 1.609344.
  EXPECT_DOUBLE_EQ(ConvertedValue(r, 1.0), 1.609344);
  r.inputBox = 1;  // the lower box (Kilometre) is the input
  EXPECT_DOUBLE_EQ(ConvertedValue(r, 1.609344), 1.0);
  r.toUnit = r.fromUnit;
  // With the same unit on both sides the value must come back exactly, not just within rounding.
  EXPECT_EQ(ConvertedValue(r, 42.5), 42.5);
  r.fromUnit = 99;  // a unit out of range counts as factor 1
  // The lower box is still the input and its unit is Mile, since toUnit was set to 2 above: 2 *
  // 1609.344 / 1.
  EXPECT_DOUBLE_EQ(ConvertedValue(r, 2.0), 1609.344 * 2.0);
}

TEST(UnitConversion, RebaseMakesTheUnitOneAndDividesTheOthers) {
  UnitCategory r = Lengths();
  ASSERT_TRUE(Rebase(r, 2));
  EXPECT_EQ(r.baseUnit, 2);
  EXPECT_EQ(r.factors[2], 1.0);
  EXPECT_EQ(std::u16string_view(r.valueTexts[2]), u"1");
  // The other factors are divided by the new base's old factor; were that one set to 1 first, they
  // would keep their old values.
  EXPECT_DOUBLE_EQ(r.factors[1], 1000 / 1609.344);
  // 1 / 1609.344 is 0.000621371192237..., which the text holds rounded.
  EXPECT_EQ(std::u16string_view(r.valueTexts[0]), u"0.00062137119224");
  EXPECT_EQ(std::u16string_view(r.valueTexts[4]), u"0.00062137119224");  // unnamed units had factor 1
  // Conversions are the same in the new base.
  r.fromUnit = 2;
  r.toUnit = 3;
  // 1 / (0.0254 / 1609.344) = 63360 inches; the tolerance allows for the rounded quotient.
  EXPECT_NEAR(ConvertedValue(r, 1.0), 63360.0, 1e-6);
}

TEST(UnitConversion, RebaseRefusesWhatWouldOverflow) {
  UnitCategory r = Lengths();
  r.factors[0] = 1e300;
  r.factors[3] = 1e-300;
  UnitCategory before = r;
  // 1e300 / 1e-300 would be 1e600, beyond the largest double of about 1.8e308, so the rebase is
  // refused and the base stays.
  EXPECT_FALSE(Rebase(r, 3));
  EXPECT_FALSE(Rebase(r, 20));
  EXPECT_FALSE(Rebase(r, -1));
  EXPECT_EQ(r.baseUnit, before.baseUnit);
  EXPECT_EQ(r.factors[0], 1e300);
}

TEST(UnitConversion, TypedRates) {
  struct Case {
    std::u16string_view typed;
    bool comma, grouping;
    // Empty stands for a typed exponent. It is kept apart from text that yields 1, because
    // CommitCell with OK stores the 1 but refuses the exponent.
    std::optional<double> factor;
  } cases[] = {
      {u"1.234,5", true, true, 1234.5},   {u"1,234.5", false, true, 1234.5},    {u"1,5", true, false, 1.5},
      {u"1,234.5", false, false, 1.0},  // without grouping the number ends at ","
      {u"0", false, false, 1.0},          {u"-2", false, false, 1.0},           {u"", false, false, 1.0},
      {u"abc", false, false, 1.0},        {u"1e3", false, false, std::nullopt}, {u"2E-1", false, false, std::nullopt},
      {u"0.0000001", false, false, 1e-7},
  };
  for (const Case& c : cases) {
    auto factor = ParseRateText(c.typed, Settings(c.comma, c.grouping));
    EXPECT_EQ(factor, c.factor) << std::string(c.typed.begin(), c.typed.end());
  }
}

TEST(UnitConversion, RateTextsReadBackAsTheirFactor) {
  struct Case {
    double factor;
    std::u16string_view text;
  } cases[] = {{1609.35, u"1609.35"}, {0.00062137119224, u"0.00062137119224"}, {1000, u"1000"}, {1, u"1"}};
  for (const Case& c : cases) EXPECT_EQ(RateText(c.factor), c.text);
  for (double factor : {1.60217663e-19, 1e60, 1e300, 123456789.123, 0.5e-7, 7e-300}) {
    std::u16string text = RateText(factor);
    // Strictly shorter, so that the terminating zero still fits in the field.
    EXPECT_LT(text.size(), static_cast<std::size_t>(kUnitTextChars)) << factor;
    // The tolerance is relative because the factors span hundreds of powers of ten and the text
    // may drop last digits.
    EXPECT_NEAR(ParseNumber(text, 0.0), factor, factor * 1e-12) << factor;
  }
}

TEST(UnitConversion, Dates) {
  EXPECT_EQ(DateText({2026, 12, 16}), u"2026:12:16");
  auto d = ParseDateText(u"2007:12:2");
  // Stops the test here on failure, as the lines below read through the optional.
  ASSERT_TRUE(d);
  EXPECT_EQ(d->year, 2007);
  EXPECT_EQ(d->day, 2);
  // Refused are missing, extra or empty parts, signs, letters, months outside 1 to 12, day 32 and
  // an oversized year.
  for (std::u16string_view bad : {u"--", u"", u"2007:12", u"2007:0:1", u"2007:13:1", u"2007:1:32", u"a:1:1",
                                  u"2007:1:1:1", u"2007::1", u"-1:1:1", u"99999999:1:1"})
    EXPECT_FALSE(ParseDateText(bad)) << std::string(bad.begin(), bad.end());
}

// CommitCell returns true and dates the unit only when the stored cell changes. Its flag is true
// when the cell is left and false for OK.
TEST(UnitConversion, CommitCellStoresAndStampsChangedCells) {
  const CalendarDate today{2026, 12, 16};
  const FormatSettings plain = Settings(false, false);
  UnitCategory r = Lengths();
  EXPECT_TRUE(CommitCell(r, 2, u"km", true, today, plain));  // name of unit 1
  EXPECT_EQ(std::u16string_view(r.unitNames[1]), u"km");
  EXPECT_EQ(std::u16string_view(r.dateTexts[1]), u"2026:12:16");

  EXPECT_TRUE(CommitCell(r, 23, u"1609.35", true, today, plain));  // rate of unit 2
  EXPECT_EQ(r.factors[2], 1609.35);
  EXPECT_EQ(std::u16string_view(r.valueTexts[2]), u"1609.35");
  EXPECT_EQ(std::u16string_view(r.dateTexts[2]), u"2026:12:16");

  EXPECT_FALSE(CommitCell(r, 24, u"0.0254", true, today, plain));  // unchanged: no stamp
  EXPECT_EQ(std::u16string_view(r.dateTexts[3]), u"--");

  EXPECT_TRUE(CommitCell(r, 24, u"0", false, today, plain));  // OK: 0 stored as 1, dated too
  EXPECT_EQ(std::u16string_view(r.valueTexts[3]), u"1");
  EXPECT_EQ(std::u16string_view(r.dateTexts[3]), u"2026:12:16");
  EXPECT_FALSE(CommitCell(r, 1, u"Metre", false, today, plain));  // OK on an unchanged name
  EXPECT_EQ(std::u16string_view(r.dateTexts[0]), u"--");
}

TEST(UnitConversion, CommitCellRefusesExponentsAndDates) {
  const CalendarDate today{2026, 1, 2};
  const FormatSettings plain = Settings(false, false);
  UnitCategory r = Lengths();
  EXPECT_FALSE(CommitCell(r, 22, u"1e3", false, today, plain));  // OK keeps the rate
  EXPECT_EQ(r.factors[1], 1000.0);
  EXPECT_TRUE(CommitCell(r, 22, u"1e3", true, today, plain));  // leaving the cell makes it 1
  EXPECT_EQ(r.factors[1], 1.0);
  EXPECT_EQ(std::u16string_view(r.valueTexts[1]), u"1");
  // A large rate shown with an exponent survives the editing field passing over it.
  ParseUnitCategory(u";0;0;0;0;Big;1e60;--;", r);
  std::u16string shown = FormatForDisplay(r.valueTexts[0], plain);
  EXPECT_NE(shown.find(u'e'), std::u16string::npos);
  // The shown text must count as unchanged before the exponent rule applies; otherwise just
  // leaving the cell would turn 1e60 into 1.
  EXPECT_FALSE(CommitCell(r, 21, shown, true, today, plain));
  EXPECT_EQ(r.factors[0], 1e60);
  EXPECT_EQ(std::u16string_view(r.dateTexts[0]), u"--");
  UnitCategory before = r;
  // 41 and 60 are the ends of the date column, which cannot be typed into; the others lie outside
  // the table.
  for (int cell : {0, 41, 60, 61, -5}) EXPECT_FALSE(CommitCell(r, cell, u"7", true, today, plain));
  EXPECT_EQ(UnitCategoryText(r), UnitCategoryText(before));
  // A name that is too long is cut, not refused.
  EXPECT_TRUE(CommitCell(r, 1, std::u16string(40, u'm'), true, today, plain));
  EXPECT_EQ(std::u16string_view(r.unitNames[0]).size(), 29u);
}

TEST(UnitConversion, CommittedRateWithCommaAndGrouping) {
  UnitCategory r = Lengths();
  // Grouping dots are skipped and the comma is read as the decimal point; the stored text has a
  // point whatever the settings.
  ASSERT_TRUE(CommitCell(r, 21, u"1.234,5", true, {2026, 1, 1}, Settings(true, true)));
  EXPECT_EQ(r.factors[0], 1234.5);
  EXPECT_EQ(std::u16string_view(r.valueTexts[0]), u"1234.5");
}

}  // namespace
}  // namespace abacine
