// The precedence engine fed directly: limits and their error codes.
#include <gtest/gtest.h>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/PrecedenceEngine.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

using Precedence = testing::EngineFixture;

// Feeds operators and operands straight into the precedence engine and checks both the returned
// error code and the levels and slots it leaves behind. FeedOperator takes the operand by pointer,
// and null stands for an operator with no number in front of it, such as an opening bracket.
// ResetPrecedenceEngine gives each scenario a known start, since the engine state carries over
// from one call to the next.
TEST_F(Precedence, TenthLevelAndUnmatchedCloseAreErrors) {
  ResetPrecedenceEngine(state);
  // Level 0 is in use without a bracket, so kBracketLevels - 1 opening brackets reach the last
  // level and the next one must fail.
  for (int i = 1; i < kBracketLevels; ++i) ASSERT_EQ(FeedOperator(state, op::kOpen, nullptr), 0) << i;
  EXPECT_EQ(state.engine.currentLevel, kBracketLevels - 1);
  EXPECT_EQ(FeedOperator(state, op::kOpen, nullptr), kErrorBracketOver);

  // Back at level 0 no bracket is open, so the close below has nothing to match even though it
  // brings an operand.
  ResetPrecedenceEngine(state);
  double one = 1;
  EXPECT_EQ(FeedOperator(state, op::kClose, &one), kErrorBracketUnder);
}

TEST_F(Precedence, PendingOperandsStayWithinThreePerLevel) {
  ResetPrecedenceEngine(state);
  const double values[] = {1, 2, 3};
  const int32_t ops[] = {op::kAdd, op::kMultiply, op::kPower};
  // Each operator binds tighter than the one before it, so nothing can be reduced yet: 1 +, 2 *
  // and 3 ^ fill slots 0 to 2.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(FeedOperator(state, ops[i], &values[i]), 0);
  EXPECT_EQ(state.engine.levels[0].count, kMaxPending);
  EXPECT_EQ(state.engine.levels[0].slots[0].entryState, kEntryTyped);
  EXPECT_EQ(state.engine.levels[0].slots[2].operatorCode, op::kPower);
  double four = 4;
  EXPECT_EQ(FeedOperator(state, op::kAdd, &four), 0);  // reduces everything: 1 + 2 * 3^4
  // 3^4 is 81, times 2 is 162, plus 1 is 163; that single value now waits in slot 0.
  EXPECT_EQ(state.engine.levels[0].count, 1);
  EXPECT_DOUBLE_EQ(state.engine.levels[0].slots[0].value, 163);
  EXPECT_EQ(state.engine.result.operatorCode, 0);
  EXPECT_DOUBLE_EQ(state.engine.result.value, 163);
}

TEST_F(Precedence, ResetClearsLevelsAndError) {
  double two = 2;
  FeedOperator(state, op::kOpen, nullptr);
  FeedOperator(state, op::kAdd, &two);
  state.errorCode = kErrorDivideZero;
  ResetPrecedenceEngine(state);
  EXPECT_EQ(state.engine.currentLevel, 0);
  // Level 1 held the operand 2 from inside the bracket, so this shows that the reset reaches
  // levels above the first.
  EXPECT_EQ(state.engine.levels[1].count, 0);
  EXPECT_EQ(state.engine.levels[1].slots[0].numberType, kRealNumber);
  EXPECT_EQ(state.engine.entryState, kEntryCarried);
  EXPECT_EQ(state.errorCode, 0);
}

}  // namespace
}  // namespace abacine
