// Token insertion, deletion, clearing and swapping on the input line.
#include <gtest/gtest.h>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

using LineEditing = testing::EngineFixture;

// A row gives the keys for Press and the complete token text expected afterwards, so it checks the
// place of an insertion as well as the token.
struct KeysCase {
  const char* keys;
  const char16_t* line;
};

TEST_F(LineEditing, KeysBuildTokensAtTheCursor) {
  const KeysCase cases[] = {
      {"1 2 + 3", u":D1:D2:O1:D3"},
      {"1 + 3 cursor:1 2", u":D1:O1:D2:D3"},
      {"1 + 3 cursor:1 2 back", u":D1:O1:D3"},
      {"1 + 3 cursor:3 back", u":D1:O1:D3"},   // nothing left of the cursor
      {"1 + 3 cursor:9 5", u":D5:D1:O1:D3"},   // beyond the start: at the start
      {"1 + 3 cursor:-2 5", u":D1:O1:D3:D5"},  // negative: at the end
      {"op:24", u":O24:O36"},
      {"op:17 op:16", u":O17:O36:O16:O36"},
      {"dms", u":O87:O88:O89"},
      {"frac", u":O90:O36:O41:O4:O37"},
      {"( pi ans )", u":O36:Dpi:A10:O37"},
      {"op:200", u":O200"},
  };
  for (const KeysCase& c : cases) {
    // SetUp runs again because a row's expected text holds the tokens of that row alone.
    SetUp();
    Press(c.keys);
    EXPECT_EQ(Line(), c.line) << c.keys;
    // The stored count has to agree with a fresh count of the text, since cursor positions are
    // measured in tokens from the end.
    EXPECT_EQ(state.line.tokenCount, CountTokens(c.line)) << c.keys;
  }
}

// The sine adds two tokens, ":O24:O36", and returns 1, while the plus returns 0 although it is
// inserted too. For key texts 0 means that nothing was inserted, as with "x".
TEST_F(LineEditing, ReturnCodesOfTheInsertions) {
  EXPECT_EQ(InsertOperator(state, op::kSin), 1);  // prefix function with its bracket
  EXPECT_EQ(InsertOperator(state, op::kAdd), 0);
  EXPECT_EQ(InsertKeyText(state, u"5"), 1);
  EXPECT_EQ(InsertKeyText(state, u"x"), 0);
  EXPECT_EQ(Backspace(state), 1);
  // With as many tokens after the cursor as the line has, the cursor stands at the start and
  // Backspace finds nothing to remove.
  state.line.cursorFromEnd = state.line.tokenCount;
  EXPECT_EQ(Backspace(state), 0);
  EXPECT_EQ(Line(), u":O24:O36:O1");
}

TEST_F(LineEditing, OperatorEmptiesResultButPrefixFunctionKeepsIt) {
  Press("2 =");
  ASSERT_EQ(Result(), u"2");
  InsertOperator(state, op::kSin);
  EXPECT_EQ(Result(), u"2");
  InsertOperator(state, op::kAdd);
  EXPECT_EQ(Result(), u"");
}

// Fills the line with ":D1" tokens up to `length` characters (a multiple of 3).
static void FillLine(EngineState& state, int length) {
  // A length that is no multiple of 3 would be rounded up: 241 would give 81 tokens, 243
  // characters.
  std::u16string line;
  while (static_cast<int>(line.size()) < length) line += u":D1";
  CopyToBuffer(state.line.expressionLine, line);
  // The text was written past the insertion functions, so the line has to be refreshed before they
  // work on it.
  RefreshLine(state);
}

// The length before the insertion decides: 240 still takes ":D2" and becomes 243, and from there
// three different insertions are refused. Each refusal returns the error code, shows its own box
// and leaves the text as it was.
TEST_F(LineEditing, LineOf240AcceptsOneMoreTokenAnd241RefusesWithMessage) {
  FillLine(state, 240);
  EXPECT_EQ(InsertKeyText(state, u"2"), 1);
  EXPECT_EQ(Line().size(), 243u);
  EXPECT_TRUE(boxes.empty());

  std::u16string before(Line());
  EXPECT_EQ(InsertKeyText(state, u"3"), kErrorInputTooLong);
  EXPECT_EQ(InsertOperator(state, op::kAdd), kErrorInputTooLong);
  EXPECT_EQ(InsertToken(state, u":A", u"3"), kErrorInputTooLong);
  EXPECT_EQ(Line(), before);
  EXPECT_EQ(state.errorCode, kErrorInputTooLong);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], u"Stack Overflow.");
  EXPECT_EQ(captions[0], u"Error");

  EXPECT_EQ(Backspace(state), 1);  // "Back" still works
  EXPECT_EQ(Line().size(), 240u);
}

// At 252 characters the two key functions refuse silently, so this check has to come before the
// one that shows the message at 243.
TEST_F(LineEditing, KeyLimitsRefuseWithoutMessage) {
  FillLine(state, 252);
  EXPECT_EQ(InsertKeyText(state, u"1"), kErrorInputTooLong);
  EXPECT_EQ(InsertOperator(state, op::kAdd), kErrorInputTooLong);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Line().size(), 252u);
}

TEST_F(LineEditing, LongArgumentsNeverOverrunTheLine) {
  FillLine(state, 240);
  // The argument's own length counts as well: 240 characters would accept a short token, but not
  // one of 102.
  std::u16string big(100, u'9');
  EXPECT_EQ(InsertToken(state, u":D", big), kErrorInputTooLong);
  EXPECT_EQ(Line().size(), 240u);
  PickHistoryEntry(state, std::u16string(200, u'7') + u":D12345678901234567890123456789012345678901234567890123456789");
  EXPECT_LT(Line().size(), static_cast<std::size_t>(kLineChars));
  EXPECT_EQ(Line().find(u':'), std::u16string_view::npos);  // cut before the partial token
}

// The first swap finds no saved line and must leave the input alone, or the user's text would
// vanish. ClearKey then saves ":D1:O1:D2", and the second swap exchanges it with ":O36:D9". Token
// count and bracket indicator follow the line that came back.
TEST_F(LineEditing, SwapExchangesOnlyWithANonEmptySavedLine) {
  Press("1 + 2");
  SwapWithPreviousLine(state);
  EXPECT_EQ(Line(), u":D1:O1:D2");
  EXPECT_EQ(BufferText(state.line.previousLine), u"");

  ClearKey(state);
  EXPECT_EQ(Line(), u"");
  Press("( 9");
  SwapWithPreviousLine(state);
  EXPECT_EQ(Line(), u":D1:O1:D2");
  EXPECT_EQ(BufferText(state.line.previousLine), u":O36:D9");
  EXPECT_EQ(state.line.tokenCount, 3);
  EXPECT_EQ(Brackets(), u"");
}

// Both keys save the line as it was before the deletion, and LeftDeleteKey also empties the result
// text. ClearKey goes further: it resets error code, cursor, token count and the result's
// component.
TEST_F(LineEditing, ClearKeyAndLeftDeleteSaveTheLine) {
  Press("4 + 5 =");
  EXPECT_EQ(LeftDeleteKey(state), 1);
  EXPECT_EQ(Line(), u":D4:O1");
  EXPECT_EQ(BufferText(state.line.previousLine), u":D4:O1:D5");
  EXPECT_EQ(Result(), u"");

  state.errorCode = kErrorInputTooLong;
  state.line.cursorFromEnd = 1;
  ClearKey(state);
  EXPECT_EQ(Line(), u"");
  EXPECT_EQ(BufferText(state.line.previousLine), u":D4:O1");
  EXPECT_EQ(state.errorCode, 0);
  EXPECT_EQ(state.line.cursorFromEnd, 0);
  EXPECT_EQ(state.line.tokenCount, 0);
  EXPECT_EQ(state.engine.result.component, 1);

  ClearKey(state);  // an empty line does not overwrite the saved one
  EXPECT_EQ(BufferText(state.line.previousLine), u":D4:O1");
}

// Cursor 4 and anchor 1 both count from the end, so of five tokens the indices 1 to 3 go. The
// cursor ends at 1, the smaller of the two, and the second call finds no selection left.
TEST_F(LineEditing, DeleteTokenRangeRemovesTheSelection) {
  Press("1 + 2 * 3");  // five tokens
  state.line.selectionActive = 1;
  state.line.selectionAnchor = 1;  // selection: "+ 2 *" (cursor 4, anchor 1)
  state.line.cursorFromEnd = 4;
  EXPECT_TRUE(DeleteSelection(state));
  EXPECT_EQ(Line(), u":D1:D3");
  EXPECT_EQ(BufferText(state.line.previousLine), u":D1:O1:D2:O3:D3");
  EXPECT_EQ(state.line.cursorFromEnd, 1);
  EXPECT_FALSE(DeleteSelection(state));
}

// Two open brackets show as "((". Three closing ones bring the balance to minus one, shown as ")",
// and removing one of them balances the line.
TEST_F(LineEditing, BracketIndicatorFollowsTheBalance) {
  Press("( ( 1");
  EXPECT_EQ(Brackets(), u"((");
  Press(") ) )");
  EXPECT_EQ(Brackets(), u")");
  Press("back");
  EXPECT_EQ(Brackets(), u"");
}

TEST_F(LineEditing, PickHistoryEntryKeepsCursorAndScroll) {
  Press("1 2");
  state.line.cursorFromEnd = 1;
  state.line.firstVisibleToken = 2;
  PickHistoryEntry(state, u":D3:O1:D4");
  EXPECT_EQ(Line(), u":D3:O1:D4");
  EXPECT_EQ(state.line.tokenCount, 3);
  EXPECT_EQ(state.line.cursorFromEnd, 1);
  EXPECT_EQ(state.line.firstVisibleToken, 2);
}

}  // namespace
}  // namespace abacine
