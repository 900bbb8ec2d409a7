// Fonts as the platform describes them back, the slides font from the options in the
// registry, and the visible area without an input panel.
#include "keyboard/common/KeyboardFonts_win.h"

#include <gtest/gtest.h>

#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/common/VisibleArea.h"

namespace zendra {
namespace {

// Reads back the description the font was made with. It starts zeroed, so a failed call leaves
// zeros and not stray values. The font stays the caller's to delete.
LOGFONTW Describe(HFONT font) {
  LOGFONTW description{};
  GetObjectW(font, sizeof(description), &description);
  return description;
}

// GetObjectW returns the values asked for, not the font the system picks to draw with, so these
// rows hold even where a face is not installed.
TEST(MakeFont, DescribesTheFaceSizeAndStyle) {
  struct Row {
    const wchar_t* face;
    std::uint32_t points;
    bool bold, italic;
    const wchar_t* expectedFace;
  };
  // lfFaceName has room for 31 characters and the terminator, so the long name is cut after "than
  // the". A null face is described as an empty name.
  const Row rows[] = {
      {L"Courier New", 10, false, true, L"Courier New"},
      {L"Tahoma", 9, true, false, L"Tahoma"},
      {L"A face name far longer than the thirty-one characters", 8, false, false, L"A face name far longer than the"},
      {nullptr, 12, true, true, L""},
  };
  for (const Row& r : rows) {
    HFONT font = MakeFont(r.face, r.points, r.bold, r.italic);
    ASSERT_NE(font, nullptr);
    const LOGFONTW d = Describe(font);
    // A negative lfHeight asks for the height of the characters, without the internal leading that
    // a positive one would include. At 96 pixels per inch, 10 points give -13.
    EXPECT_EQ(d.lfHeight, -FontPixelHeight(r.points, ScreenPixelsPerInch()));
    EXPECT_EQ(d.lfWidth, 0);
    EXPECT_EQ(d.lfEscapement, 0);
    EXPECT_EQ(d.lfWeight, r.bold ? 700 : 400);
    EXPECT_EQ(d.lfItalic != 0, r.italic);
    EXPECT_FALSE(d.lfUnderline);
    EXPECT_FALSE(d.lfStrikeOut);
    EXPECT_EQ(d.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(d.lfPitchAndFamily, 0x20);
    EXPECT_STREQ(d.lfFaceName, r.expectedFace);
    DeleteObject(font);
  }
}

TEST(MakeFont, ReadsThePixelsPerInchOfTheScreen) {
  HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(ScreenPixelsPerInch(), ppi);
}

// "Slides font name" as the registry holds it, with the size and style of the options.
TEST(MakeSlidesFont, TakesTheOptionsOrFallsBackToTahomaNineBold) {
  // RegDeleteTreeW needs wchar_t text, while kOptionsKeyPath is char16_t. Both must name the same
  // key, or values from one row would reach the next. The test works on the current user's real
  // key and deletes it before each row and at the end.
  constexpr wchar_t kOptionsKey[] = L"Software\\Durnwell Solutions\\Zendra\\Options";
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
  // Bold keeps its default, so the row with a stored face expects weight 400. The fallback rows
  // must ignore the size of 20 and the italic flag set here.
  KeyboardSettings settings;
  settings.slidesFontSize = 20;
  settings.slidesFontItalic = 1;
  RegistrySettingsStore store;
  for (const Row& r : rows) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kOptionsKey);
    ASSERT_NE(store.OpenOrCreateKey(kOptionsKeyPath), KeyOpenResult::Failed);
    // A null face leaves the value absent, while "" writes an empty one; both must lead to the
    // fallback.
    if (r.face) {
      ASSERT_TRUE(store.WriteString(kOptionsKeyPath, kSlidesFontNameValue, r.face));
    }
    HFONT font = MakeSlidesFont(store, settings);
    ASSERT_NE(font, nullptr);
    const LOGFONTW d = Describe(font);
    EXPECT_STREQ(d.lfFaceName, r.expectedFace);
    EXPECT_EQ(d.lfHeight, -FontPixelHeight(r.expectedPoints, ScreenPixelsPerInch()));
    EXPECT_EQ(d.lfWeight, r.weight);
    EXPECT_EQ(d.lfItalic != 0, r.italic);
    DeleteObject(font);
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, kOptionsKey);
}

TEST(FitVisibleArea, WithoutAnInputPanelTheMenuBarIsTakenOffTheScreen) {
  // No host: the whole screen is visible, so nothing is left below it.
  const RECT area = FitVisibleArea();
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.right, width);
  // With 0 pixels left below the area, the bar has no room there and comes off the bottom: a
  // screen of 240 by 320 ends at 320 - 23 = 297.
  EXPECT_EQ(area.bottom, height - PlacementMenuBarHeight(width, height));
}

}  // namespace
}  // namespace zendra
