// Panel placement: menu bar height, the initial dock, input method rectangles and
// the visible desktop other programs are told about.
#include "platform/host/PanelLayout.h"

#include <gtest/gtest.h>

namespace panel {
namespace {

TEST(MenuBarHeight, FollowsScreenSizeAndStoredValue) {
  struct Row {
    int32_t w, h;
    bool hasStored;
    uint32_t stored;
    int32_t expected;
  } rows[] = {
      {240, 320, false, 0, 23},  // small screen
      {320, 240, true, 40, 23},  // small screens ignore the stored value
      {240, 240, false, 0, 23},
      {480, 640, false, 0, 52},  // larger screen, nothing stored
      {480, 640, true, 30, 30},
      {640, 480, true, 0, 0},
      {321, 320, false, 0, 52},  // one side over the limit is enough
      {480, 640, true, 0xFFFFFFFFu, INT32_MAX},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MenuBarHeight(r.w, r.h, r.hasStored, r.stored), r.expected) << r.w << "x" << r.h;
  }
}

TEST(InitialPanel, DocksAcrossTheScreenOnTheMenuBar) {
  PanelState s = InitialPanel(240, 320, 23);
  EXPECT_EQ(s.panel, (Rect{0, 297 - kDefaultPanelHeight, 240, 297}));
  EXPECT_FALSE(s.visible);
  // A screen lower than the default panel keeps the top on the screen.
  EXPECT_EQ(InitialPanel(100, 50, 23).panel.top, 0);
}

TEST(PanelButton, RightEndOfTheMenuBarStrip) {
  struct Row {
    int32_t w, h, bar;
    Rect expected;
  } rows[] = {
      {240, 320, 23, {206, 297, 240, 320}},
      {320, 240, 23, {286, 217, 320, 240}},
      {480, 640, 52, {402, 588, 480, 640}},
      {20, 320, 23, {0, 297, 20, 320}},  // narrower than the button: the whole width
  };
  for (const Row& r : rows) EXPECT_EQ(PanelButton(InitialPanel(r.w, r.h, r.bar)), r.expected) << r.w << "x" << r.h;
  // Hit-tested on its inside, left and top edges included.
  const PanelState s = InitialPanel(240, 320, 23);
  EXPECT_TRUE(OnPanelButton(s, 206, 297));
  EXPECT_TRUE(OnPanelButton(s, 239, 319));
  EXPECT_FALSE(OnPanelButton(s, 205, 310));
  EXPECT_FALSE(OnPanelButton(s, 220, 296));
  EXPECT_FALSE(OnPanelButton(s, 240, 310));
}

TEST(ApplyInputMethodRect, MovesOnlyForANewNonEmptyRectangle) {
  PanelState s = InitialPanel(240, 320, 23);
  Rect keyboard{0, 216, 240, 297};
  EXPECT_TRUE(ApplyInputMethodRect(s, keyboard));
  EXPECT_EQ(s.panel, keyboard);
  EXPECT_FALSE(ApplyInputMethodRect(s, keyboard));               // same again
  EXPECT_FALSE(ApplyInputMethodRect(s, Rect{}));                 // all zero: untouched
  EXPECT_FALSE(ApplyInputMethodRect(s, Rect{10, 200, 5, 297}));  // inside out
  EXPECT_EQ(s.panel, keyboard);
}

TEST(VisibleDesktop, EndsAtThePanelTopOnlyWhileItShows) {
  PanelState s = InitialPanel(480, 640, 52);
  ApplyInputMethodRect(s, Rect{79, 480, 401, 588});
  EXPECT_EQ(VisibleDesktop(s), (Rect{0, 0, 480, 640}));
  EXPECT_EQ(PanelFlags(s), kFlagDocked);
  s.visible = true;
  EXPECT_EQ(VisibleDesktop(s), (Rect{0, 0, 480, 480}));
  EXPECT_EQ(PanelFlags(s), kFlagOn | kFlagDocked);
  // A panel asked above the screen leaves nothing visible, never a negative height.
  ApplyInputMethodRect(s, Rect{0, -20, 480, 100});
  EXPECT_EQ(VisibleDesktop(s).bottom, 0);
}

// A PC's work area that does not start at the screen's corner (a task bar on the left).
constexpr Rect kWorkArea{60, 0, 1024, 740};

TEST(PcPanel, DocksAtTheBottomCentreOfTheWorkAreaAsWideAsAsked) {
  PanelState s = InitialPcPanel(kWorkArea, 23);
  EXPECT_EQ(s.panel, (Rect{60, 740 - kDefaultPanelHeight, 1024, 740}));
  struct Row {
    Rect requested;
    Rect expected;
  } rows[] = {
      {{0, 480, 480, 640}, {302, 580, 782, 740}},    // where it asked does not count, only the size
      {{302, 580, 782, 740}, {302, 580, 782, 740}},  // already there
      {{10, 10, 250, 90}, {422, 660, 662, 740}},     // a smaller keyboard
      {{0, 0, 2000, 100}, {60, 640, 1024, 740}},     // wider than the area: as wide as the area
      {{0, -900, 100, 100}, {492, 0, 592, 740}},     // higher than the area: as high as the area
  };
  for (const Row& r : rows) {
    ApplyInputMethodRect(s, r.requested);
    EXPECT_EQ(s.panel, r.expected) << r.requested.left << "," << r.requested.top;
  }
  EXPECT_FALSE(ApplyInputMethodRect(s, Rect{5, 5, 105, 745}));  // the same size again: it stays
  EXPECT_FALSE(ApplyInputMethodRect(s, Rect{}));
}

TEST(PcPanel, LeavesTheWorkAreaAboveItAndPutsTheButtonInItsCorner) {
  PanelState s = InitialPcPanel(kWorkArea, 23);
  ApplyInputMethodRect(s, Rect{0, 0, 480, 160});
  EXPECT_EQ(VisibleDesktop(s), kWorkArea);
  s.visible = true;
  EXPECT_EQ(VisibleDesktop(s), (Rect{60, 0, 1024, 580}));
  EXPECT_EQ(PanelButton(s), (Rect{990, 717, 1024, 740}));
  EXPECT_TRUE(OnPanelButton(s, 990, 717));
  EXPECT_FALSE(OnPanelButton(s, 1024, 739));
}

}  // namespace
}  // namespace panel
