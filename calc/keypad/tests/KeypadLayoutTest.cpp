#include "calc/keypad/KeypadLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace abacine {
namespace {

TEST(ScaleTest, EveryScreenHeightAndAnUnknownOne) {
  struct Case {
    int32_t height;
    int32_t x;  // ScaleX(v)
    int32_t y;  // ScaleY(v)
  };
  // v = 15 shows the truncation of the 3/4 and 3/2 rules.
  const Case cases[] = {{240, 15, 11}, {320, 15, 15}, {480, 30, 22}, {640, 30, 30},
                        {0, 0, 0},     {300, 0, 0},   {-320, 0, 0}};
  // Only x is exact: it stays or doubles. For y, height 240 gives 15 * 3/4 = 11.25, cut to 11, and
  // height 480 gives 15 * 3/2 = 22.5, cut to 22. An unlisted height gives 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_EQ(ScaleX(15, c.height), c.x);
    EXPECT_EQ(ScaleY(15, c.height), c.y);
  }
  // Left and right follow the x rule, top and bottom the y rule: 212 * 3/4 = 159 and 248 * 3/4 =
  // 186, while 40 and 80 stay.
  EXPECT_EQ(ScaleRect(Rect{40, 212, 80, 248}, 240), (Rect{40, 159, 80, 186}));
  EXPECT_EQ(ScaleRect(Rect{40, 212, 80, 248}, 480), (Rect{80, 318, 160, 372}));
}

// Edges are outside, so a point on the line shared by two neighbours hits neither of them.
TEST(PointInRectTest, StrictOnAllFourSides) {
  const Rect r{10, 20, 30, 40};
  EXPECT_TRUE(PointInRect(11, 21, r));
  EXPECT_TRUE(PointInRect(29, 39, r));
  EXPECT_FALSE(PointInRect(10, 25, r));
  EXPECT_FALSE(PointInRect(30, 25, r));
  EXPECT_FALSE(PointInRect(20, 20, r));
  EXPECT_FALSE(PointInRect(20, 40, r));
  // An empty rectangle has no inside, so it can never be hit.
  EXPECT_FALSE(PointInRect(20, 25, Rect{}));
}

// The layout viewed as a flat list of rectangles, so a test covers every field.
std::vector<Rect> AllRects(const LayoutRects& rects) {
  // The bytes are copied as an array of Rect, so a member of another size would shift or cut what
  // follows it.
  static_assert(sizeof(LayoutRects) % sizeof(Rect) == 0, "LayoutRects holds only rectangles");
  // The count comes from the structure's size, so a rectangle added to the layout is tested
  // without a change here.
  std::vector<Rect> all(sizeof(LayoutRects) / sizeof(Rect));
  std::memcpy(all.data(), &rects, sizeof(LayoutRects));
  return all;
}

TEST(ComputeLayoutTest, EveryRectangleScaledForEachScreen) {
  // The landscape screens too: the face keeps its scaled width, the display with it.
  const int32_t screens[][2] = {{240, 320}, {240, 240}, {480, 640}, {480, 480}, {800, 600}, {320, 240}, {640, 480}};
  const std::vector<Rect> design = AllRects(DesignLayout());
  for (const auto& s : screens) {
    SCOPED_TRACE(testing::Message() << s[0] << "x" << s[1]);
    const KeypadLayout layout = ComputeLayout(s[0], s[1]);
    const std::vector<Rect> working = AllRects(layout);
    for (size_t i = 0; i < design.size(); ++i) {
      ASSERT_EQ(working[i], ScaleRect(design[i], s[1])) << "rectangle " << i;
    }
    EXPECT_EQ(layout.screenRect, (Rect{0, 0, s[0], s[1]}));
    EXPECT_EQ(layout.windowRect, layout.screenRect);
  }
}

// On the landscape screens the result and the input line end where the scaled face ends
// them, inside the face.
TEST(ComputeLayoutTest, OnALandscapeScreenTheLinesEndInsideTheFace) {
  const struct {
    int32_t w, h;
    Rect result, input;
  } cases[] = {
      {320, 240, {10, 24, 230, 40}, {10, 40, 230, 66}},
      {640, 480, {20, 48, 460, 81}, {20, 81, 460, 132}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const KeypadLayout l = ComputeLayout(c.w, c.h);
    EXPECT_EQ(l.ResultRect, c.result);
    EXPECT_EQ(l.InputLineRect, c.input);
    EXPECT_EQ(l.DisplayRect.right, ScaleX(kDesignWidth, c.h));
  }
}

TEST(ComputeLayoutTest, UnknownHeightCollapsesEverything) {
  const KeypadLayout layout = ComputeLayout(800, 600);
  for (const Rect& r : AllRects(layout)) ASSERT_EQ(r, Rect{});
  // The point lies inside a button at the design size, but empty rectangles catch nothing.
  EXPECT_EQ(HitButton(layout, 60, 230), kNoButton);
}

TEST(ComputeLayoutTest, DisplayFontIsSmallerOnSquareScreens) {
  const struct {
    int32_t w, h, fontW, fontH;
  } cases[] = {{240, 320, 10, 24}, {320, 240, 10, 24}, {480, 640, 10, 24}, {240, 240, 7, 18}, {480, 480, 7, 18}};
  for (const auto& c : cases) {
    const KeypadLayout layout = ComputeLayout(c.w, c.h);
    // The shape of the screen decides, not its resolution: 480 x 640 has the same font as 240 x
    // 320.
    EXPECT_EQ(layout.displayFontWidth, c.fontW) << c.w << "x" << c.h;
    EXPECT_EQ(layout.displayFontHeight, c.fontH) << c.w << "x" << c.h;
  }
}

TEST(DesignLayoutTest, SpritesAndLabelsWhereTheSkinHoldsThem) {
  const LayoutRects& d = DesignLayout();
  EXPECT_EQ(d.TabPressedSprites[2], (Rect{70, 464, 170, 480}));
  EXPECT_EQ(d.FunctionLabelSprites[0], d.ButtonRects[kFirstDynamicButton]);
  EXPECT_EQ(d.FunctionLabelSprites[14], d.ButtonRects[kLastDynamicButton]);
  EXPECT_EQ(d.FunctionLabelSprites[15], (Rect{40, 320, 80, 344}));
  EXPECT_EQ(d.FunctionLabelSprites[33], (Rect{160, 392, 200, 416}));
  EXPECT_EQ(d.ButtonRects[kNoButton], Rect{});
  // The buttons tile the keypad below the top row without overlapping.
  int32_t area = 0;
  for (ButtonId id = kFirstButton; id <= kLastButton; ++id) {
    const Rect& r = d.ButtonRects[id];
    area += (r.right - r.left) * (r.bottom - r.top);
  }
  EXPECT_EQ(area, 240 * (320 - 88));
}

TEST(HitButtonTest, EveryButtonCentreHitsItselfOnEveryScreen) {
  const int32_t screens[][2] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}, {480, 480}};
  for (const auto& s : screens) {
    const KeypadLayout layout = ComputeLayout(s[0], s[1]);
    for (ButtonId id = kFirstButton; id <= kLastButton; ++id) {
      const Rect& r = layout.ButtonRects[id];
      // Integer centres stay clear of the edges, which hit nothing, so each button must find
      // itself at every scale.
      EXPECT_EQ(HitButton(layout, (r.left + r.right) / 2, (r.top + r.bottom) / 2), id)
          << s[0] << "x" << s[1] << " button " << id;
    }
  }
}

// The redraw draws the group button with the face's background, before the display is
// laid over it: the two never overlap.
TEST(ComputeLayoutTest, TheGroupButtonLiesOutsideTheDisplayOnEveryScreen) {
  const int32_t screens[][2] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}};
  for (const auto& s : screens) {
    const KeypadLayout layout = ComputeLayout(s[0], s[1]);
    const Rect& group = layout.ButtonRects[kButtonGroup];
    const Rect& display = layout.DisplayRect;
    EXPECT_GT(group.right, group.left);
    const bool apart = group.right <= display.left || display.right <= group.left || group.bottom <= display.top ||
                       display.bottom <= group.top;
    EXPECT_TRUE(apart) << s[0] << "x" << s[1];
  }
}

TEST(HitButtonTest, EdgesAndOutsideHitNothing) {
  const KeypadLayout portrait = ComputeLayout(240, 320);
  const struct {
    int32_t x, y;
    ButtonId expected;
  } cases[] = {
      {80, 190, kNoButton},  // shared edge of buttons 2 and 3
      {79, 190, 2},
      {81, 190, 3},
      {60, 212, kNoButton},  // shared edge of buttons 2 and 1
      {0, 120, kNoButton},   // left screen edge
      {239, 100, kButtonClear},
      {240, 100, kNoButton},  // right screen edge
      {100, 50, kNoButton},   // display
      {100, 8, kNoButton},    // tab strip
      {20, 319, kButtonMemoryClear},
      {20, 320, kNoButton},
      {215, 96, kNoButton},  // between 46 and 47
      {-5, -5, kNoButton},
  };
  // The pairs around an edge show its exact width: x = 79 is button 2, 80 is nothing and 81 is
  // button 3.
  for (const auto& c : cases) EXPECT_EQ(HitButton(portrait, c.x, c.y), c.expected) << c.x << "," << c.y;
  // On the small landscape screen y is scaled by 3/4: button 1 spans y 159..186.
  const KeypadLayout landscape = ComputeLayout(320, 240);
  EXPECT_EQ(HitButton(landscape, 60, 160), kButtonDigitZero);
  // y = 159 is the scaled top edge, and edges stay excluded after scaling.
  EXPECT_EQ(HitButton(landscape, 60, 159), kNoButton);
  // On the double screen the edge between 2 and 3 moves to x = 160.
  const KeypadLayout doubled = ComputeLayout(480, 640);
  EXPECT_EQ(HitButton(doubled, 160, 380), kNoButton);
  EXPECT_EQ(HitButton(doubled, 159, 380), 2);
}

}  // namespace
}  // namespace abacine
