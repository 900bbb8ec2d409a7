// FormatValue, ParseNumber, FormatForDisplay and the working-format rules.
#include "calc/engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/engine/AngleUnit.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/MemoryState.h"

namespace abacine {
namespace {

// Checks the way from a double to its text and back, and the settings that steer it. FormatNumber
// takes precision and form as arguments, while FormatValue reads them from the working format and
// reports a NaN through the message box callback. UpdateWorkingFormat derives that working format
// from the user's settings, so it has to run after they change. FormatForDisplay adds separators
// to a finished text, and ParseNumber reads the plain form without them. Narrowing a text keeps
// failure messages readable and works because the texts are ASCII apart from one parse case.
std::string Narrow(const std::u16string& s) {
  return std::string(s.begin(), s.end());
}

// The precision counts digits after the decimal point in both forms.
struct FormatCase {
  double value;
  int32_t precision;
  bool scientific;
  const char* expected;
};

TEST(FormatNumber, FixedAndScientificTexts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Fixed texts lose their trailing zeros, so 2.5 with ten digits stays "2.5"; scientific ones
  // keep them, as in "2.5000e+00". A value that rounds to zero also loses its minus sign. NaN
  // gives a plain "0" in both forms, without an exponent.
  const FormatCase cases[] = {
      {1.0 / 3, 10, false, "0.3333333333"},
      {2.5, 10, false, "2.5"},
      {100, 10, false, "100"},
      {3, 10, false, "3"},
      {100, 0, false, "100"},
      {1.0 / 3, 0, false, "0"},
      {2.0 / 3, 0, false, "1"},
      {-1234.5678, 2, false, "-1234.57"},
      {0.125, 2, false, "0.12"},                // round half to even on the exact binary value
      {6.123233995736766e-17, 10, false, "0"},  // cos 90 degrees
      {-1e-17, 10, false, "0"},                 // no "-0"
      {-0.0, 5, false, "0"},
      {7.999999999999998, 10, false, "8"},
      {12345678901234567890.0, 0, false, "12345678901234567168"},
      {1.0 / 3, 4, true, "3.3333e-01"},
      {1234.5, 2, true, "1.23e+03"},
      {2.5, 4, true, "2.5000e+00"},
      {0, 3, true, "0.000e+00"},
      {-0.0, 3, true, "0.000e+00"},
      {-6.02e23, 0, true, "-6e+23"},
      {1e-300, 1, true, "1.0e-300"},
      {7.257415615307994e306, 15, true, "7.257415615307994e+306"},
      {HUGE_VAL, 10, false, "Infinity"},
      {-HUGE_VAL, 4, true, "-Infinity"},
      {nan, 10, false, "0"},
      {nan, 4, true, "0"},
      {1.0 / 3, 99, false, "0.333333333333333"},  // precision is held to 0..15
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " %." << c.precision << (c.scientific ? "e" : "f"));
    EXPECT_EQ(Narrow(FormatNumber(c.value, c.precision, c.scientific)), c.expected);
  }
}

// A fixed text that is too long is replaced by the scientific form with the same precision: 1e300
// would need 301 digits and becomes "1.0000000000e+300".
TEST(FormatNumber, TooLongFixedTextsTurnScientific) {
  std::u16string big = FormatNumber(1e300, 10, false);
  EXPECT_EQ(Narrow(big), "1.0000000000e+300");
  std::u16string max = FormatNumber(-std::numeric_limits<double>::max(), 15, false);
  EXPECT_LE(max.size(), kMaxFixedLength);
  EXPECT_EQ(Narrow(max), "-1.797693134862316e+308");
  // The limit counts the text after its zeros are removed.
  double twoTo800 = std::ldexp(1.0, 800);  // 241 digits
  // With 15 decimals the raw text has 241 + 1 + 15 = 257 characters. It stays fixed because the
  // zeros and the point are removed before the length is compared.
  EXPECT_EQ(FormatNumber(twoTo800, 15, false).size(), 241u);
  EXPECT_EQ(FormatNumber(std::ldexp(1.0, 850), 15, false).substr(0, 5), u"7.507");  // 256 digits
  // Below the limit the fixed text stays, whole.
  double twoTo600 = std::ldexp(1.0, 600);  // 181 digits, exact
  std::u16string fixed = FormatNumber(twoTo600, 15, false);
  EXPECT_EQ(fixed.size(), 181u);
  EXPECT_EQ(fixed.substr(0, 6), u"414951");
  // The 181 digits are exact, so reading them back has to give the very same double.
  EXPECT_EQ(ParseNumber(fixed, 0), twoTo600);
}

// The flag is written on both paths: the second call sets it back to false, so a caller need not
// reset it. The pointer may be left out.
TEST(FormatNumber, ReportsNotANumber) {
  bool nan = false;
  FormatNumber(std::sqrt(-1.0), 10, false, &nan);
  EXPECT_TRUE(nan);
  FormatNumber(1, 10, false, &nan);
  EXPECT_FALSE(nan);
}

// Show is static because the callback is a plain function; the recorder comes back through the
// context pointer. Text and caption are joined with "|" so that one comparison covers both.
struct BoxRecorder {
  std::vector<std::u16string> boxes;
  static void Show(void* context, const char16_t* text, const char16_t* caption) {
    static_cast<BoxRecorder*>(context)->boxes.push_back(std::u16string(text) + u"|" + caption);
  }
};

class FormatValueTest : public testing::Test {
 protected:
  void SetUp() override {
    state.format = DefaultFormatSettings();
    // The state is static but the recorder belongs to one test, so the pointer must be set anew
    // each time or it would refer to a destroyed object.
    state.callbacks.context = &recorder;
    state.callbacks.messageBox = &BoxRecorder::Show;
  }
  static EngineState state;
  BoxRecorder recorder;
};
EngineState FormatValueTest::state{};

// The same function gives "3.3333e-01" or "0.1", depending only on the two working fields.
TEST_F(FormatValueTest, UsesWorkingPrecisionAndForm) {
  state.format.workingPrecision = 4;
  state.format.scientificNow = 1;
  EXPECT_EQ(FormatValue(state, 1.0 / 3), u"3.3333e-01");
  state.format.workingPrecision = 15;
  state.format.scientificNow = 0;
  EXPECT_EQ(FormatValue(state, 0.1), u"0.1");
  EXPECT_TRUE(recorder.boxes.empty());
}

// The arcsine of 2 is NaN, which gives the text "0" together with one box. Infinity has a text of
// its own and adds no second box.
TEST_F(FormatValueTest, NotANumberShowsZeroAndOverflowBox) {
  EXPECT_EQ(FormatValue(state, std::asin(2.0)), u"0");
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0], u"Overflow!|Error");
  EXPECT_EQ(FormatValue(state, HUGE_VAL), u"Infinity");
  EXPECT_EQ(recorder.boxes.size(), 1u);  // infinity raises nothing
}

// ReformatResult builds the text again from the stored result value, not from the old text, so
// digits cut by a lower precision can come back. An empty result text means there is nothing to
// show and stays empty even though the value is 5.
TEST_F(FormatValueTest, ResultTextFollowsANewFormatAndSwitchesFormForTheDisplay) {
  struct Case {
    const char* what;
    double value;
    const char16_t* shown;  // as "=" left it
    int32_t precision;
    uint8_t scientific;
    const char16_t* reformatted;
    const char16_t* scientificForm;
  };
  const Case cases[] = {
      {"to scientific", 1.0 / 3, u"0.3333333333", 4, 1, u"3.3333e-01", u"3.3333e-01"},
      {"back to decimal", 2.5e-3, u"2.5000000000e-03", 10, 0, u"0.0025", u"2.5000000000e-03"},
      {"a long fixed text", 1e20, u"100000000000000000000", 10, 0, u"100000000000000000000", u"1.0000000000e+20"},
      {"no result", 5.0, u"", 10, 1, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.engine.result.value = c.value;
    state.memory.slots[kAnswerSlot].value = 99.0;
    CopyToBuffer(state.resultText, c.shown);
    state.format.workingPrecision = c.precision;
    state.format.scientificNow = c.scientific;
    // Asked before ReformatResult, while the text is still as "=" left it. The scientific form
    // comes out even where scientificNow is 0.
    EXPECT_EQ(ScientificResultText(state), c.scientificForm);
    ReformatResult(state);
    EXPECT_EQ(BufferText(state.resultText), c.reformatted);
    EXPECT_EQ(state.memory.slots[kAnswerSlot].value, 99.0);  // Ans stays
  }
}

// Outside units mode the calculation precision and the scientific setting apply, here 7 and 1. In
// units mode the currency precision 2 takes over and the form is fixed, whatever the setting says.
TEST(WorkingFormat, FollowsSettingsAndUnitsMode) {
  FormatSettings s = DefaultFormatSettings();
  s.calculationPrecision = 7;
  s.currencyPrecision = 2;
  s.scientificSetting = 1;
  UpdateWorkingFormat(s, false);
  EXPECT_EQ(s.workingPrecision, 7);
  EXPECT_EQ(s.scientificNow, 1);
  UpdateWorkingFormat(s, true);
  EXPECT_EQ(s.workingPrecision, 2);
  EXPECT_EQ(s.scientificNow, 0);
}

// Pressing the other fraction button switches directly to its form; pressing the same one again
// turns the display off. An unknown value such as 5 changes nothing.
TEST(WorkingFormat, FractionButtonsToggle) {
  FormatSettings s = DefaultFormatSettings();
  ToggleFractionDisplay(s, kFractionMixed);
  EXPECT_EQ(s.fractionDisplay, kFractionMixed);
  ToggleFractionDisplay(s, kFractionImproper);
  EXPECT_EQ(s.fractionDisplay, kFractionImproper);
  ToggleFractionDisplay(s, kFractionImproper);
  EXPECT_EQ(s.fractionDisplay, kFractionOff);
  ToggleFractionDisplay(s, 5);
  EXPECT_EQ(s.fractionDisplay, kFractionOff);
}

struct ParseCase {
  const char16_t* text;
  double expected;
};

TEST(ParseNumber, ReadsLeadingNumbers) {
  // The longest leading number counts and the rest is ignored: "12.5.7" gives 12.5, and "1e"
  // without exponent digits gives 1. A text that does not start with a number gives 0. Values too
  // large become infinity with their sign, and those too small become 0.
  const ParseCase cases[] = {
      {u"", 0},
      {u"0", 0},
      {u"12.5", 12.5},
      {u"12.5.7", 12.5},
      {u"1.", 1},
      {u".5", 0.5},
      {u".", 0},
      {u"abc", 0},
      {u"-3.25", -3.25},
      {u"+2", 2},
      {u"  7", 7},
      {u"--5", 0},
      {u"1e3", 1000},
      {u"2.5e-3", 0.0025},
      {u"1e", 1},
      {u"3.3333e-01", 0.33333},
      {u"12abc", 12},
      {u"4\u00e9", 4},
      {u"1e999", HUGE_VAL},
      {u"-1e999", -HUGE_VAL},
      {u"1e-999", 0},
      {u"0.0000e+00", 0},
      {u"Infinity", HUGE_VAL},
      {u"-Infinity", -HUGE_VAL},
      {u"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    // The answer passed in is 99, so a text wrongly taken for "Ans" would show up as 99.
    EXPECT_EQ(ParseNumber(c.text, 99.0), c.expected);
  }
}

// The constants are compared exactly, so they must be computed to the same bits as these
// expressions. The overload with the state takes "Ans" from the answer slot.
TEST(ParseNumber, NamedValues) {
  EXPECT_EQ(ParseNumber(u"e", 0), std::exp(1.0));
  EXPECT_EQ(ParseNumber(u"pi", 0), 4 * std::atan(1.0));
  EXPECT_EQ(ParseNumber(u"Ans", 42.5), 42.5);
  static EngineState state{};
  state.memory.slots[kAnswerSlot].value = -7.25;
  EXPECT_EQ(ParseNumber(state, u"Ans"), -7.25);
}

TEST(ParseNumber, ReadsBackEveryFormattedValue) {
  const double values[] = {1.0 / 3, -2.5e-7, 1e300, 6.02e23, 123456.789, HUGE_VAL, -HUGE_VAL};
  for (double v : values) {
    for (bool scientific : {false, true}) {
      std::u16string text = FormatNumber(v, 15, scientific);
      SCOPED_TRACE(Narrow(text));
      double back = ParseNumber(text, 0);
      // The difference of two infinities is NaN, which no tolerance accepts, so infinities are
      // compared directly.
      if (std::isinf(v))
        EXPECT_EQ(back, v);
      else
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14 + 1e-15);
    }
  }
}

struct DisplayCase {
  const char16_t* text;
  uint8_t scientific, grouping;
  int32_t comma;
  const char16_t* expected;
};

// Groups of three are counted leftwards from the decimal point and the sign is no digit, so
// "-123456" becomes "-123,456". Digits after the point stay ungrouped. With the decimal comma the
// two signs change places, giving "1.234.567,25". The scientific setting turns off grouping but
// not the comma.
TEST(FormatForDisplay, CommaAndGrouping) {
  const DisplayCase cases[] = {
      {u"1234567.25", 0, 1, 0, u"1,234,567.25"},
      {u"1234567.25", 0, 1, 1, u"1.234.567,25"},
      {u"-123456", 0, 1, 0, u"-123,456"},
      {u"1234.5", 0, 1, 1, u"1.234,5"},
      {u"123", 0, 1, 0, u"123"},
      {u"1234", 0, 1, 0, u"1,234"},
      {u"-1234", 0, 1, 0, u"-1,234"},
      {u"0.123456", 0, 1, 0, u"0.123456"},
      {u"1234.5", 0, 0, 1, u"1234,5"},
      {u"1234.5", 0, 0, 0, u"1234.5"},
      {u"1234.5", 1, 1, 0, u"1234.5"},  // scientific setting: no separators
      {u"1.2345e+03", 1, 1, 1, u"1,2345e+03"},
      {u"Infinity", 0, 1, 0, u"Infinity"},
      {u"", 0, 1, 1, u""},
      {u"-", 0, 1, 0, u"-"},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    FormatSettings s = DefaultFormatSettings();
    s.scientificSetting = c.scientific;
    s.groupingSetting = c.grouping;
    s.decimalComma = c.comma;
    EXPECT_EQ(FormatForDisplay(c.text, s), c.expected);
  }
}

// In units mode scientificNow is 0 while scientificSetting is still 1. The text stays ungrouped,
// so the setting is what FormatForDisplay looks at.
TEST(FormatForDisplay, GroupingFollowsTheSettingNotTheWorkingForm) {
  FormatSettings s = DefaultFormatSettings();
  s.groupingSetting = 1;
  s.scientificSetting = 1;
  UpdateWorkingFormat(s, true);  // units mode: scientificNow 0
  EXPECT_EQ(FormatForDisplay(u"1234.5", s), u"1234.5");
}

}  // namespace
}  // namespace abacine
