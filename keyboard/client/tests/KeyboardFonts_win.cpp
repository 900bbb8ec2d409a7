// Fonts made from a face and points, the slides font from the options, and the menu
// bar taken off the visible area.
#include "keyboard/client/KeyboardFonts_win.h"

#include <gtest/gtest.h>

#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {
namespace {

// GetObjectW gives back the description the font was created with, not the face that is matched
// when drawing. The face name checks therefore hold even where the font is not installed.
LOGFONTW Describe(HFONT font) {
  LOGFONTW description{};
  GetObjectW(font, sizeof(description), &description);
  return description;
}

// A point is 1/72 inch, so the height is points * ppi / 72, rounded to nearest with halves going
// up: 10 * 96 / 72 = 13.33 gives 13, 8 * 96 / 72 = 10.67 gives 11, and 36 / 72 gives 1 while 35 /
// 72 gives 0.
TEST(FontPixelHeight, RoundsARemainderOfHalfAPointUp) {
  struct Row {
    std::uint32_t points;
    std::int32_t ppi;
    std::int32_t height;
  };
  const Row rows[] = {
      {9, 96, 12}, {10, 96, 13}, {8, 96, 11}, {0, 96, 0}, {9, 192, 24}, {7, 120, 12}, {1, 36, 1}, {1, 35, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(FontPixelHeight(r.points, r.ppi), r.height) << r.points << " at " << r.ppi;
}

TEST(MakeFont, DescribesTheFaceSizeAndStyle) {
  HFONT font = MakeFont(L"Courier New", 10, false, true);
  ASSERT_NE(font, nullptr);
  const LOGFONTW d = Describe(font);
  // A negative lfHeight asks for the character height; a positive one would mean the cell height,
  // which includes the internal leading.
  EXPECT_EQ(d.lfHeight, -FontPixelHeight(10, ScreenPixelsPerInch()));
  EXPECT_EQ(d.lfWeight, 400);
  EXPECT_TRUE(d.lfItalic);
  EXPECT_FALSE(d.lfUnderline);
  EXPECT_EQ(d.lfCharSet, DEFAULT_CHARSET);
  // 0x20 is FF_SWISS together with DEFAULT_PITCH, which is 0.
  EXPECT_EQ(d.lfPitchAndFamily, 0x20);
  EXPECT_STREQ(d.lfFaceName, L"Courier New");
  DeleteObject(font);
}

// The fallback is all or nothing: without a face name, the size 20 and the italic flag set here
// are ignored too.
TEST(MakeSlidesFont, TakesTheOptionsOrFallsBackToTahomaNineBold) {
  KeyboardSettings settings;
  settings.slidesFontSize = 20;
  settings.slidesFontItalic = 1;
  struct Row {
    const char16_t* face;  // none: no value
    const wchar_t* expectedFace;
    std::uint32_t expectedPoints;
    LONG weight;
    bool italic;
  };
  const Row rows[] = {
      {nullptr, L"Tahoma", 9, 700, false},
      {u"", L"Tahoma", 9, 700, false},
      {u"Courier New", L"Courier New", 20, 400, true},
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    store.AddKey(kOptionsKeyPath);
    // A null face leaves the value out of the store, while an empty one is stored as such; both
    // have to end in the fallback.
    if (r.face) store.SetString(kOptionsKeyPath, kSlidesFontNameValue, r.face);
    HFONT font = MakeSlidesFont(store, settings);
    ASSERT_NE(font, nullptr);
    const LOGFONTW d = Describe(font);
    EXPECT_STREQ(d.lfFaceName, r.expectedFace);
    EXPECT_EQ(d.lfHeight, -FontPixelHeight(r.expectedPoints, ScreenPixelsPerInch()));
    EXPECT_EQ(d.lfWeight, r.weight);
    EXPECT_EQ(d.lfItalic != 0, r.italic);
    DeleteObject(font);
  }
}

// The taller bar starts once a side exceeds 320: 320 x 320 still gives 23, 321 x 240 gives 52.
TEST(FitVisibleArea, MenuBarHeightFollowsTheScreenSize) {
  struct Row {
    std::int32_t width, height, menuBar;
  };
  const Row rows[] = {{240, 320, 23}, {320, 240, 23}, {240, 240, 23}, {320, 320, 23},
                      {480, 640, 52}, {640, 480, 52}, {321, 240, 52}};
  for (const Row& r : rows) EXPECT_EQ(PlacementMenuBarHeight(r.width, r.height), r.menuBar);
}

TEST(FitVisibleArea, WithoutAnInputPanelTheMenuBarIsTakenOffTheScreen) {
  // No host: the whole screen is visible, so nothing is left below it.
  const RECT area = FitVisibleArea();
  // The expected values come from the screen the test runs on. At 480 x 640 the bottom would be
  // 640 - 52 = 588.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.right, width);
  EXPECT_EQ(area.bottom, height - PlacementMenuBarHeight(width, height));
}

}  // namespace
}  // namespace zendra
