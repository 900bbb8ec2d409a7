// Evaluation of whole lines: values, precedence, errors and what "=" leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/History.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

using Evaluation = testing::EngineFixture;

// The operator keys of the rows below by the names the keypad shows, each pressed as "op:N".
struct OperatorName {
  std::string_view name;
  int32_t code;
};
// Names are matched against whole space-separated words. Digits and keys such as "dms" or
// "cursor:1" match no row and pass through unchanged.
constexpr OperatorName kOperatorNames[] = {
    {"1/x", op::kInvert},    {"x!", op::kFactorial},      {"x^1/y", op::kRootIndex}, {"x^2", op::kSquare},
    {"x^3", op::kCube},      {"x^y", op::kPower},         {"log(", op::kLog},        {"ln(", op::kLn},
    {"10^x", op::kTenPower}, {"e^x", op::kExpPower},      {"sin(", op::kSin},        {"asin(", op::kAsin},
    {"atan(", op::kAtan},    {"%rent", op::kPercentRent},
};

// keys with every operator name replaced by its "op:N" key.
std::string Keys(std::string_view keys) {
  std::istringstream in{std::string(keys)};
  std::string out;
  for (std::string key; in >> key;) {
    // The loop needs no break: once replaced, the key reads "op:" and a number, which equals no
    // name in the table.
    for (const OperatorName& o : kOperatorNames)
      if (key == o.name) key = "op:" + std::to_string(o.code);
    out += (out.empty() ? "" : " ") + key;
  }
  return out;
}

// The result is compared for most error rows too, because some errors still leave a value: 1 / 0 +
// 2 reports the division and shows 2.
struct EvalCase {
  const char* keys;
  const char16_t* result;  // ResultText at precision 10
  int32_t error;
};

TEST_F(Evaluation, ValuesAndPrecedence) {
  // Powers group from the left: 2 x^y 3 x^y 2 is (2^3)^2 = 64, not 2^9 = 512. %rent takes its
  // percentage of the left operand: 10 percent of 200 is 20, so the rows give 200 - 20 = 180 and
  // 200 * 20 = 4000, and without a left operand 5 stays 5. Implicit multiplication binds more
  // loosely than a power: 2 x^y ( 3 ) ( 2 ) is 8 * 2 = 16. A missing left operand counts as 0, so
  // * 5 gives 0. Nine nested brackets are accepted, ten are not.
  const EvalCase cases[] = {
      {"1 2 + 3 =", u"15", 0},
      {"2 ( 3 + 4 ) =", u"14", 0},
      {"( 2 ) ( 3 ) =", u"6", 0},
      {"2 pi =", u"6.2831853072", 0},
      {"pi pi =", u"9.8696044011", 0},
      {"1 0 - 2 - 3 =", u"5", 0},
      {"2 x^y 3 x^y 2 =", u"64", 0},
      {"1 + 2 * 3 x^y 2 - 1 =", u"18", 0},
      {"2 * 3 x! =", u"12", 0},
      {"2 x^y 3 x^2 =", u"64", 0},
      {"2 x^y 3 x! =", u"5040", 0},
      {"2 0 0 - 1 0 %rent =", u"180", 0},
      {"2 0 0 * 1 0 %rent =", u"4000", 0},
      {"2 + 3 %rent =", u"2.06", 0},
      {"5 %rent =", u"5", 0},
      {"5 x! ( 2 ) =", u"240", 0},
      {"2 x^y ( 3 ) ( 2 ) =", u"16", 0},
      {"10^x 2 + 1 =", u"101", 0},
      {"10^x 2 x^2 =", u"10000", 0},
      {"e^x ( 1 ) =", u"2.7182818285", 0},
      {"- 5 =", u"-5", 0},
      {"* 5 =", u"0", 0},
      {"2 * ( - 3 ) =", u"-6", 0},
      {"( 3 . 5 ) x! =", u"6", 0},
      {"log( 1 0 0 ) + ln( 1 ) =", u"2", 0},
      {"atan( cursor:1 x^3 cursor:0 1 ) =", u"0.4844730731", 0},  // atan^3(1): attached postfix
      {"log( log( 1 0 0 0 0 0 0 0 0 0 0 ) ) =", u"1", 0},
      {"8 x^1/y 3 =", u"2", 0},
      {"( ( ( ( ( ( ( ( ( 5 ) ) ) ) ) ) ) ) ) =", u"5", 0},
      {"frac cursor:3 1 cursor:2 2 cursor:1 3 =", u"1.6666666667", 0},
      {"frac cursor:2 3 cursor:1 4 cursor:0 + 1 =", u"1.75", 0},
      {"dms =", u"0", 0},
      {"1 / 0 =", u"0", kErrorDivideZero},
      {"1 / 0 + 2 =", u"2", kErrorDivideZero},  // binary errors go on with 0
      {"5 x^1/y 0 =", u"0", kErrorZero},
      {"ln( 0 ) =", u"0", kErrorInvalid},
      {"0 1/x + 5 =", u"0", kErrorInvert},  // a function error ends the line
      {"1 + 2 ) ( 3 =", u"", kErrorBracketUnder},
      {"( ( ( ( ( ( ( ( ( ( 5 ) ) ) ) ) ) ) ) ) ) =", u"", kErrorBracketOver},
  };
  for (const EvalCase& c : cases) {
    // Resets the engine for each row; otherwise the keys would be added to the line the previous
    // row left.
    SetUp();
    Press(Keys(c.keys));
    EXPECT_EQ(state.errorCode, c.error) << c.keys;
    // For the two bracket errors just the code is checked; the empty result in those rows is not
    // compared.
    if (c.error != kErrorBracketUnder && c.error != kErrorBracketOver) {
      EXPECT_EQ(Result(), c.result) << c.keys;
    }
  }
}

TEST_F(Evaluation, PrefixFunctionWithoutBracketIsErrorEleven) {
  Press(Keys("1 + log("));
  // The log( key enters its bracket as a token of its own, so ending the buffer right after :O16
  // leaves the function without one.
  state.line.expressionLine[std::u16string_view(u":D1:O1:O16").size()] = 0;  // drop the "("
  // The buffer was changed behind the engine's back, so the line is refreshed before it is
  // evaluated.
  RefreshLine(state);
  Evaluate(state);
  EXPECT_EQ(state.errorCode, kErrorOpenFunction);
  EXPECT_EQ(ErrorMessage(state.errorCode), u"ErrorDAfop01");
}

TEST_F(Evaluation, DegreeGroupsFollowTheAngleUnit) {
  struct Case {
    int32_t unit;
    const char* keys;
    const char16_t* result;
  };
  // The dms key enters three marks, and the cursor counts tokens from the end: 3 is before the
  // degree mark, 2 before the minutes, 1 before the seconds. Inside sin( ) the closing bracket
  // adds one, hence 4 and 3. 30 degrees 30 minutes is 30.5 degrees, 30.5 * pi / 180 = 0.5323
  // radians or 30.5 * 10 / 9 = 33.8889 grads; 36 seconds is 36 / 3600 = 0.01. The sine of 30
  // degrees is 0.5 in both units because the group is converted to the current one.
  const Case cases[] = {
      {kAngleDegrees, "dms cursor:3 3 0 cursor:2 3 0 =", u"30.5"},
      {kAngleRadians, "dms cursor:3 3 0 cursor:2 3 0 =", u"0.5323254219"},
      {kAngleGrads, "dms cursor:3 3 0 cursor:2 3 0 =", u"33.8888888889"},
      {kAngleDegrees, "dms cursor:1 3 6 =", u"0.01"},  // seconds only
      {kAngleDegrees, "sin( dms ) cursor:4 3 0 =", u"0.5"},
      {kAngleRadians, "sin( dms ) cursor:4 3 0 =", u"0.5"},
      {kAngleDegrees, "sin( dms ) cursor:4 3 0 cursor:3 3 0 =", u"0.507538363"},
      {kAngleDegrees, "1 dms + 2 dms =", u"3"},  // two groups
  };
  for (const Case& c : cases) {
    SetUp();
    // Has to follow SetUp, whose ResetEngine puts the unit back to radians.
    state.angleUnit = c.unit;
    Press(Keys(c.keys));
    EXPECT_EQ(state.errorCode, 0) << c.keys;
    EXPECT_EQ(Result(), c.result) << c.keys << " unit " << c.unit;
  }
}

TEST_F(Evaluation, LineStaysAndAnsAndHistoryAreUpdated) {
  Press("1 2 + 3 =");
  EXPECT_EQ(Line(), u":D1:D2:O1:D3");
  EXPECT_EQ(state.memory.slots[kAnswerSlot].value, 15);
  EXPECT_EQ(state.memory.slots[kAnswerSlot].numberType, kRealNumber);
  EXPECT_EQ(state.memory.slots[kAnswerSlot].operatorCode, 0);
  EXPECT_EQ(state.fractionResult.value, 15);
  EXPECT_EQ(HistoryEntry(state.history, 0), u":D1:D2:O1:D3");
  EXPECT_EQ(state.line.firstVisibleToken, 0);

  // The line still holds 12+3, so these keys extend it: 12 + 3 * 15 = 57. Starting again from the
  // result would give 15 * 15 = 225.
  Press("* ans =");  // 12+3*15
  EXPECT_EQ(Result(), u"57");
}

TEST_F(Evaluation, RejectedLineChangesNothingElse) {
  // Leaves 7 in Ans and one history entry. Both must be unchanged after the rejected line, which
  // shows that it wrote to neither.
  Press("7 =");
  state.line.firstVisibleToken = 3;
  ClearAll(state);
  Press("( 1 + 2 =");
  EXPECT_EQ(state.errorCode, kErrorInvalid);
  EXPECT_EQ(ErrorMessage(state.errorCode), u"Error");
  EXPECT_EQ(Line(), u":O36:D1:O1:D2");
  EXPECT_EQ(Brackets(), u"(");
  EXPECT_EQ(Result(), u"");
  EXPECT_EQ(state.memory.slots[kAnswerSlot].value, 7);
  EXPECT_EQ(state.history.nextIndex, 1);
  EXPECT_EQ(state.line.firstVisibleToken, 0);
}

// Preparing a line for evaluation joins digits into one number. After a rejection the five
// separate tokens must still be there, so that the user can edit what was typed.
TEST_F(Evaluation, RejectedLineIsShownAsTyped) {
  Press("1 . 2 . 3 =");
  EXPECT_EQ(state.errorCode, kErrorInvalid);
  EXPECT_EQ(Line(), u":D1:D.:D2:D.:D3");
  EXPECT_EQ(state.line.tokenCount, 5);
}

TEST_F(Evaluation, ResetEngineStartsCleanAndKeepsCallbacks) {
  // The bracket is left open, so "=" sets an error, and the 9 typed afterwards leaves text in the
  // line: the reset has both to clear.
  Press("( 4 * 2 = 9");
  state.angleUnit = kAngleDegrees;
  ResetEngine(state);
  EXPECT_EQ(state.angleUnit, kAngleRadians);
  EXPECT_EQ(Line(), u"");
  EXPECT_EQ(Result(), u"");
  EXPECT_EQ(state.errorCode, 0);
  EXPECT_EQ(state.engine.result.component, 1);
  EXPECT_NE(state.callbacks.messageBox, nullptr);
}

TEST_F(Evaluation, ErrorsStillUpdateAnsAndHistory) {
  // Puts a nonzero value in Ans first, so that the 0 written by the failing division can be told
  // from an untouched slot. Unlike a rejected line, this one also enters the history.
  Press("9 =");
  ClearAll(state);
  Press("1 / 0 =");
  EXPECT_EQ(ErrorMessage(state.errorCode), u"ErrorDiviZero");
  EXPECT_EQ(state.memory.slots[kAnswerSlot].value, 0);
  EXPECT_EQ(state.history.nextIndex, 2);
}

TEST_F(Evaluation, EmptyLineDoesNothing) {
  Press("5 =");
  ClearAll(state);
  // Scrolling back to 0 is the one effect expected of an empty line; Ans and the history keep what
  // "5 =" left.
  state.line.firstVisibleToken = 4;
  Evaluate(state);
  EXPECT_EQ(state.line.firstVisibleToken, 0);
  EXPECT_EQ(state.history.nextIndex, 1);
  EXPECT_EQ(state.memory.slots[kAnswerSlot].value, 5);
}

TEST_F(Evaluation, UnitsModeUsesCurrencyPrecisionAndFillsSlotEleven) {
  state.unitsMode = 1;
  Press("2 / 3 =");
  EXPECT_EQ(Result(), u"0.67");
  // The slot keeps the unrounded quotient; rounding to 0.67 affects the displayed text alone.
  EXPECT_EQ(state.memory.slots[kUnitsSlot].value, 2.0 / 3.0);
  EXPECT_EQ(state.format.workingPrecision, state.format.currencyPrecision);
}

TEST_F(Evaluation, MemoriesEnterCutTo15Digits) {
  state.memory.slots[4].value = 1.0 / 3.0;
  InsertToken(state, u":A", u"4");
  Press("* 3 =");
  // Shows that the cut really happens: the uncut 1.0 / 3.0 times 3 rounds to exactly 1, whereas
  // fifteen threes times 3 stay just below it.
  EXPECT_EQ(state.engine.result.value, 0.333333333333333 * 3);
}

TEST_F(Evaluation, NotANumberShowsZeroWithOverflowBox) {
  Press(Keys("asin( 2 ) ="));  // asin 2
  // The arcsine of 2 is not a number. The text falls back to 0 and the user is told by a box,
  // which the fixture records.
  EXPECT_EQ(Result(), u"0");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], u"Overflow!");
}

TEST_F(Evaluation, HugeValuesFitTheResultText) {
  Press(Keys("10^x 3 0 0 ="));
  EXPECT_EQ(state.errorCode, 0);
  EXPECT_LT(Result().size(), static_cast<std::size_t>(kLineChars));
  EXPECT_FALSE(Result().empty());
  ClearAll(state);
  // 1000! is beyond the range of a double. Infinity is shown as some text without a box, unlike
  // the not-a-number case above.
  Press(Keys("1 0 0 0 x! ="));  // infinity
  EXPECT_FALSE(Result().empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Evaluation, ResultRecordAfterEachFeed) {
  Press("3 + 4 =");
  EXPECT_EQ(state.engine.result.value, 7);
  EXPECT_EQ(state.engine.result.numberType, kRealNumber);
  EXPECT_EQ(state.engine.result.operatorCode, 0);
  EXPECT_EQ(state.engine.currentLevel, 0);
}

}  // namespace
}  // namespace abacine
