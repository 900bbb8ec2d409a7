// Insertion and deletion of whole tokens at the cursor of the input line.
#include "calc/engine/LineEditing.h"

#include <algorithm>
#include <string>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/PrecedenceEngine.h"

namespace abacine {
namespace {

// Edits the input line in whole tokens, with the cursor held as a number of tokens from the line's
// end. Insertions and backspaces go through InsertToken, which recounts the line, finds the
// cursor's offset, changes the text and refreshes again. Because the cursor counts from the end,
// it needs no update when tokens to its left come or go. Deleting a selection and the delete and
// clear keys first save the line to previousLine, which SwapWithPreviousLine brings back.
std::u16string_view Line(const EngineState& state) {
  return BufferText(state.line.expressionLine);
}

// Tokens left of the cursor: TokenCount - CursorFromEnd, kept within the line.
int32_t TokensLeftOfCursor(const EngineState& state) {
  int32_t k = state.line.tokenCount - state.line.cursorFromEnd;
  // The cursor distance can exceed the token count after a shorter line was swapped in or picked
  // from the history.
  return std::clamp(k, 0, state.line.tokenCount);
}

// The line with `insert` in place of [from, to); false when it would not fit.
bool ReplaceRange(EngineState& state, std::size_t from, std::size_t to, std::u16string_view insert) {
  std::u16string_view line = Line(state);
  // The new text is built in a string of its own, because line is a view of the buffer that is
  // overwritten below.
  std::u16string text(line.substr(0, from));
  text += insert;
  text += line.substr(to);
  if (text.size() >= static_cast<std::size_t>(kLineChars)) return false;
  CopyToBuffer(state.line.expressionLine, text);
  return true;
}

}  // namespace

void RecountLine(EngineState& state) {
  std::u16string_view line = Line(state);
  state.line.tokenCount = CountTokens(line);
  // Only the total counts, not the order: two opening and one closing bracket leave one "(" in the
  // indicator, a surplus of closing ones shows as ")", and equal numbers leave it empty.
  int32_t balance = 0;
  for (std::u16string_view token : SplitTokens(line)) {
    int32_t code = OperatorOf(token);
    if (code == op::kOpen) ++balance;
    if (code == op::kClose) --balance;
  }
  std::u16string indicator(static_cast<std::size_t>(balance < 0 ? -balance : balance), balance < 0 ? u')' : u'(');
  CopyToBuffer(state.line.bracketIndicator, indicator);
}

void RefreshLine(EngineState& state) {
  RecountLine(state);
  if (state.callbacks.redrawLine) state.callbacks.redrawLine(state.callbacks.context);
}

int32_t InsertToken(EngineState& state, std::u16string_view kind, std::u16string_view argument) {
  bool back = kind == u"Back";
  // Backspace is exempt from the limit, so a line that is too long can still be shortened.
  if (!back && Line(state).size() > static_cast<std::size_t>(kInsertTokenLimit)) {
    ShowEngineMessage(state, u"Stack Overflow.");
    state.errorCode = kErrorInputTooLong;
    return kErrorInputTooLong;
  }
  // The recount has to come first, because the cursor position is derived from tokenCount.
  RefreshLine(state);
  int32_t k = TokensLeftOfCursor(state);
  std::size_t p = TokenStart(Line(state), k);
  if (back) {
    if (k == 0) return 0;
    // With the cursor at the end of ":D1:O1:D2", k is 3 and p is 9, so the range 6 to 9 is
    // removed.
    ReplaceRange(state, TokenStart(Line(state), k - 1), p, u"");
  } else if (kind == u":O" || kind == u":A" || kind == u":D") {
    std::u16string token(kind);
    token += argument;
    if (!ReplaceRange(state, p, p, token)) {
      state.errorCode = kErrorInputTooLong;
      return kErrorInputTooLong;
    }
  }
  RefreshLine(state);
  return 1;
}

int32_t InsertOperatorToken(EngineState& state, int32_t code) {
  return InsertToken(state, u":O", DecimalText(code));
}

int32_t InsertKeyText(EngineState& state, std::u16string_view text) {
  // A line of 245 characters passes here and is refused by InsertToken with a message; from 250
  // on, only the error code is set.
  if (Line(state).size() >= static_cast<std::size_t>(kKeyLineLimit)) {
    state.errorCode = kErrorInputTooLong;
    return kErrorInputTooLong;
  }
  if (text == u"(") return InsertOperatorToken(state, op::kOpen);
  if (text == u")") return InsertOperatorToken(state, op::kClose);
  if (text.empty()) return 0;
  char16_t first = text[0];
  // Only the first character is tested, and the whole text then becomes the argument of one token.
  bool numberKey = (first >= u'0' && first <= u'9') || first == u'.' || first == u',' || first == u'p';
  return numberKey ? InsertToken(state, u":D", text) : 0;
}

int32_t InsertOperator(EngineState& state, int32_t code) {
  if (Line(state).size() > static_cast<std::size_t>(kKeyLineLimit)) {
    state.errorCode = kErrorInputTooLong;
    return kErrorInputTooLong;
  }
  int32_t status = InsertOperatorToken(state, code);
  if (status != 1) return status;
  // The function and its opening bracket are separate insertions, so the bracket can be refused
  // with the function already in the line.
  if (IsBracketedFunction(code)) return InsertOperatorToken(state, op::kOpen);
  state.resultText[0] = u'\0';
  return 0;
}

int32_t Backspace(EngineState& state) {
  return InsertToken(state, u"Back", u"");
}

void DeleteTokenRange(EngineState& state, int32_t count) {
  CopyToBuffer(state.line.previousLine, Line(state));
  // Backspace works leftwards, so the cursor first moves to the right end of the selection. With
  // the cursor 4 and the anchor 1 token from the end, it goes to 1 and three tokens are removed.
  state.line.cursorFromEnd = std::min(state.line.cursorFromEnd, state.line.selectionAnchor);
  state.line.selectionActive = 0;
  state.resultText[0] = u'\0';
  for (int32_t i = 0; i < count; ++i) Backspace(state);
}

bool DeleteSelection(EngineState& state) {
  if (!state.line.selectionActive) return false;
  // The count has to be taken before the call, which moves the cursor. It is negative when the
  // cursor is the right end.
  int32_t count = state.line.cursorFromEnd - state.line.selectionAnchor;
  DeleteTokenRange(state, count < 0 ? -count : count);
  return true;
}

// The Left Delete and Clear keys save a non-empty line and empty the result first.
static void SaveLineForUndo(EngineState& state) {
  // An empty line is not saved, so pressing Clear twice keeps the earlier line available for the
  // swap.
  if (!Line(state).empty()) CopyToBuffer(state.line.previousLine, Line(state));
  state.resultText[0] = u'\0';
}

int32_t LeftDeleteKey(EngineState& state) {
  if (DeleteSelection(state)) return 1;
  SaveLineForUndo(state);
  return Backspace(state);
}

void ClearKey(EngineState& state) {
  // With a selection present only the selected tokens go, and the rest of the line stays.
  if (DeleteSelection(state)) return;
  SaveLineForUndo(state);
  ClearAll(state);
}

void ClearAll(EngineState& state) {
  state.line.cursorFromEnd = 0;
  state.line.tokenCount = 0;
  state.line.selectionActive = 0;
  state.line.penX = 0;
  state.line.penY = 0;
  state.resultText[0] = u'\0';
  state.line.expressionLine[0] = u'\0';
  ResetPrecedenceEngine(state);
  state.engine.result = ClearedValueRecord();
  state.engine.result.component = 1;
  // Comes last so that the bracket indicator is rebuilt from the emptied line before the redraw.
  RefreshLine(state);
}

void SwapWithPreviousLine(EngineState& state) {
  if (state.line.previousLine[0] != u'\0') {
    // A copy is needed, since the view returned by Line would show the new text after the next
    // statement.
    std::u16string saved(Line(state));
    CopyToBuffer(state.line.expressionLine, BufferText(state.line.previousLine));
    CopyToBuffer(state.line.previousLine, saved);
  }
  RefreshLine(state);
}

int32_t RecallAnswer(EngineState& state) {
  // The token refers to the answer's memory slot and does not hold its value.
  return InsertToken(state, u":A", DecimalText(kAnswerSlot));
}

int32_t InsertPi(EngineState& state) {
  // The argument must stay exactly "pi", as IsPi compares the whole token with ":Dpi".
  return InsertToken(state, u":D", u"pi");
}

// Inserts ":O<code>" for each code in turn; stops at the first refusal.
static int32_t InsertOperatorTokens(EngineState& state, std::initializer_list<int32_t> codes) {
  int32_t status = 1;
  for (int32_t code : codes) {
    status = InsertOperatorToken(state, code);
    // Tokens inserted before a refusal stay in the line.
    if (status != 1) break;
  }
  return status;
}

int32_t InsertDegreeMarks(EngineState& state) {
  return InsertOperatorTokens(state, {op::kDegree, op::kMinute, op::kSecond});
}

int32_t InsertFractionTemplate(EngineState& state) {
  // The cursor ends up to the right of the closing bracket, since its distance from the line's end
  // does not change.
  return InsertOperatorTokens(state, {op::kFraction, op::kOpen, op::kComma, op::kDivide, op::kClose});
}

void PickHistoryEntry(EngineState& state, std::u16string_view text) {
  std::u16string_view fitting = text.substr(0, static_cast<std::size_t>(kLineChars - 1));
  // When the next character is ':', the cut already falls between two tokens. Otherwise the last
  // token is incomplete and is dropped: if only 5 characters fitted, ":D12:O1" would be cut to
  // ":D12:" and then to ":D12".
  if (fitting.size() < text.size() && text[fitting.size()] != u':') {
    // Cut at the last whole token.
    std::size_t cut = fitting.rfind(u':');
    fitting = fitting.substr(0, cut == std::u16string_view::npos ? 0 : cut);
  }
  CopyToBuffer(state.line.expressionLine, fitting);
  RefreshLine(state);
}

}  // namespace abacine
