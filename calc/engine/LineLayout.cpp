// Token display texts and the right-to-left layout of a token line.
#include "calc/engine/LineLayout.h"

#include <algorithm>

#include "calc/engine/ExpressionLine.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

using Tokens = std::vector<std::u16string_view>;

// Whether an operand at `index` is an exponent: its nearest operator to the left raises.
bool IsExponent(const Tokens& tokens, int32_t index) {
  // Operands and malformed operators give -1 and are skipped, so the first valid operator decides.
  // In 2 ^ 1 0 + 3 both 1 and 0 reach the power and are raised, while 3 meets the plus first.
  for (int32_t i = index - 1; i >= 0; --i) {
    int32_t code = OperatorOf(tokens[i]);
    if (code < 0) continue;
    return code == op::kRootIndex || code == op::kPower || code == op::kTenPower || code == op::kExpPower;
  }
  return false;
}

TokenDisplay OperandDisplay(const Tokens& tokens, int32_t index, bool decimalComma) {
  std::u16string_view token = tokens[index];
  TokenDisplay d{{}, IsExponent(tokens, index) ? FontSize::Half : FontSize::Full, {}};
  if (KindOf(token) == TokenKind::Memory) {
    int32_t n = MemoryOf(token);
    d.text = n == kAnswerSlot ? u"Ans" : u"m" + std::u16string(TokenArgument(token));
    return d;
  }
  d.text = TokenArgument(token);
  // Only the display copy changes; the token in the line keeps its point.
  if (decimalComma) std::replace(d.text.begin(), d.text.end(), u'.', u',');
  return d;
}

int32_t Measure(const TextMeasure& measure, std::u16string_view text, FontSize size) {
  // Without a width callback all texts measure 0, so the boxes collapse but still exist for each
  // token.
  return text.empty() || measure.width == nullptr ? 0 : measure.width(measure.context, text, size);
}

// Display text and size of tokens[index]; empty for an index or code outside the table.
TokenDisplay DisplayOf(const Tokens& tokens, int32_t index, bool decimalComma) {
  if (index < 0 || index >= static_cast<int32_t>(tokens.size())) return {};
  if (KindOf(tokens[index]) != TokenKind::Operator) return OperandDisplay(tokens, index, decimalComma);
  const OperatorInfo* info = FindOperator(OperatorOf(tokens[index]));
  // An unknown code still gets a box, of zero width, so token indexes and cursor slots stay in
  // step.
  if (info == nullptr) return {};
  TokenDisplay d{std::u16string(info->text), info->raised ? FontSize::Half : FontSize::Full, {}};
  if (info->raisedCaret) d.raised = u"^";
  return d;
}

LineRect Clip(LineRect box, LineRect rect) {
  // Only the sides are cut. A box from -30 to -10 in a rectangle from 0 to 200 becomes 0 to 0, an
  // empty strip at the left edge.
  box.left = std::clamp(box.left, rect.left, rect.right);
  box.right = std::clamp(box.right, rect.left, rect.right);
  return box;
}

// Lays out tokens [0, last] from rect.right leftwards.
LineLayout LayOut(std::u16string_view line, int32_t last, LineRect rect, const TextMeasure& measure,
                  bool decimalComma) {
  LineLayout layout{{}, rect.right};
  Tokens tokens = SplitTokens(line);
  int32_t x = rect.right;
  // Does not stop at rect.left, so leftX can lie outside the rectangle and show how far the line
  // overflows. With last at -1 there are no boxes and leftX stays rect.right.
  for (int32_t i = last; i >= 0; --i) {
    TokenBox t{i, {}, {}, DisplayOf(tokens, i, decimalComma), 0};
    t.textWidth = Measure(measure, t.display.text, t.display.size);
    // A raised text keeps the caret's width clear after it, so the caret never covers it.
    const int32_t raised =
        t.display.raised.empty() ? 0 : Measure(measure, t.display.raised, FontSize::Half) + kCaretWidth;
    int32_t width = t.textWidth + raised;
    // With rect.right 200 and widths 10 and 8, the last token spans 190 to 200 and the one before
    // it 182 to 190.
    t.box = {x - width, rect.top, x, rect.bottom};
    t.clipped = Clip(t.box, rect);
    x -= width;
    layout.boxes.push_back(std::move(t));
  }
  layout.leftX = x;
  return layout;
}

// Cursor slot (tokens right of it) under the pen point, or -1 for none.
int32_t CursorFromPen(const LineLayout& layout, int32_t tokenCount, int32_t penX, int32_t penY) {
  for (std::size_t n = 0; n < layout.boxes.size(); ++n) {
    const TokenBox& t = layout.boxes[n];
    // All boxes share one top and bottom, so the first one settles a pen above or below the line.
    if (penY <= t.box.top || penY >= t.box.bottom) return -1;
    // The nearer side of a token wins: in a last token from 190 to 200 the middle is 195, so pen x
    // 197 gives slot 0 and 192 gives slot 1.
    int32_t middle = t.box.left + (t.box.right - t.box.left) / 2;
    int32_t after = tokenCount - 1 - t.tokenIndex;  // tokens right of this one
    // Right of the text means the line's end only when the last token is laid out; in a scrolled
    // line that space selects nothing.
    if (n == 0 && t.tokenIndex == tokenCount - 1 && penX >= t.box.right) return 0;
    if (penX > middle && penX < t.box.right) return after;
    if (penX > t.box.left && penX < middle) return after + 1;
  }
  return -1;
}

// The x of cursor slot `slot`, or -1 when that slot is not laid out.
int32_t SlotX(const LineLayout& layout, int32_t tokenCount, int32_t slot) {
  for (const TokenBox& t : layout.boxes) {
    int32_t after = tokenCount - 1 - t.tokenIndex;
    // A slot is the right edge of the token before it. The leftmost slot has no such token and
    // takes the left edge of token 0: with three tokens, slot 3.
    if (after == slot) return t.box.right;
    if (after + 1 == slot && t.tokenIndex == 0) return t.box.left;
  }
  return -1;
}

}  // namespace

TokenDisplay TokenDisplayText(std::u16string_view line, int32_t index, bool decimalComma) {
  return DisplayOf(SplitTokens(line), index, decimalComma);
}

LineLayout LayoutInputLine(EngineState& state, LineRect rect, const TextMeasure& measure) {
  LineState& line = state.line;
  // Must come first, because the last visible token and every slot below are computed from
  // tokenCount.
  RecountLine(state);
  std::u16string_view text = BufferText(line.expressionLine);
  // With 10 tokens and 3 scrolled out at the end, layout starts at token 6.
  int32_t last = line.tokenCount - 1 - std::max(line.firstVisibleToken, 0);
  LineLayout layout = LayOut(text, last, rect, measure, state.format.decimalComma != 0);
  int32_t slot = CursorFromPen(layout, line.tokenCount, line.penX, line.penY);
  // A pen that hits no slot leaves the cursor where it was.
  if (slot >= 0) line.cursorFromEnd = slot;
  int32_t cursorX = SlotX(layout, line.tokenCount, line.cursorFromEnd);
  // An empty line has no boxes for SlotX to search, so its caret is put at the right end here.
  if (line.tokenCount == 0 && line.cursorFromEnd == 0) cursorX = rect.right;
  // A negative x, whether not laid out or left of 0, gives an all-zero caret rectangle.
  line.caretLeft = cursorX < 0 ? 0 : cursorX - kCaretWidth;
  line.caretRight = cursorX < 0 ? 0 : cursorX;
  line.caretTop = cursorX < 0 ? 0 : rect.top;
  line.caretBottom = cursorX < 0 ? 0 : rect.bottom;
  line.selectionAnchorX = SlotX(layout, line.tokenCount, line.selectionAnchor);
  line.lineLeftX = layout.leftX;
  // With rect.right 200, a leftX above 184 ends the scrolling. The boxes are already placed, so
  // this shows from the next layout on.
  if (layout.leftX > rect.right - kScrollResetMargin) line.firstVisibleToken = 0;
  return layout;
}

LineLayout LayoutHistoryLine(std::u16string_view text, LineRect rect, const TextMeasure& measure, bool decimalComma) {
  // An empty entry counts 0 tokens, passes -1 and yields no boxes.
  return LayOut(text, CountTokens(text) - 1, rect, measure, decimalComma);
}

}  // namespace abacine
