/*
 * Plays pen presses, drags, held buttons and timer expiries on a 240 x 320 face, then checks the
 * engine, the open list and the log of effects. The fixture owns the state objects and joins them
 * in one KeypadContext; its helpers turn buttons, tabs and list rows into coordinates and pass
 * them to PenDown, PenMove and PenUp. Time does not pass by itself: a long press is a Down, a call
 * of Timer and then an Up, in that order. Expression lines are compared as token text, such as
 * ":D1:O1:D2" for 1 + 2.
 */
#include "calc/keypad/PenHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/keypad/KeyActions.h"
#include "calc/keypad/LineSelection.h"
#include "calc/keypad/PopupActions.h"
#include "calc/keypad/tests/KeypadEffectLog.h"

namespace abacine {
namespace {

using testing::KeypadEffectLog;

// The face of a 240 x 320 screen; input line 10,54,230,88 (its band: 54 < y < 88).
constexpr int32_t kLineY = 70;

// Relies on the digit buttons having consecutive ids from kButtonDigitZero on.
constexpr ButtonId Digit(int32_t digit) {
  return kButtonDigitZero + digit;
}
// Function button n (0..14).
constexpr ButtonId Dynamic(int32_t n) {
  // Dynamic(0) is button 27 and Dynamic(14) is button 41, the one that holds the shift functions
  // in the built-in groups.
  return kFirstDynamicButton + n;
}
// The log lines of the effects.
std::string Started(int32_t timer) {
  // The period comes from kTimers, so TIMER_MEMORY_HOLD gives "start 11 500" and a changed period
  // needs no change in the tests.
  return "start " + std::to_string(timer) + " " + std::to_string(TimerPeriod(timer));
}
std::string Stopped(int32_t timer) {
  return "stop " + std::to_string(timer);
}
std::string Command(const char* how, int32_t id) {
  return std::string(how) + " " + std::to_string(id);
}

class PenHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine(engine);
    BuiltInDynamicButtons(dynamic);
    ResetPenState(pen);
  }

  // Splits the text at white space and presses each key on the engine directly, past the pen code,
  // so nothing is logged. A failing ASSERT_TRUE leaves only this helper; the test that called it
  // goes on.
  void Keys(const std::string& keys) {
    std::istringstream in(keys);
    for (std::string key; in >> key;) ASSERT_TRUE(PressKey(engine, key)) << key;
  }
  // The window's routing of the three pen messages.
  void Down(int32_t x, int32_t y) { PenDown(context, x, y); }
  // Moves are dropped unless the pen code asks for them, so a test of dragging also tests
  // WantsPenMove.
  void Move(int32_t x, int32_t y) {
    if (WantsPenMove(context)) PenMove(context, x, y);
  }
  void Up(int32_t x, int32_t y) { PenUp(context, x, y); }
  void Tap(int32_t x, int32_t y) {
    Down(x, y);
    Up(x, y);
  }
  // Centres are used because the hit test is strict on all four sides: a point on an edge belongs
  // to no button.
  static int32_t MidX(const Rect& r) { return (r.left + r.right) / 2; }
  static int32_t MidY(const Rect& r) { return (r.top + r.bottom) / 2; }
  void DownOn(ButtonId id) { Down(MidX(layout.ButtonRects[id]), MidY(layout.ButtonRects[id])); }
  void UpOn(ButtonId id) { Up(MidX(layout.ButtonRects[id]), MidY(layout.ButtonRects[id])); }
  void TapButton(ButtonId id) {
    DownOn(id);
    UpOn(id);
  }
  void TapTab(int32_t tab) { Tap(MidX(layout.TabRects[tab]), 8); }
  // Taps visible row r of the open list.
  void TapRow(int32_t r) {
    // Rows are 20 pixels high, so row 2 is tapped 50 pixels below the top of the area. r counts
    // visible rows: with topIndex 2, row 9 is item 11.
    const Rect& rows = popup.geometry.rowArea;
    Tap(rows.left + 20, rows.top + 20 * r + 10);
  }
  // Delivers one expiry, whether or not the log shows the timer as started, and expects
  // KeypadTimer to take it.
  void Timer(int32_t id) { EXPECT_TRUE(KeypadTimer(context, id)); }
  std::u16string_view Line() const { return BufferText(engine.line.expressionLine); }
  std::u16string_view Result() const { return BufferText(engine.resultText); }

  // Drags in the input line from x1 to x2.
  void Select(int32_t x1, int32_t x2) {
    Down(x1, kLineY);
    Move(x2, kLineY);
    Up(x2, kLineY);
  }

  EngineState engine{};
  KeypadLayout layout = ComputeLayout(240, 320);
  PenState pen{};
  PopupListState popup{};
  PopupItemBuffer items{};
  DynamicButtons dynamic{};
  KeypadEffectLog fx;
  // Has to stay below the members it is built from, since members are initialised in the order of
  // their declaration. fx is passed twice, as the effects and as the units display.
  KeypadContext context{engine, layout, pen, popup, items, dynamic, fx, fx};
};

// The press on 7 only draws feedback; the key is chosen from the place where the pen is lifted, so
// 8 is typed.
TEST_F(PenHandlerTest, TheKeyUnderTheLiftedPenActs) {
  DownOn(Digit(7));
  EXPECT_TRUE(fx.Has("overlay 0,356 40,104,80,140 and"));
  EXPECT_TRUE(fx.Has("screen 40,104,80,140"));
  EXPECT_EQ(Line(), u"");
  UpOn(Digit(8));
  EXPECT_EQ(Line(), u":D8");
  EXPECT_EQ(fx.log.back(), "redraw");
}

TEST_F(PenHandlerTest, FeedbackByButtonGroup) {
  struct Case {
    ButtonId id;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {kButtonMemoryRecall, {"overlay 0,52 0,176,40,212 and", "overlay 0,320 0,176,40,212 and", "screen 0,176,40,212"}},
      {kButtonMemoryA, {"overlay 0,52 0,104,40,140 and", "overlay 0,320 0,104,40,140 and", Started(TIMER_MEMORY_HOLD)}},
      {kFirstDynamicButton, {"overlay 0,392 40,248,80,272 and", Started(TIMER_FUNCTION_HOLD)}},
      {kLastDynamicButton, {"overlay 0,416 200,296,240,320 and", Started(TIMER_FUNCTION_HOLD)}},
      {kButtonHistory, {"overlay 0,480 0,88,40,104 copy"}},
      {kButtonGoLeft, {"overlay 160,480 160,88,190,104 copy", Started(TIMER_REPEAT_DELAY)}},
      {kButtonClear, {"overlay 215,480 215,88,240,104 copy", "screen 215,88,240,104"}},
  };
  // Has ignores order and extra lines, so a row needs to name only what marks its kind of button.
  // The pen is not lifted between cases: each press has to replace the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    fx.log.clear();
    DownOn(c.id);
    for (const std::string& e : c.events) EXPECT_TRUE(fx.Has(e)) << e;
    EXPECT_EQ(pen.pressKind, PressKind::Keypad);
  }
  fx.log.clear();
  Down(40, 300);  // the edge between two buttons: nothing drawn, the release still redraws
  EXPECT_TRUE(fx.log.empty());
  Up(40, 300);
  EXPECT_TRUE(fx.Has("redraw"));
}

TEST_F(PenHandlerTest, MemoryButtonShortAndLongPress) {
  // Button B stands for memory 4, so a short press must make 4 the current memory without opening
  // the list.
  engine.memory.buttons.indexB = 4;
  DownOn(kButtonMemoryB);
  EXPECT_EQ(engine.memory.buttons.activeButton, kMemoryButtonB);
  UpOn(kButtonMemoryB);
  EXPECT_TRUE(fx.Has(Stopped(TIMER_MEMORY_HOLD)));
  EXPECT_EQ(engine.memory.currentMemory, 4);
  EXPECT_FALSE(popup.open);

  // The expiry arrives while the pen is still down, which turns the same press into a long one and
  // opens the list of ten memories.
  DownOn(kButtonMemoryB);
  Timer(TIMER_MEMORY_HOLD);
  EXPECT_EQ(pen.popupId, kPopupMemory);
  ASSERT_TRUE(popup.open);
  EXPECT_EQ(popup.count, 10);
  EXPECT_EQ(PopupItemText(popup, 6), u"Memory 6");
  UpOn(kButtonMemoryB);
  EXPECT_TRUE(popup.open);  // the release of the long press leaves the list
  TapRow(6);
  EXPECT_EQ(engine.memory.buttons.indexB, 6);
  EXPECT_EQ(engine.memory.currentMemory, 6);
  EXPECT_FALSE(popup.open);
  EXPECT_EQ(pen.popupId, kPopupNone);
}

TEST_F(PenHandlerTest, SlidingOffAMemoryButtonEndsItsLongPress) {
  DownOn(kButtonMemoryA);
  // The release has to stop the hold timer even though it lands on another button; otherwise the
  // memory list would open after the digit was typed.
  UpOn(Digit(7));
  EXPECT_TRUE(fx.Has(Stopped(TIMER_MEMORY_HOLD)));
  EXPECT_EQ(Line(), u":D7");
}

TEST_F(PenHandlerTest, HoldingAFunctionButtonAssignsWithoutInserting) {
  DownOn(kFirstDynamicButton);
  Timer(TIMER_FUNCTION_HOLD);
  ASSERT_TRUE(popup.open);
  EXPECT_EQ(pen.popupId, kPopupFunctions);
  EXPECT_EQ(popup.count, kAssignableCount);
  // Cleared here so that the missing "redraw" below speaks of the release alone.
  fx.log.clear();
  UpOn(kFirstDynamicButton);
  EXPECT_EQ(Line(), u"");
  EXPECT_FALSE(fx.Has("redraw"));
  EXPECT_TRUE(popup.open);
  // Item 2 of the list is function 5, whose operator code is 14; the tap on the button afterwards
  // therefore inserts ":O14".
  TapRow(2);  // "x^3"
  EXPECT_EQ(dynamic.assignment[0][0], 5);
  EXPECT_FALSE(popup.open);
  TapButton(kFirstDynamicButton);
  EXPECT_EQ(Line(), u":O14");
}

// The press that opened a list by being held goes on into it: lifted over an item it
// chooses it, lifted anywhere else it types nothing (the keys under the list included).
TEST_F(PenHandlerTest, AHeldPressReleasedOverItsListChoosesTheItem) {
  const auto rowY = [this](int32_t r) { return popup.geometry.rowArea.top + 20 * r + 10; };
  DownOn(Dynamic(1));
  Timer(TIMER_FUNCTION_HOLD);
  ASSERT_TRUE(popup.open);
  const int32_t x = popup.geometry.rowArea.left + 20;
  // Without a key under the row, the empty line below would prove nothing about the list taking
  // the release.
  ASSERT_NE(HitButton(layout, x, rowY(5)), kNoButton);  // a key lies under the row
  Move(x, rowY(5));
  Up(x, rowY(5));
  EXPECT_EQ(Line(), u"");
  EXPECT_FALSE(popup.open);
  EXPECT_EQ(dynamic.assignment[0][1], kAssignableFunctions[5]);

  // Five pixels to the right of the list, where the keypad is still visible.
  const int32_t outsideX = popup.geometry.whole.right + 5;
  for (ButtonId held : {Dynamic(1), kButtonMemoryB}) {
    SCOPED_TRACE(held);
    DownOn(held);
    Timer(held == kButtonMemoryB ? TIMER_MEMORY_HOLD : TIMER_FUNCTION_HOLD);
    ASSERT_TRUE(popup.open);
    const int32_t y = MidY(layout.ButtonRects[Digit(9)]);
    ASSERT_NE(HitButton(layout, outsideX, y), kNoButton);
    // Outside the list the release neither types the key nor closes the list, so a separate tap
    // can still choose an item.
    Up(outsideX, y);  // beside the list, over a key
    EXPECT_EQ(Line(), u"");
    EXPECT_TRUE(popup.open);
    // Row 3 is memory 3 for button B and the fourth assignable function for the dynamic button;
    // both results are checked after the loop.
    TapRow(3);
    EXPECT_FALSE(popup.open);
  }
  EXPECT_EQ(engine.memory.buttons.indexB, 3);
  EXPECT_EQ(dynamic.assignment[0][1], kAssignableFunctions[3]);
}

TEST_F(PenHandlerTest, HoldingAFunctionButtonKeepsASelection) {
  Keys("1 + 2 * 3");
  // Selects "+ 2". A function typed now would replace it, so an unchanged line shows that the held
  // press inserted nothing.
  Select(192, 207);
  DownOn(Dynamic(1));
  Timer(TIMER_FUNCTION_HOLD);
  UpOn(Dynamic(1));
  EXPECT_EQ(Line(), u":D1:O1:D2:O3:D3");
}

TEST_F(PenHandlerTest, DynamicButtonsByCode) {
  struct Case {
    int32_t group;
    bool shift;
    ButtonId id;
    std::u16string_view line;
  };
  const Case cases[] = {
      {0, false, Dynamic(1), u":O13"},                  // x^2
      {0, false, Dynamic(3), u":O18"},                  // 10^x
      {0, false, Dynamic(5), u":O16:O36"},              // log with its bracket
      {0, false, Dynamic(12), u":Dpi"},                 // pi
      {0, false, Dynamic(13), u":O90:O36:O41:O4:O37"},  // fraction template
      {0, true, Dynamic(11), u":O87:O88:O89"},          // degree marks
      {0, true, kFirstDynamicButton, u":O27:O36"},      // asin
      {3, false, kFirstDynamicButton, u""},             // an empty slot inserts nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ResetEngine(engine);
    dynamic.currentGroup = c.group;
    dynamic.shiftLayer = c.shift;
    TapButton(c.id);
    EXPECT_EQ(Line(), c.line);
    // The press records its slot even when that slot is empty. Button 38 in the shift layer gives
    // 15 + 38 - 27 = 26.
    EXPECT_EQ(dynamic.functionSlot, (c.shift ? 15 : 0) + c.id - 27);
  }
}

TEST_F(PenHandlerTest, ShiftAndFractionDisplayFunctions) {
  // The same button switches both ways: it is slot 14, "shift on", in the first layer and slot 29,
  // "shift off", in the second.
  TapButton(kLastDynamicButton);
  EXPECT_TRUE(dynamic.shiftLayer);
  TapButton(Dynamic(12));  // iFrac1
  EXPECT_EQ(engine.format.fractionDisplay, kFractionMixed);
  // iFrac2 replaces the mixed display that iFrac1 chose, and a second tap on it turns the fraction
  // display off. None of these functions puts a token into the line.
  TapButton(Dynamic(13));  // iFrac2
  EXPECT_EQ(engine.format.fractionDisplay, kFractionImproper);
  TapButton(Dynamic(13));
  EXPECT_EQ(engine.format.fractionDisplay, kFractionOff);
  TapButton(kLastDynamicButton);  // shift off
  EXPECT_FALSE(dynamic.shiftLayer);
  EXPECT_EQ(Line(), u"");
}

TEST_F(PenHandlerTest, GoLeftAndGoRightRepeat) {
  DownOn(kButtonGoLeft);
  EXPECT_EQ(pen.repeatDirection, RepeatDirection::Backward);
  Timer(TIMER_REPEAT_DELAY);
  EXPECT_TRUE(fx.Has(Started(TIMER_REPEAT)));
  EXPECT_TRUE(fx.Has(Stopped(TIMER_REPEAT_DELAY)));
  // The line is empty, so repeated steps back must stop at 0 and not make the index negative.
  for (int i = 0; i < 3; ++i) Timer(TIMER_REPEAT);
  EXPECT_EQ(engine.line.firstVisibleToken, 0);
  UpOn(kButtonGoLeft);
  EXPECT_EQ(engine.line.firstVisibleToken, 0);
  EXPECT_TRUE(fx.Has(Stopped(TIMER_REPEAT)));
  EXPECT_EQ(pen.repeatDirection, RepeatDirection::None);

  Keys("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0");  // wider than the line
  DownOn(kButtonGoRight);
  Timer(TIMER_REPEAT_DELAY);
  Timer(TIMER_REPEAT);
  Timer(TIMER_REPEAT);
  // Two ticks make two steps: the expiry of the delay only starts the repetition and does not
  // scroll.
  EXPECT_EQ(engine.line.firstVisibleToken, 2);
  UpOn(kButtonGoRight);
  EXPECT_EQ(engine.line.firstVisibleToken, 3);  // the release is a step of its own
  // A short tap scrolls once, on the release, from 3 back to 2.
  TapButton(kButtonGoLeft);
  EXPECT_EQ(engine.line.firstVisibleToken, 2);
}

// "1 + 2 * 3": tokens of 10 pixels from x 180 to 230. A drag from 192 (left half of
// "+") to 207 (right half of "2") selects "+ 2".
TEST_F(PenHandlerTest, DragSelectsTokens) {
  Keys("1 + 2 * 3");
  Down(192, kLineY);
  EXPECT_EQ(pen.selectionState, SelectionState::Pressed);
  EXPECT_TRUE(fx.Has(Stopped(TIMER_CARET)));
  EXPECT_TRUE(fx.Has("blink"));
  // The anchor is the slot at x 190, counted from the end of the line: "+", "2", "*" and "3" lie
  // to its right, which makes 4.
  EXPECT_EQ(engine.line.selectionAnchor, 4);
  Move(207, kLineY);
  EXPECT_EQ(pen.selectionState, SelectionState::Dragging);
  // 207 is past the middle of "2", so the cursor goes to the slot at 210, with two tokens to its
  // right.
  EXPECT_EQ(engine.line.cursorFromEnd, 2);
  Up(207, kLineY);
  EXPECT_EQ(pen.selectionState, SelectionState::Made);
  EXPECT_EQ(engine.line.selectionActive, 1);
  EXPECT_EQ(pen.selectionStartX, 190);
  EXPECT_EQ(pen.selectionEndX, 210);
  EXPECT_TRUE(fx.Has(Started(TIMER_CARET)));
}

TEST_F(PenHandlerTest, KeysAfterASelection) {
  struct Case {
    ButtonId id;
    std::u16string_view line;
  };
  // The selection is "+ 2" in each case. A case that deletes must stay last, because the checks
  // after the loop use the previous line it leaves behind.
  const Case cases[] = {
      {kButtonPlus + 1, u":D1:O2:O3:D3"},     // "-" replaces the selection
      {Digit(1), u":D1:D1:O3:D3"},            // so does a digit
      {kButtonEvaluate, u":D1:O1:D2:O3:D3"},  // evaluate keeps it
      {kButtonClear, u":D1:O3:D3"},           // Clear deletes only the selected tokens
      {kButtonLeftDelete, u":D1:O3:D3"},      // and so does Left Delete
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Only the engine is reset here; the pen state carries over, which works because each case
    // ends by checking that no selection is left.
    ResetEngine(engine);
    Keys("1 + 2 * 3");
    Select(192, 207);
    ASSERT_EQ(pen.selectionState, SelectionState::Made);
    TapButton(c.id);
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(pen.selectionState, SelectionState::None);
  }
  EXPECT_EQ(BufferText(engine.line.previousLine), u":D1:O1:D2:O3:D3");
  TapButton(kButtonSwapLine);  // swap brings the line back
  EXPECT_EQ(Line(), u":D1:O1:D2:O3:D3");
}

TEST_F(PenHandlerTest, EvaluateWithASelectionUsesTheWholeLine) {
  Keys("1 + 2 * 3");
  Select(192, 207);
  TapButton(kButtonEvaluate);
  // 1 + 2 * 3 with the usual precedence; the selected "+ 2" alone could not give 7.
  EXPECT_EQ(Result(), u"7");
}

TEST_F(PenHandlerTest, ATapInTheLineSelectsNothing) {
  Keys("1 + 2 * 3");
  // Both points lie in the left half of "+", between 190 and 195, so both ends fall on the slot at
  // 190 although the pen moved.
  Select(192, 193);  // both ends on the same slot
  EXPECT_EQ(pen.selectionState, SelectionState::None);
  EXPECT_EQ(engine.line.selectionActive, 0);

  fx.log.clear();
  Tap(192, kLineY);  // no drag at all: the caret blinks again
  EXPECT_EQ(pen.selectionState, SelectionState::None);
  EXPECT_TRUE(fx.Has(Started(TIMER_CARET)));
  EXPECT_EQ(Line(), u":D1:O1:D2:O3:D3");
}

TEST_F(PenHandlerTest, DraggingPastTheLineScrollsIt) {
  // Thirty tokens of 10 pixels need 300, and the line from 10 to 230 has room for 220, so there is
  // text to scroll to.
  Keys("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0");
  Down(203, kLineY);  // left of the third token from the end
  EXPECT_EQ(engine.line.selectionAnchor, 3);
  Move(5, kLineY);
  EXPECT_TRUE(fx.Has(Started(TIMER_LINE_SCROLL_FWD)));
  // The first move past the edge scrolls one token at once; after that only timer ticks scroll,
  // however often the pen moves outside.
  EXPECT_EQ(engine.line.firstVisibleToken, 1);
  Move(4, kLineY);  // already scrolling
  EXPECT_EQ(engine.line.firstVisibleToken, 1);
  Timer(TIMER_LINE_SCROLL_FWD);
  EXPECT_EQ(engine.line.firstVisibleToken, 2);
  Move(100, kLineY);
  EXPECT_TRUE(fx.Has(Stopped(TIMER_LINE_SCROLL_FWD)));
  EXPECT_EQ(pen.selectionState, SelectionState::Dragging);
  Move(235, kLineY);
  EXPECT_TRUE(fx.Has(Started(TIMER_LINE_SCROLL_BACK)));
  // Leaving on the other side also steps at once, from 2 to 1. The two ticks that follow go to 0
  // and then stay there.
  EXPECT_EQ(engine.line.firstVisibleToken, 1);
  Timer(TIMER_LINE_SCROLL_BACK);
  Timer(TIMER_LINE_SCROLL_BACK);
  EXPECT_EQ(engine.line.firstVisibleToken, 0);
  Up(235, kLineY);
  EXPECT_EQ(pen.selectionState, SelectionState::Made);
  // The pen was lifted beyond the right edge with the end of the text in view, so the cursor sits
  // after the last token.
  EXPECT_EQ(engine.line.cursorFromEnd, 0);
}

TEST_F(PenHandlerTest, ASelectionEndScrolledOutOfViewIsHeldAtTheEdge) {
  Keys("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0");
  Down(203, kLineY);
  Move(5, kLineY);
  EXPECT_EQ(pen.selectionStartX, 210);  // the anchor moved right with the text
  Timer(TIMER_LINE_SCROLL_FWD);
  Timer(TIMER_LINE_SCROLL_FWD);
  Timer(TIMER_LINE_SCROLL_FWD);
  EXPECT_EQ(engine.line.firstVisibleToken, 4);
  // The anchor began at 200 and four steps would put it at 240; it is held at 230, the right edge
  // of the line, so the marking stays inside.
  EXPECT_EQ(pen.selectionStartX, 230);
}

TEST_F(PenHandlerTest, TabsOpenAndCloseTheirLists) {
  TapTab(kToolsTab);
  EXPECT_TRUE(fx.Has("skin-to-screen 0,464,35,480 @0,0"));
  EXPECT_EQ(pen.popupId, kPopupTools);
  ASSERT_TRUE(popup.open);
  EXPECT_EQ(popup.count, 7);
  EXPECT_TRUE(fx.Has("prepare-popup"));
  fx.log.clear();
  // The tab of the open list closes it and does not open it again; the caret timer starts once
  // more.
  TapTab(kToolsTab);
  EXPECT_EQ(pen.popupId, kPopupNone);
  EXPECT_FALSE(popup.open);
  EXPECT_TRUE(fx.Has(Started(TIMER_CARET)));

  TapTab(kToolsTab);
  TapTab(kAboutTab);  // another tab's list replaces it
  EXPECT_EQ(pen.popupId, kPopupAbout);
  EXPECT_EQ(PopupItemText(popup, 0), u"About");
  TapTab(kCategoriesTab);
  EXPECT_EQ(pen.popupId, kPopupCategories);
  EXPECT_TRUE(fx.Has("units fill " + std::to_string(kPopupCategories)));
  // The two items come from FillList of the log object, which shows that the pen code leaves this
  // list's contents to the units display.
  EXPECT_EQ(popup.count, 2);
  TapTab(kUnitsTab);
  EXPECT_TRUE(fx.Has("units toggle"));
  EXPECT_FALSE(popup.open);
  TapTab(kCloseTab);
  EXPECT_TRUE(fx.Has("close"));
}

TEST_F(PenHandlerTest, ToolsItems) {
  const std::pair<int32_t, std::string> cases[] = {
      {0, Command("post", IDM_SETTINGS)},
      {1, "skin next"},
      {2, "skin previous"},
      {3, Command("send", IDM_ASSIGN_BUTTONS)},
      {4, Command("send", IDM_ADD_UNIT_ITEM)},
      {5, Command("send", IDM_EDIT_UNIT_VALUE)},
      {6, "close"},
  };
  for (const auto& [item, event] : cases) {
    SCOPED_TRACE(item);
    TapTab(kToolsTab);
    // Cleared after the list is open, so the event found below comes from the item. "send" and
    // "post" are different lines, so exchanging the two ways of giving a command fails here.
    fx.log.clear();
    TapRow(item);
    EXPECT_TRUE(fx.Has(event));
    EXPECT_FALSE(popup.open);
    EXPECT_EQ(pen.popupId, kPopupNone);
  }
  TapTab(kAboutTab);
  TapRow(0);
  EXPECT_TRUE(fx.Has(Command("post", IDM_ABOUT_TEXT)));
}

TEST_F(PenHandlerTest, CloseRowAndScrolling) {
  TapTab(kToolsTab);
  Tap(50, 25);  // the close row
  EXPECT_FALSE(popup.open);
  EXPECT_EQ(pen.popupId, kPopupNone);

  DownOn(kFirstDynamicButton);
  Timer(TIMER_FUNCTION_HOLD);
  // Ends the held press first; the scrolling below needs a new press that begins on the arrow.
  UpOn(kFirstDynamicButton);
  const Rect down = popup.geometry.downArrow;
  Down(MidX(down), MidY(down));
  EXPECT_EQ(pen.pressKind, PressKind::Popup);
  EXPECT_TRUE(fx.Has("invert " + KeypadEffectLog::Text(down)));
  Timer(TIMER_LIST_SCROLL_DELAY);
  EXPECT_TRUE(fx.Has(Started(TIMER_LIST_SCROLL)));
  Timer(TIMER_LIST_SCROLL);
  // One tick, one row: the expiry of the delay starts the scroll timer without moving the list.
  // Lifting the pen on the arrow adds the second step.
  EXPECT_EQ(popup.topIndex, 1);
  EXPECT_TRUE(fx.Has("show-popup"));
  Up(MidX(down), MidY(down));
  EXPECT_EQ(popup.topIndex, 2);
  EXPECT_TRUE(popup.open);
  TapRow(9);  // item 11, "% rent"
  // Row 9 with topIndex 2 is item 11, which is function 17.
  EXPECT_EQ(dynamic.assignment[0][0], 17);
}

// Whatever closes a list leaves no list id behind, so a later key is not taken for a
// press on it.
TEST_F(PenHandlerTest, EveryWayOfClosingAListForgetsItsId) {
  const auto openTools = [this] { TapTab(kToolsTab); };
  const auto openFunctions = [this] {
    DownOn(kFirstDynamicButton);
    Timer(TIMER_FUNCTION_HOLD);
    UpOn(kFirstDynamicButton);
  };
  // Pairs a way of opening with a way of closing. The actions capture the fixture, so positions
  // such as the close row are read when they run, after the list has its geometry.
  const struct {
    const char* name;
    std::function<void()> open, close;
  } cases[] = {
      {"its tab again", openTools, [this] { TapTab(kToolsTab); }},
      {"units mode", openTools, [this] { TapTab(kUnitsTab); }},
      {"the close row", openFunctions, [this] { Tap(MidX(popup.geometry.closeRow), MidY(popup.geometry.closeRow)); }},
      {"an item", openFunctions, [this] { TapRow(0); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    k.open();
    ASSERT_TRUE(popup.open);
    k.close();
    EXPECT_FALSE(popup.open);
    EXPECT_EQ(pen.popupId, kPopupNone);
    TapButton(kFirstDynamicButton);  // a function button acts again
    // A list id left behind would send this press to the closed list, and the log would not end
    // with the redraw of a key.
    EXPECT_EQ(fx.log.back(), "redraw");
    if (engine.unitsMode) TapTab(kUnitsTab);
  }
}

TEST_F(PenHandlerTest, HistoryAndGroupLists) {
  // "=" puts the formula into the history and "clear" empties the line, so the tokens found later
  // can only come from the chosen item.
  Keys("1 + 2 = clear");
  TapButton(kButtonHistory);
  ASSERT_EQ(pen.popupId, kPopupHistory);
  EXPECT_EQ(popup.kind, kPopupFormulaItems);
  ASSERT_EQ(popup.count, 1);
  TapRow(0);
  EXPECT_EQ(Line(), PopupItemText(popup, 0));
  EXPECT_EQ(Line(), u":D1:O1:D2");

  TapButton(kButtonGroup);
  ASSERT_EQ(pen.popupId, kPopupGroups);
  EXPECT_EQ(PopupItemText(popup, 2), GroupName(dynamic, 2));
  TapRow(2);
  EXPECT_EQ(dynamic.currentGroup, 2);
}

TEST_F(PenHandlerTest, StatusRowAndAngleToggle) {
  engine.memory.buttons.indexB = 7;
  Down(150, 24);  // on "Mb(7):", 6 letters of 5 pixels from 135
  // The marked area is as wide as the label, 135 to 165, and as high as the status row.
  EXPECT_TRUE(fx.Has("invert 135,16,165,32"));
  Up(150, 24);
  EXPECT_EQ(engine.memory.buttons.activeButton, kMemoryButtonB);
  EXPECT_EQ(engine.memory.currentMemory, 7);
  // Inside "Ma(0):", which runs from 30 to 60.
  Tap(40, 24);
  EXPECT_EQ(engine.memory.buttons.activeButton, kMemoryButtonA);

  ASSERT_EQ(engine.angleUnit, kAngleRadians);
  Tap(16, 24);
  EXPECT_EQ(engine.angleUnit, kAngleDegrees);
  Tap(16, 24);
  EXPECT_EQ(engine.angleUnit, kAngleRadians);
}

// Nothing is painted here: the hit areas come from the labels as the engine holds them.
TEST_F(PenHandlerTest, OnlyTheMemoryLabelsSelectAButton) {
  struct Case {
    int32_t indexB;
    int32_t x;
    int32_t selected;  // the memory button tapped; -1 for none
  } const cases[] = {
      {7, 32, kMemoryButtonA},
      {7, 59, kMemoryButtonA},
      {7, 61, -1},  // "Ma(0):" ends at 60
      {7, 100, -1},
      {7, 136, kMemoryButtonB},
      {7, 164, kMemoryButtonB},
      {7, 166, -1},
      {7, 220, -1},
      {10, 169, kMemoryButtonB},  // "Mb(10):" ends at 170
      {10, 171, -1},
  };
  for (const Case& c : cases) {
    // Starts from the other button, so that a hit shows as a change.
    const int32_t before = c.selected == kMemoryButtonA ? kMemoryButtonB : kMemoryButtonA;
    engine.memory.buttons = {before, 0, c.indexB};
    Tap(c.x, 24);
    EXPECT_EQ(engine.memory.buttons.activeButton, c.selected < 0 ? before : c.selected) << "x " << c.x;
    // Repeats the tap from the opposite start, so a miss is checked with either button active. The
    // subtraction swaps the two only while kMemoryButtonA is 0.
    engine.memory.buttons = {kMemoryButtonB - before, 0, c.indexB};
    Tap(c.x, 24);
    if (c.selected < 0) EXPECT_EQ(engine.memory.buttons.activeButton, kMemoryButtonB - before) << "x " << c.x;
  }
}

TEST_F(PenHandlerTest, UnitsModeTakesTheDisplay) {
  // With units mode on, a tap on the input line goes to the units display with its coordinates
  // unchanged, and no selection begins.
  engine.unitsMode = 1;
  Tap(100, kLineY);
  EXPECT_TRUE(fx.Has("units down 100,70"));
  EXPECT_TRUE(fx.Has("units up 100,70"));
  EXPECT_EQ(pen.selectionState, SelectionState::None);
}

TEST_F(PenHandlerTest, OneShotTimersStopAtTheirFirstExpiry) {
  for (const TimerRow& t : kTimers) {
    fx.log.clear();
    // No press comes before these expiries, so the handler must cope with a timer that has nothing
    // to act on. Counting also catches a repeating timer that stops itself.
    Timer(t.id);
    EXPECT_EQ(fx.Count(Stopped(t.id)), t.oneShot ? 1 : 0) << "timer " << t.id;
  }
}

TEST_F(PenHandlerTest, OnlyThePensTimersAreTaken) {
  // 1 and 17 are not in kTimers; false tells the caller that the timer was not handled.
  EXPECT_FALSE(KeypadTimer(context, 1));
  EXPECT_FALSE(KeypadTimer(context, 17));
  Timer(TIMER_CARET);
  EXPECT_TRUE(fx.Has("blink"));
}

}  // namespace
}  // namespace abacine
