// The pen state machine against the key output with recording effects.
#include "keyboard/client/PenTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/client/tests/KeyOutputFixture.h"
#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::Build;
using testing_support::SmallSettings;

std::int32_t TextWidth(void*, const std::u16string& text) {
  return static_cast<std::int32_t>(text.size()) * 6;
}

// Small keyboard, side bar at the right: main grid from x = 31, "e" at (71, 40),
// "t" at (91, 40) with no slides; side panel shift key at (190, 40); panel indexes in
// creation order: 0 main grid, 1 symbol panel, 2 mode column, 3 side panel, 4 side bar.
struct PenFixture : ::testing::Test {
  KeyboardState state;
  KeyOutputState outputState;
  ClientEffectLog log;
  KeyOutput out{state, outputState, log};
  LayoutSettings layoutSettings = SmallSettings();
  PenSettings penSettings;
  LayoutsState layouts = Build(layoutSettings);
  ChoiceListState list;
  SlideStore store;
  ChoiceMetrics metrics{nullptr, TextWidth, 14, 1, 1, 240, 0, 239};
  PenState pen;
  PenContext context{pen, layouts, layoutSettings, penSettings, list, store, metrics, out};

  void SetUp() override {
    AddSlide(store, kDirectionNorth, kActionChar, u'e', u"every");
    AddSlide(store, kDirectionNorth, kActionChar, u'e', u"each");
  }

  // The effect lines since the last call.
  Lines Take() {
    Lines calls = Narrow(log.lines);
    log.lines.clear();
    return calls;
  }
};

using Calls = Lines;

TEST_F(PenFixture, TapProducesAtDownOrAtUpAsTheOptionSays) {
  EXPECT_EQ(PenDown(context, 71, 40), 1);
  // The character leaves before its key is drawn pressed.
  EXPECT_EQ(Take(), (Calls{"server 7 101", "invert 0/14", "capture"}));
  EXPECT_EQ(layouts.panels[0].latched, 1u << 14);
  PenUp(context, 72, 41);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "release"}));
  EXPECT_EQ(layouts.panels[0].latched, 0u);

  penSettings.produceKey = kProduceAtUp;
  PenDown(context, 71, 40);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "capture"}));
  PenUp(context, 71, 40);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "server 7 101", "release"}));
}

TEST_F(PenFixture, SlideShowsTheListAndPerformsTheSelectedText) {
  PenDown(context, 71, 40);
  Take();
  PenMove(context, 71, 20);  // 20 pixels: still a tap
  EXPECT_TRUE(Take().empty());
  PenMove(context, 71, 10);  // 30: step 1, the first slide
  EXPECT_EQ(Take(), (Calls{"list 2 sel=1"}));
  PenMove(context, 71, 9);
  EXPECT_TRUE(Take().empty());  // same selection: nothing to redraw
  PenMove(context, 71, 30);     // back below the distance
  EXPECT_EQ(Take(), (Calls{"hide list"}));
  PenUp(context, 71, -10);  // above the keyboard: the item under the pen
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "list 2 sel=1", "hide list", "server 4 0", "server 7 101", "server 7 118",
                           "server 7 101", "server 7 114", "server 7 121", "release"}));
  EXPECT_EQ(list.visible, 0);
}

TEST_F(PenFixture, SlideFromAKeyProducedAtUpIsNotUndone) {
  penSettings.produceKey = kProduceAtUp;
  PenDown(context, 71, 40);
  Take();
  PenUp(context, 71, -40);  // far above: the top item
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "list 2 sel=0", "hide list", "server 7 101", "server 7 97", "server 7 99",
                           "server 7 104", "release"}));
}

TEST_F(PenFixture, LongMovementWithoutSlidesIsATap) {
  penSettings.produceKey = kProduceAtUp;
  PenDown(context, 91, 40);
  Take();
  PenMove(context, 91, 0);
  EXPECT_TRUE(Take().empty());
  PenUp(context, 150, 0);
  EXPECT_EQ(Take(), (Calls{"invert 0/15", "server 7 116", "release"}));
}

TEST_F(PenFixture, PenTakenAwayShowsTheKeyReleasedAndProducesNothingMore) {
  penSettings.produceKey = kProduceAtUp;
  PenDown(context, 71, 40);
  PenMove(context, 71, -10);  // the list shows
  Take();
  PenCancel(context);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "hide list"}));
  EXPECT_EQ(layouts.panels[0].latched, 0u);
  EXPECT_FALSE(pen.penDown);
  PenUp(context, 71, -10);  // a pen-up that still comes is no tap
  PenCancel(context);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PenFixture, PenDownOutsideEveryCellDoesNothing) {
  EXPECT_EQ(PenDown(context, 10, 81), 0);
  PenMove(context, 10, 0);
  PenUp(context, 10, 0);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(pen.penDown, 0);
}

TEST_F(PenFixture, StateKeysStayLatchedWhileOnAndRefreshTheLayouts) {
  PenDown(context, 190, 40);  // shift off: shown pressed, toggled on at once
  EXPECT_EQ(Take(), (Calls{"invert 3/4", "server 34 1", "draw 0", "draw 1", "capture"}));
  EXPECT_EQ(state.shift, 1);
  EXPECT_EQ(layouts.panels[3].latched, 0x30u);
  PenUp(context, 190, 40);  // no release feedback for a state key
  EXPECT_EQ(Take(), (Calls{"release"}));
  EXPECT_EQ(layouts.panels[3].latched, 0x30u);

  PenDown(context, 205, 40);  // shift on: shown released, toggled off
  EXPECT_EQ(Take(), (Calls{"invert 3/5", "server 34 0", "draw 0", "draw 1", "capture"}));
  EXPECT_EQ(layouts.panels[3].latched, 0u);
  PenUp(context, 205, 40);
  EXPECT_EQ(Take(), (Calls{"release"}));
}

TEST_F(PenFixture, ShiftingTwoLeavesTheLettersUndrawnWhileShifted) {
  layoutSettings.shifting = kShiftingKeepPicture;
  PenDown(context, 190, 40);
  EXPECT_EQ(Take(), (Calls{"invert 3/4", "server 34 1", "draw 1", "capture"}));
  EXPECT_EQ(testing_support::NameOfKind(layouts, kKindMainGrid), "CapsNormal");
}

}  // namespace
}  // namespace zendra
