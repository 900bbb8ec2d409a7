// The built layout pictures as the keyboard client loads them (SHLoadImageFile): each
// becomes a bitmap of its panel's size with the gap and key colours where the tables
// put them.
#include "platform/shell/HandheldShell_win.h"

#include <gtest/gtest.h>

#include <string>

#include "keyboard/client/Keys.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/LayoutTables.h"
#include "keyboard/client/PanelGeometry.h"
#include "platform/WideText.h"
#include "tools/zendra-pictures/LayoutNames.h"
#include "tools/zendra-pictures/PicturePalette.h"

namespace zendra {
namespace {

COLORREF ColourRef(Rgb c) {
  return RGB(c.r, c.g, c.b);
}

TEST(BitmapsLoad, EveryPictureLoadsAtItsPanelsSize) {
  const struct {
    std::int32_t keyboardSize;
    const wchar_t* folder;
  } sizes[] = {{kSizeSmall, L"small"}, {kSizeMedium, L"medium"}, {kSizeLarge, L"large"}};
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  for (const auto& size : sizes) {
    for (const std::u16string& name : ShownLayoutNames()) {
      const std::wstring path =
          std::wstring(ZENDRA_BITMAPS_DIR) + L"/" + size.folder + L"/" + wide::toWide(name) + L".png";
      const LayoutVariant* variant = FindLayout(name.c_str());
      ASSERT_NE(variant, nullptr);
      Panel panel;
      BuildPanel(panel, *variant, size.keyboardSize, 0);
      HBITMAP bitmap = SHLoadImageFile(path.c_str());
      ASSERT_NE(bitmap, nullptr) << std::string(name.begin(), name.end());
      BITMAP info{};
      GetObjectW(bitmap, sizeof info, &info);
      EXPECT_EQ(info.bmWidth, panel.right + 1);
      EXPECT_EQ(info.bmHeight, panel.bottom + 1);
      HGDIOBJ old = SelectObject(dc, bitmap);
      // The top left pixel lies in the gap before the first key; the first key's face
      // starts right after it.
      const PixelRect first = KeyRectangle(panel, 0);
      EXPECT_EQ(GetPixel(dc, 0, 0), ColourRef(kGapColour));
      EXPECT_EQ(GetPixel(dc, first.left, first.top), ColourRef(KeyFaceColour(panel.kind)));
      EXPECT_EQ(GetPixel(dc, first.left - 1, first.top), ColourRef(kGapColour));
      SelectObject(dc, old);
      DeleteObject(bitmap);
    }
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace zendra
