// The pen state machine against a host that records what it is asked to do.
#include "keyboard/client/PenTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::Build;
using testing_support::SmallSettings;

// Records every host call; performing shift or caps toggles the state, as the key
// output does.
struct Recorder {
  KeyboardState* state;
  std::vector<std::string> calls;

  static Recorder& Of(void* c) { return *static_cast<Recorder*>(c); }
  static void Perform(void* c, Action a) {
    Recorder& r = Of(c);
    r.calls.push_back("perform " + std::to_string(a.code) + ":" + std::to_string(a.parameter));
    if (a.code == ActionShift) r.state->shift ^= 1;
    if (a.code == ActionCaps) r.state->capsLock ^= 1;
  }
  static void Slide(void* c, Action a, std::int32_t producedAtDown, const std::u16string& text) {
    Of(c).calls.push_back("slide " + std::to_string(a.code) + ":" + std::to_string(a.parameter) +
                          " undo=" + std::to_string(producedAtDown) + " " + std::string(text.begin(), text.end()));
  }
  static void Invert(void* c, std::int32_t panel, std::int32_t cell) {
    Of(c).calls.push_back("invert " + std::to_string(panel) + "/" + std::to_string(cell));
  }
  static void Draw(void* c, std::int32_t panel) { Of(c).calls.push_back("draw " + std::to_string(panel)); }
  static void Show(void* c, const ChoiceListState& list) {
    Of(c).calls.push_back("list " + std::to_string(list.items.size()) + " sel=" + std::to_string(list.selected));
  }
  static void Hide(void* c) { Of(c).calls.push_back("hide list"); }
  static void Capture(void* c, std::int32_t on) { Of(c).calls.push_back(on != 0 ? "capture" : "release"); }
};

std::int32_t TextWidth(void*, const std::u16string& text) {
  return static_cast<std::int32_t>(text.size()) * 6;
}

// Small keyboard, side bar at the right: main grid from x = 31, "e" at (71, 40),
// "t" at (91, 40) with no slides; side panel shift key at (190, 40); panel indexes in
// creation order: 0 main grid, 1 symbol panel, 2 mode column, 3 side panel, 4 side bar.
struct PenFixture : ::testing::Test {
  KeyboardState state;
  LayoutSettings layoutSettings = SmallSettings();
  PenSettings penSettings;
  LayoutsState layouts = Build(layoutSettings);
  ChoiceListState list;
  SlideStore store;
  ChoiceMetrics metrics{nullptr, TextWidth, 14, 1, 1, 240, 0, 239};
  Recorder recorder{&state, {}};
  PenHost host{&recorder,      Recorder::Perform, Recorder::Slide, Recorder::Invert,
               Recorder::Draw, Recorder::Show,    Recorder::Hide,  Recorder::Capture};
  PenState pen;
  PenContext context{pen, layouts, state, layoutSettings, penSettings, list, store, metrics, host};

  void SetUp() override {
    AddSlide(store, DirectionNorth, ActionChar, u'e', u"every");
    AddSlide(store, DirectionNorth, ActionChar, u'e', u"each");
  }

  std::vector<std::string> Take() {
    std::vector<std::string> calls;
    calls.swap(recorder.calls);
    return calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(PenFixture, TapProducesAtDownOrAtUpAsTheOptionSays) {
  EXPECT_EQ(PenDown(context, 71, 40), 1);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "perform 7:101", "capture"}));
  EXPECT_EQ(layouts.panels[0].latched, 1u << 14);
  PenUp(context, 72, 41);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "release"}));
  EXPECT_EQ(layouts.panels[0].latched, 0u);

  penSettings.produceKey = ProduceAtUp;
  PenDown(context, 71, 40);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "capture"}));
  PenUp(context, 71, 40);
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "perform 7:101", "release"}));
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
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "list 2 sel=1", "hide list", "slide 7:101 undo=1 every", "release"}));
  EXPECT_EQ(list.visible, 0);
}

TEST_F(PenFixture, SlideFromAKeyProducedAtUpIsNotUndone) {
  penSettings.produceKey = ProduceAtUp;
  PenDown(context, 71, 40);
  Take();
  PenUp(context, 71, -40);  // far above: the top item
  EXPECT_EQ(Take(), (Calls{"invert 0/14", "list 2 sel=0", "hide list", "slide 7:101 undo=0 each", "release"}));
}

TEST_F(PenFixture, LongMovementWithoutSlidesIsATap) {
  penSettings.produceKey = ProduceAtUp;
  PenDown(context, 91, 40);
  Take();
  PenMove(context, 91, 0);
  EXPECT_TRUE(Take().empty());
  PenUp(context, 150, 0);
  EXPECT_EQ(Take(), (Calls{"invert 0/15", "perform 7:116", "release"}));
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
  EXPECT_EQ(Take(), (Calls{"invert 3/4", "perform 34:0", "draw 0", "draw 1", "capture"}));
  EXPECT_EQ(state.shift, 1);
  EXPECT_EQ(layouts.panels[3].latched, 0x30u);
  PenUp(context, 190, 40);  // no release feedback for a state key
  EXPECT_EQ(Take(), (Calls{"release"}));
  EXPECT_EQ(layouts.panels[3].latched, 0x30u);

  PenDown(context, 205, 40);  // shift on: shown released, toggled off
  EXPECT_EQ(Take(), (Calls{"invert 3/5", "perform 34:0", "draw 0", "draw 1", "capture"}));
  EXPECT_EQ(layouts.panels[3].latched, 0u);
  PenUp(context, 205, 40);
  EXPECT_EQ(Take(), (Calls{"release"}));
}

TEST_F(PenFixture, ShiftingTwoLeavesTheLettersUndrawnWhileShifted) {
  layoutSettings.shifting = ShiftingKeepPicture;
  PenDown(context, 190, 40);
  EXPECT_EQ(Take(), (Calls{"invert 3/4", "perform 34:0", "draw 1", "capture"}));
  EXPECT_EQ(testing_support::NameOfKind(layouts, KindMainGrid), "CapsNormal");
}

}  // namespace
}  // namespace zendra
