// Random key sequences keep the line's invariants and never overrun a buffer
// (the native run has the address sanitizer on).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calc/engine/ExpressionLine.h"
#include "calc/engine/LineLayout.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

using RandomKeys = testing::EngineFixture;

// Presses 100 runs of 120 random keys and checks the line, the result text and the bracket level
// after each key, then lays the line out once per run. Width stands in for a real font by giving
// each character 7 units, so the layout needs no drawing surface. The first failed assertion ends
// the whole test, so later checks in a step rely on the earlier ones having held.
int32_t Width(void*, std::u16string_view text, FontSize) {
  return static_cast<int32_t>(text.size()) * 7;
}

// Looks at no more than kLineChars characters, so a buffer without a terminator gives false
// instead of an endless search.
bool Terminated(const char16_t* buffer) {
  for (int i = 0; i < kLineChars; ++i) {
    if (buffer[i] == 0) return true;
  }
  return false;
}

TEST_F(RandomKeys, InvariantsHoldAfterEveryKey) {
  static const char* const kKeys[] = {
      "0",     "1",     "2",     "3",      "5",        "9",        ".",        "(",     ")",     "+",
      "-",     "*",     "/",     "=",      "pi",       "ans",      "dms",      "frac",  "back",  "op:7",
      "op:8",  "op:9",  "op:10", "op:12",  "op:13",    "op:15",    "op:16",    "op:18", "op:19", "op:24",
      "op:27", "op:34", "op:35", "op:200", "cursor:0", "cursor:1", "cursor:3",
  };
  // The fixed seed repeats the same key sequence on each run of the test, so a failure can be
  // reproduced.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  for (int run = 0; run < 100; ++run) {
    // The framework calls SetUp once for the whole test; calling it again here sets the fixture up
    // anew for each run.
    SetUp();
    // Cycles through the angle unit values 0, 1 and 2.
    state.angleUnit = static_cast<int32_t>(run % 3);
    for (int step = 0; step < 120; ++step) {
      std::string key = kKeys[pick(random)];
      Press(key);
      ASSERT_TRUE(Terminated(state.line.expressionLine));
      ASSERT_TRUE(Terminated(state.resultText));
      ASSERT_LE(Line().size(), 255u);
      // The stored count must agree with a fresh count of the line's text; the key is printed to
      // show which press broke it.
      ASSERT_EQ(state.line.tokenCount, CountTokens(Line())) << key;
      ASSERT_GE(state.engine.currentLevel, 0);
      ASSERT_LT(state.engine.currentLevel, kBracketLevels);
      for (std::u16string_view token : SplitTokens(Line())) ASSERT_NE(KindOf(token), TokenKind::Other);
    }
    LayoutInputLine(state, {0, 0, 240, 24}, {nullptr, Width});
    ASSERT_GE(state.line.cursorFromEnd, 0);
  }
}

}  // namespace
}  // namespace abacine
