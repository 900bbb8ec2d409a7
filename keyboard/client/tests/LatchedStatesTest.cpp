// State codes and keeping the state keys latched while their state is on.
#include "keyboard/client/LatchedStates.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/LayoutTestSupport.h"
#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

using testing_support::Build;
using testing_support::SmallSettings;

TEST(IsStateCode, StateCodesAndTheirValues) {
  KeyboardState on;
  on.accent = kAccentGrave;
  on.capsLock = 1;
  on.shift = 1;
  on.control = 1;
  on.alt = 1;
  on.mode = 1;
  struct Row {
    std::uint16_t code;
    std::int32_t isState;
    std::int32_t valueOn;
  };
  const Row rows[] = {
      {kActionAcute, 1, 0},
      {kActionCircum, 1, 0},
      {kActionGrave, 1, 1},
      {kActionUmlaut, 1, 0},
      {kActionCaps, 1, 1},
      {kActionShift, 1, 1},
      {kActionControl, 1, 1},
      {kActionAlt, 1, 1},
      {kActionNumbers, 1, 0},
      {kActionLetters, 1, 0},
      {kActionAccents, 1, 0},
      {kActionArrows, 1, 0},
      {kActionNone, 0, 0},
      {kActionChar, 0, 0},
      {kActionSpace, 0, 0},
      {kActionBack, 0, 0},
      {kActionSymbols, 0, 0},
      {kActionWideRight, 0, 0},
      {999, 0, 0},
  };
  for (const Row& r : rows) {
    std::int32_t value = -7;
    EXPECT_EQ(IsStateCode(on, r.code, &value), r.isState) << r.code;
    if (r.isState != 0) {
      EXPECT_EQ(value, r.valueOn) << r.code;
      EXPECT_EQ(IsStateCode(KeyboardState{}, r.code, &value), 1);
      EXPECT_EQ(value, 0) << r.code;
    } else {
      EXPECT_EQ(value, -7) << r.code;  // untouched
    }
  }
  EXPECT_EQ(IsStateCode(on, kActionShift, nullptr), 1);
}

// Side bar at the right with accents in the side panel: "Left123" holds caps (cell 2)
// and control (cell 3); "RightAccents" shift (cells 4, 5), acute 6, grave 7, umlaut 8,
// circumflex 9.
struct SyncFixture : ::testing::Test {
  LayoutsState layouts = Build(SmallSettings());
  KeyboardState state;

  std::int32_t Index(std::int32_t kind) const { return layouts.panelOfKind[kind]; }
  std::uint32_t Latched(std::int32_t kind) const { return layouts.panels[Index(kind)].latched; }
};

TEST_F(SyncFixture, InvertsEachChangedKeyOnceAndLatchesAllItsCells) {
  state.shift = 1;
  state.capsLock = 1;
  state.accent = kAccentCircumflex;
  KeysToInvert keys = SyncLatchedStates(layouts, state);
  ASSERT_EQ(keys.count, 3);
  EXPECT_EQ(keys.items[0].panel, Index(kKindModeColumn));
  EXPECT_EQ(keys.items[0].cell, 2);
  EXPECT_EQ(keys.items[1].panel, Index(kKindSidePanel));
  EXPECT_EQ(keys.items[1].cell, 4);
  EXPECT_EQ(keys.items[2].cell, 9);
  EXPECT_EQ(Latched(kKindModeColumn), 1u << 2);
  EXPECT_EQ(Latched(kKindSidePanel), (1u << 4) | (1u << 5) | (1u << 9));

  EXPECT_EQ(SyncLatchedStates(layouts, state).count, 0);  // already in line

  state.shift = 0;
  state.accent = kAccentUmlaut;  // circumflex off, umlaut on
  keys = SyncLatchedStates(layouts, state);
  ASSERT_EQ(keys.count, 3);
  EXPECT_EQ(keys.items[0].cell, 4);
  EXPECT_EQ(keys.items[1].cell, 8);
  EXPECT_EQ(keys.items[2].cell, 9);
  EXPECT_EQ(Latched(kKindSidePanel), 1u << 8);
}

TEST_F(SyncFixture, ClearsLatchedNonStateKeysOnlyWhenTheyHoldStateCodes) {
  // A latched letter or back key is not a state key: left alone.
  layouts.panels[Index(kKindMainGrid)].latched = 1u << 3;
  layouts.panels[Index(kKindSidePanel)].latched = 0x3u;
  // A latched control key whose state is off is released.
  layouts.panels[Index(kKindModeColumn)].latched = 1u << 3;
  const KeysToInvert keys = SyncLatchedStates(layouts, state);
  ASSERT_EQ(keys.count, 1);
  EXPECT_EQ(keys.items[0].panel, Index(kKindModeColumn));
  EXPECT_EQ(keys.items[0].cell, 3);
  EXPECT_EQ(Latched(kKindMainGrid), 1u << 3);
  EXPECT_EQ(Latched(kKindSidePanel), 0x3u);
  EXPECT_EQ(Latched(kKindModeColumn), 0u);
}

}  // namespace
}  // namespace zendra
