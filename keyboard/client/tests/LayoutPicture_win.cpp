// The layout pictures: which file is taken, that a panel is drawn at its own size
// whatever the picture's, the plain drawing without pictures, and inverted keys.
#include "keyboard/client/LayoutPicture_win.h"

#include <gtest/gtest.h>

#include "keyboard/client/Keys.h"
#include "keyboard/client/tests/ClientWindowsSupport_win.h"
#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::BuildAtSize;

using test::InstallDir;

// The tests load pictures from an install directory, draw panels into a memory bitmap and read
// single pixels back, so they need no window. Keyboard supplies the panel geometry for a size, and
// Surface the white ground against which drawn or inverted pixels show up. Most coordinates are
// taken from the panel's own tables or from KeyRectangle, which keeps the pixel checks tied to the
// layout. PictureSize starts from a zeroed BITMAP, so a handle that GetObjectW rejects gives 0 x
// 0.
SIZE PictureSize(HBITMAP picture) {
  BITMAP info{};
  GetObjectW(picture, sizeof(info), &info);
  return SIZE{info.bmWidth, info.bmHeight};
}

// A white memory surface to draw on.
struct Surface {
  explicit Surface(int width, int height) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    // Made to match the screen DC, not the new memory DC: a fresh memory DC holds a 1 x 1
    // monochrome bitmap, and a bitmap compatible with that would have no colours to compare.
    bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    // A new bitmap has undefined content, so it is painted white first. FillRect leaves out the
    // right and bottom edges, so this rectangle covers exactly width x height pixels.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Surface() {
    // The old bitmap goes back in first, because GDI does not delete a bitmap that is still
    // selected into a DC.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // A copy would release the same GDI handles a second time.
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  // GetPixel gives 0xFFFFFFFF for a point outside the bitmap, which the mask turns into white. A
  // surface must therefore cover each point tested, or a check for white passes without meaning.
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y) & 0xFFFFFF; }

  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

TEST(LayoutPicture, SizeFoldersAndPathLimit) {
  // Sizes outside 1 to 3 fall back to the small folder.
  const std::pair<std::uint32_t, const wchar_t*> rows[] = {
      {1, L"small\\"}, {2, L"medium\\"}, {3, L"large\\"}, {0, L"small\\"}, {7, L"small\\"}};
  for (const auto& r : rows) EXPECT_STREQ(SizeFolder(r.first), r.second) << r.first;
  EXPECT_EQ(PicturePath(L"C:\\Zendra", 2, L"NumberPhone", L".bmp"),
            L"C:\\Zendra\\Zendra bitmaps\\medium\\NumberPhone.bmp");
  // With folders, name and extension the path comes to 278 characters, over the 260 of MAX_PATH.
  // The result is then empty rather than a shortened path.
  const std::wstring longDir(240, L'x');
  EXPECT_EQ(PicturePath(longDir, 1, L"LetterNormal", L".png"), L"");
}

TEST(LayoutPicture, TakesTheFirstExtensionThatLoads) {
  // Medium "NumberPhone" has only a .bmp; large "LetterNormal" has a .png (300 x 200)
  // and a .bmp (20 x 20).
  struct Row {
    std::uint32_t size;
    const char16_t* layout;
    LONG width;  // 0: nothing loads
  };
  const Row rows[] = {
      {2, u"NumberPhone", 30}, {3, u"LetterNormal", 300}, {1, u"LetterNormal", 0}, {2, u"NoSuchLayout", 0}};
  for (const Row& r : rows) {
    HBITMAP picture = LoadLayoutPictureFrom(InstallDir(), r.size, r.layout);
    EXPECT_EQ(picture ? PictureSize(picture).cx : 0, r.width) << r.size;
    // The caller owns the loaded bitmap and has to delete it.
    if (picture) DeleteObject(picture);
  }
  EXPECT_EQ(LoadLayoutPictureFrom(L"", 2, u"NumberPhone"), nullptr);
  EXPECT_EQ(LoadLayoutPictureFrom(InstallDir() + L"\\missing", 2, u"NumberPhone"), nullptr);
}

TEST(LayoutPicture, APanelIsCopiedAtItsOwnSize) {
  const LayoutsState layouts = BuildAtSize(kSizeLarge);
  const Panel& grid = *PanelOfKind(layouts, kKindMainGrid);                   // 55..295 x 0..159
  HBITMAP picture = LoadLayoutPictureFrom(InstallDir(), 3, u"LetterNormal");  // 300 x 200 blue
  ASSERT_NE(picture, nullptr);
  Surface s(480, 200);
  CopyPicture(s.dc, grid, picture);
  DeleteObject(picture);
  const COLORREF blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
  EXPECT_EQ(s.At(grid.left, grid.top), blue);
  EXPECT_EQ(s.At(grid.right, grid.bottom), blue);
  EXPECT_EQ(s.At(grid.left - 1, grid.top), white);
  EXPECT_EQ(s.At(grid.right + 1, grid.top), white);
  EXPECT_EQ(s.At(grid.left, grid.bottom + 1), white);
}

// Pixels of the panel's rectangle that are not white.
int MarkedPixels(const Surface& s, const Panel& p) {
  int marked = 0;
  // The panel's right and bottom are its last pixels, hence <= in both loops.
  for (int y = p.top; y <= p.bottom; ++y) {
    for (int x = p.left; x <= p.right; ++x) marked += s.At(x, y) != RGB(255, 255, 255) ? 1 : 0;
  }
  return marked;
}

TEST(LayoutPicture, WithoutPicturesEveryPanelIsDrawnFromItsTables) {
  const LayoutsState layouts = BuildAtSize(kSizeSmall);
  Surface s(240, 81);
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    const Panel& p = layouts.panels[i];
    DrawPanelPlainly(s.dc, p);
    EXPECT_GT(MarkedPixels(s, p), 0) << i;
    // Every key is framed at its first cell's corner.
    EXPECT_EQ(s.At(p.left, p.top), RGB(0, 0, 0)) << i;
  }
  // The space pair is one key: no frame between its two cells.
  const Panel& grid = *PanelOfKind(layouts, kKindMainGrid);
  const int between = grid.left + grid.columnTable[1].first;
  const int middleRow = grid.rowTable[2].first + 3;
  EXPECT_EQ(s.At(between, middleRow), RGB(255, 255, 255));
  const int letterEdge = grid.left + grid.columnTable[2].first;
  EXPECT_EQ(s.At(letterEdge, middleRow), RGB(0, 0, 0));
}

TEST(LayoutPicture, InvertingAKeyTwiceRestoresIt) {
  const LayoutsState layouts = BuildAtSize(kSizeSmall);
  const Panel& grid = *PanelOfKind(layouts, kKindMainGrid);
  Surface s(240, 81);
  DrawPanelPlainly(s.dc, grid);
  const std::int32_t space = 2 * grid.columns;  // the left space pair, row 3
  const PixelRect r = KeyRectangle(grid, space);
  const COLORREF inside = s.At(r.left + 2, r.top + 2);
  const COLORREF corner = s.At(r.right, r.bottom);
  const COLORREF below = s.At(r.right, r.bottom + 1);
  InvertKeyRect(s.dc, grid, space);
  EXPECT_EQ(s.At(r.left + 2, r.top + 2), (~inside) & 0xFFFFFF);
  EXPECT_EQ(s.At(r.right, r.bottom), (~corner) & 0xFFFFFF);  // bounds inclusive
  EXPECT_EQ(s.At(r.right, r.bottom + 1), below);             // the row inset is left alone
  InvertKeyRect(s.dc, grid, space);
  EXPECT_EQ(s.At(r.left + 2, r.top + 2), inside);
}

TEST(LayoutPicture, APaintInvertsEachLatchedKeyOnce) {
  LayoutsState layouts = BuildAtSize(kSizeSmall);
  Surface plain(240, 81), latched(240, 81);
  PaintPanels(plain.dc, layouts, kSizeSmall, nullptr);
  Panel& grid = layouts.panels[layouts.panelOfKind[kKindMainGrid]];
  const std::int32_t space = 2 * grid.columns;
  SetLatched(grid, space, 1);  // both cells of the pair
  PaintPanels(latched.dc, layouts, kSizeSmall, nullptr);
  const PixelRect r = KeyRectangle(grid, space);
  for (int x : {r.left + 1, r.right - 1}) {
    EXPECT_EQ(latched.At(x, r.top + 1), (~plain.At(x, r.top + 1)) & 0xFFFFFF) << x;
  }
  EXPECT_EQ(latched.At(r.right + 3, r.top + 1), plain.At(r.right + 3, r.top + 1));
}

}  // namespace
}  // namespace zendra
