// Layout of the token line: display texts, boxes, raised tokens, caret and scrolling.
#include <gtest/gtest.h>

#include "calc/engine/LineLayout.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

// Every character 10 pixels wide in the full-size font, 5 in the half-size one.
int32_t FixedWidth(void*, std::u16string_view text, FontSize size) {
  return static_cast<int32_t>(text.size()) * (size == FontSize::Full ? 10 : 5);
}

constexpr TextMeasure kMeasure{nullptr, FixedWidth};
// 200 pixels wide. Lines are laid out from the right edge, so the expected positions below count
// back from 220.
constexpr LineRect kRect{20, 100, 220, 124};

class LineLayoutTest : public testing::EngineFixture {
 protected:
  // Replaces just the text of the line. Cursor, pen, anchor and scroll position stay as the test
  // set them, and the layout writes its results back into state.line.
  LineLayout Lay(const char16_t* line) {
    CopyToBuffer(state.line.expressionLine, line);
    return LayoutInputLine(state, kRect, kMeasure);
  }
};

TEST(TokenDisplayText, TextsAndSizes) {
  struct Case {
    const char16_t* line;
    int32_t index;
    bool comma;
    const char16_t* text;
    FontSize size;
    const char16_t* raised;
  };
  // The index counts tokens, not characters. In :D2:O15:D3:O1:D4 index 4 is :D4: the "+" before it
  // ends the exponent, so it is full size again, while the 3 in :D2:O12:D3 is still half size. The
  // comma flag changes the displayed point, not the token.
  const Case cases[] = {
      {u":D1:O1:D2", 1, false, u"+", FontSize::Full, u""},
      {u":D1:O13", 1, false, u"^2", FontSize::Half, u""},
      {u":O18:D2", 0, false, u"10", FontSize::Full, u"^"},
      {u":O19:D2", 0, false, u"e", FontSize::Full, u"^"},
      {u":O18:D2", 1, false, u"2", FontSize::Half, u""},
      {u":D2:O12:D3", 2, false, u"3", FontSize::Half, u""},
      {u":D2:O15:D3:O1:D4", 4, false, u"4", FontSize::Full, u""},
      {u":D2:O15:A3:D1", 3, false, u"1", FontSize::Half, u""},  // memory between skipped
      {u":A10", 0, false, u"Ans", FontSize::Full, u""},
      {u":A3", 0, false, u"m3", FontSize::Full, u""},
      {u":D1.5", 0, true, u"1,5", FontSize::Full, u""},
      {u":D1.5", 0, false, u"1.5", FontSize::Full, u""},
      {u":Dpi", 0, false, u"pi", FontSize::Full, u""},
      {u":O87:O88:O89", 0, false, u"\u00B0", FontSize::Full, u""},
      {u":O200", 0, false, u"%f", FontSize::Half, u""},
      {u":O24", 0, false, u"sin", FontSize::Full, u""},
  };
  for (const Case& c : cases) {
    TokenDisplay d = TokenDisplayText(c.line, c.index, c.comma);
    std::u16string_view line(c.line);
    std::string name(line.begin(), line.end());
    EXPECT_EQ(d.text, c.text) << name << " " << c.index;
    EXPECT_EQ(d.size, c.size) << name << " " << c.index;
    EXPECT_EQ(d.raised, c.raised) << name << " " << c.index;
  }
}

TEST_F(LineLayoutTest, ExponentTokensAreRaisedAndBoxesRunFromTheRight) {
  LineLayout layout = Lay(u":D2:O15:D1:D0");
  ASSERT_EQ(layout.boxes.size(), 4u);
  // Each left edge is the one before minus the token's width: 220 - 5 = 215, then 210, 205, and
  // 205 - 10 = 195 for the full-size "2".
  const int32_t lefts[] = {215, 210, 205, 195};  // "0", "1", "^" half size, "2" full size
  for (int i = 0; i < 4; ++i) {
    // Boxes are stored from right to left, so box 0 belongs to the last token, number 3.
    EXPECT_EQ(layout.boxes[i].tokenIndex, 3 - i);
    EXPECT_EQ(layout.boxes[i].box.left, lefts[i]);
    EXPECT_EQ(layout.boxes[i].box.top, kRect.top);
    EXPECT_EQ(layout.boxes[i].box.bottom, kRect.bottom);
  }
  EXPECT_EQ(layout.boxes[2].display.size, FontSize::Half);
  EXPECT_EQ(layout.boxes[3].display.size, FontSize::Full);
  EXPECT_EQ(layout.leftX, 195);
  EXPECT_EQ(state.line.lineLeftX, 195);
}

// The raised "^" keeps the caret's width clear after it: a caret there covers no part of it.
TEST_F(LineLayoutTest, TenPowerTakesTextPlusRaisedCaret) {
  LineLayout layout = Lay(u":O18:D2");
  // The half-size "2" starts at 215. "10" takes 20 pixels and the raised half-size "^" takes 5,
  // which makes the 25; textWidth below covers the "10" alone.
  EXPECT_EQ(layout.boxes[1].box.left, 215 - 25 - kCaretWidth);
  EXPECT_EQ(layout.boxes[1].textWidth, 20);
}

TEST_F(LineLayoutTest, PenPointPlacesTheCursor) {
  struct Case {
    int32_t x, y;
    int32_t cursor;  // expected CursorFromEnd, starting from 9
  };
  // ":D1:O1:D2": "1" [190,200], "+" [200,210], "2" [210,220]
  const Case cases[] = {
      {216, 110, 0}, {212, 110, 1},  // right and left half of "2"
      {206, 110, 1}, {202, 110, 2},  // of "+"
      {192, 110, 3},                 // left half of the first token
      {220, 110, 0},                 // right of the last token: the end
      {205, 110, 9},                 // on a middle: no placement
      {150, 110, 9},                 // left of the line
      {216, 100, 9},                 // on the top edge
      {0, 0, 9},                     // the point after ClearAll
  };
  for (const Case& c : cases) {
    // A three-token line can place the cursor at 0 to 3, so a 9 that survives means the pen was
    // ignored. The pen has to be set before Lay, which reads it. Comparisons are strict: x 205,
    // the exact middle of "+", and y 100, the top edge, place nothing.
    state.line.cursorFromEnd = 9;
    state.line.penX = c.x;
    state.line.penY = c.y;
    Lay(u":D1:O1:D2");
    EXPECT_EQ(state.line.cursorFromEnd, c.cursor) << c.x << "," << c.y;
  }
}

TEST_F(LineLayoutTest, CursorStaysUnderThePenWhileTyping) {
  Lay(u":D1:O1:D2");
  state.line.penX = 206;  // right half of "+"
  state.line.penY = 110;
  LayoutInputLine(state, kRect, kMeasure);
  ASSERT_EQ(state.line.cursorFromEnd, 1);
  // With the cursor 1 from the end, the 5 goes in before the 2. The line grows to the left, so the
  // new token takes [200,210], where "+" was.
  InsertKeyText(state, u"5");
  EXPECT_EQ(BufferText(state.line.expressionLine), u":D1:O1:D5:D2");
  // The pen at 206 is now over the right half of the "5", which again gives 1. The next key would
  // therefore follow the 5 as the user expects.
  LayoutInputLine(state, kRect, kMeasure);
  EXPECT_EQ(state.line.cursorFromEnd, 1);
}

TEST_F(LineLayoutTest, CaretAndAnchorSitAtTheirSlots) {
  state.line.cursorFromEnd = 1;
  state.line.selectionAnchor = 3;
  Lay(u":D1:O1:D2");
  // One token from the end is the slot at x 210, the left edge of "2". The caret lies just before
  // it, from 208 to 210. The anchor, three tokens from the end, is at 220 - 30 = 190.
  EXPECT_EQ(state.line.caretLeft, 208);
  EXPECT_EQ(state.line.caretRight, 210);
  EXPECT_EQ(state.line.caretTop, kRect.top);
  EXPECT_EQ(state.line.caretBottom, kRect.bottom);
  EXPECT_EQ(state.line.selectionAnchorX, 190);

  ClearAll(state);
  Lay(u"");
  EXPECT_EQ(state.line.caretRight, kRect.right);
}

TEST_F(LineLayoutTest, ScrolledLineStartsBeforeTheHiddenTokensAndClips) {
  std::u16string line;
  for (int i = 0; i < 30; ++i) line += u":D7";  // 300 pixels in a 200-pixel line
  state.line.firstVisibleToken = 2;
  LineLayout layout = Lay(line.c_str());
  // Tokens 29 and 28 are scrolled out on the right, so the layout begins with 27 and holds the 28
  // tokens from there back to 0.
  EXPECT_EQ(layout.boxes.front().tokenIndex, 27);
  EXPECT_EQ(layout.boxes.size(), 28u);
  EXPECT_EQ(state.line.firstVisibleToken, 2);
  // 28 boxes of 10 pixels end at 220 - 280 = -60. Boxes wholly outside the line are still
  // returned, with their clipped part reduced to zero width at the left edge.
  EXPECT_LT(layout.boxes.back().box.left, kRect.left);
  EXPECT_EQ(layout.boxes.back().clipped.left, kRect.left);
  EXPECT_EQ(layout.boxes.back().clipped.right, kRect.left);

  state.line.firstVisibleToken = 1;  // a short line shows its end again
  Lay(u":D7");
  EXPECT_EQ(state.line.firstVisibleToken, 0);
}

TEST_F(LineLayoutTest, BracketIndicatorCountsTheWholeLine) {
  state.line.firstVisibleToken = 1;
  Lay(u":O36:O36:D1:O37");
  // Two opening brackets less one closing leave one. Without the last token, which a scroll of 1
  // would hide, the count would be two.
  EXPECT_EQ(BufferText(state.line.bracketIndicator), u"(");
}

TEST(HistoryLineLayout, LaysOutFromTheLastTokenWithoutState) {
  // Takes the text directly instead of an EngineState, so no cursor, pen or scroll position plays
  // a part. Five characters of 10 pixels put the left end at 100 - 50.
  LineLayout layout = LayoutHistoryLine(u":D1:O1:D2.5", {0, 0, 100, 16}, kMeasure, true);
  ASSERT_EQ(layout.boxes.size(), 3u);
  EXPECT_EQ(layout.boxes[0].display.text, u"2,5");
  EXPECT_EQ(layout.leftX, 100 - 50);
}

}  // namespace
}  // namespace abacine
