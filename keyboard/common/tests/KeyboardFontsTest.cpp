// Font heights from points, the slides font the options ask for, and the window bottom
// fitted to the menu bar.
#include "keyboard/common/KeyboardFonts.h"

#include <gtest/gtest.h>

#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/common/VisibleArea.h"

namespace zendra {
namespace {

TEST(FontPixelHeight, RoundsToTheNearestPixelHalvesUp) {
  struct Row {
    std::uint32_t points;
    std::int32_t ppi;
    std::int32_t height;
  };
  const Row rows[] = {
      {9, 96, 12},
      {10, 96, 13},  // 960 / 72 = 13 remainder 24
      {8, 96, 11},   // 768 / 72 = 10 remainder 48
      {14, 96, 19},
      {0, 96, 0},
      {9, 192, 24},
      {7, 120, 12},
      {3, 12, 1},
      {1, 35, 0},
      {1, 36, 1},                     // exactly half goes up
      {4294967295u, 96, 2147483647},  // past the 32-bit range: held at its largest
      {4294967295u, 1, 59652324},     // the product itself needs more than 32 bits
  };
  for (const Row& r : rows) EXPECT_EQ(FontPixelHeight(r.points, r.ppi), r.height) << r.points << " at " << r.ppi;
}

// A stored size of any value gives a font no taller than the screen and at least one
// pixel high; 0 keeps the font's default height.
TEST(FittedFontPixelHeight, HoldsTheHeightBetweenOnePixelAndTheScreen) {
  struct Row {
    std::uint32_t points;
    std::int32_t ppi, screenHeight, height;
  };
  const Row rows[] = {
      {9, 96, 320, 12},
      {4294967295u, 96, 320, 320},
      {4294967295u, 96, 640, 640},
      {240, 96, 320, 320},
      {239, 96, 320, 319},
      {1, 35, 320, 1},
      {0, 96, 320, 0},
      {9, 96, 0, 1},
      {2147483648u, 192, 240, 240},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FittedFontPixelHeight(r.points, r.ppi, r.screenHeight), r.height) << r.points << " on " << r.screenHeight;
  }
}

TEST(SlidesFontRequest, TakesTheOptionsOrFallsBackToTahomaNineBold) {
  struct Row {
    bool stored;  // false: no "Slides font name" value
    std::u16string face;
    std::uint32_t size, bold, italic;
    const char16_t* expectedFace;
    std::uint32_t expectedPoints;
    bool expectedBold, expectedItalic;
  };
  const Row rows[] = {
      {false, u"", 20, 0, 1, u"Tahoma", 9, true, false},
      {true, u"", 20, 0, 1, u"Tahoma", 9, true, false},
      {true, std::u16string(u"\0Courier", 8), 20, 0, 1, u"Tahoma", 9, true, false},  // empty before the text
      {true, u"Courier New", 20, 0, 1, u"Courier New", 20, false, true},
      {true, u"Courier New", 0, 5, 0, u"Courier New", 0, true, false},
      {true, u"Verdana", 4294967295u, 0xFFFFFFFFu, 2, u"Verdana", 4294967295u, true, true},
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    store.AddKey(kOptionsKeyPath);
    if (r.stored) store.SetString(kOptionsKeyPath, kSlidesFontNameValue, r.face);
    KeyboardSettings settings;
    settings.slidesFontSize = r.size;
    settings.slidesFontBold = r.bold;
    settings.slidesFontItalic = r.italic;
    const FontRequest font = SlidesFontRequest(store, settings);
    EXPECT_EQ(font.face, r.expectedFace);
    EXPECT_EQ(font.points, r.expectedPoints);
    EXPECT_EQ(font.bold, r.expectedBold);
    EXPECT_EQ(font.italic, r.expectedItalic);
  }
}

TEST(SlidesFontRequest, AnUnreadableOptionsKeyGivesTheFallback) {
  MemorySettingsStore store;
  store.SetString(kOptionsKeyPath, kSlidesFontNameValue, u"Courier New");
  store.failOpen = true;
  KeyboardSettings settings;
  settings.slidesFontSize = 20;
  const FontRequest font = SlidesFontRequest(store, settings);
  EXPECT_EQ(font.face, u"Tahoma");
  EXPECT_EQ(font.points, 9u);
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.italic);
}

TEST(VisibleArea, MenuBarHeightFollowsTheScreenSize) {
  struct Row {
    std::int32_t width, height, menuBar;
  };
  const Row rows[] = {{240, 320, 23}, {320, 240, 23}, {240, 240, 23}, {320, 320, 23},
                      {480, 640, 52}, {640, 480, 52}, {321, 240, 52}, {240, 321, 52}};
  for (const Row& r : rows) {
    EXPECT_EQ(PlacementMenuBarHeight(r.width, r.height), r.menuBar) << r.width << " x " << r.height;
  }
}

TEST(VisibleArea, TheMenuBarComesOffOnlyWhenThereIsNoRoomForItBelow) {
  struct Row {
    std::int32_t visibleBottom, width, height, fitted;
  };
  const Row rows[] = {
      {320, 240, 320, 297},  // no panel: the whole screen is visible
      {296, 240, 320, 273},  // room below 23: not greater than the bar
      {295, 240, 320, 295},  // room below 24: the bar fits below
      {214, 240, 320, 214},  // panel up
      {588, 480, 640, 536},  // room below 51 on a large screen
      {587, 480, 640, 535},  // room below 52: still not greater
      {586, 480, 640, 586},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FittedBottom(r.visibleBottom, r.width, r.height), r.fitted)
        << r.visibleBottom << " on " << r.width << " x " << r.height;
  }
}

}  // namespace
}  // namespace zendra
