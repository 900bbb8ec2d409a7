// The built layout pictures against the layout tables: every picture the client can
// load exists at every size, has exactly its panel's size, and its key faces lie on the
// rectangles the hit test and the pressed-key inversion use.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/client/HitTest.h"
#include "keyboard/client/Keys.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/LayoutTables.h"
#include "keyboard/client/PanelGeometry.h"
#include "tools/zendra-pictures/LayoutNames.h"
#include "tools/zendra-pictures/PicturePalette.h"

namespace zendra {
namespace {

// Decodes each built PNG and compares it, pixel by pixel, with the Panel that BuildPanel makes
// from the layout tables. The parameterised test runs once for each entry of kSizes and goes
// through the shown layouts, checking a picture's dimensions before it calls CheckPicture.
// CheckPicture marks the face pixels while it walks the cells, then uses those marks to tell which
// remaining pixels must be gap.
struct Picture {
  std::int32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Rgb At(std::int32_t x, std::int32_t y) const {
    // Four bytes a pixel, rows without padding: in a picture 10 wide, (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92. Nothing checks the range, so callers must keep x and y inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return Rgb{rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  std::uint8_t AlphaAt(std::int32_t x, std::int32_t y) const {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }
};

bool LoadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  // Must be set before PNG_IMAGE_SIZE, which depends on it; libpng then converts whatever the file
  // holds to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<std::int32_t>(image.width);
  picture.height = static_cast<std::int32_t>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, the layout At and AlphaAt index.
  if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  return true;
}

std::string Narrow(const std::u16string& s) {
  // Each code unit is cut to one char, so only ASCII names come through unchanged.
  return std::string(s.begin(), s.end());
}

std::string Describe(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct SizeCase {
  std::int32_t keyboardSize;
  const char* folder;
};

constexpr SizeCase kSizes[] = {{kSizeSmall, "small"}, {kSizeMedium, "medium"}, {kSizeLarge, "large"}};

class BitmapsTest : public ::testing::TestWithParam<SizeCase> {};

// Every key's face on its pressed rectangle, the gap colour everywhere else, and some
// ink on every face.
void CheckPicture(const Panel& panel, const Picture& picture, const std::string& what) {
  std::vector<char> face(static_cast<std::size_t>(picture.width) * picture.height, 0);
  // A state holding just this panel, so that the hit test has no other panel to find.
  LayoutsState layouts;
  layouts.panels[0] = panel;
  layouts.panelCount = 1;
  const Rgb faceColour = KeyFaceColour(panel.kind);
  for (std::int32_t cell = 0; cell < panel.rows * panel.columns; ++cell) {
    const PixelRect r = KeyRectangle(panel, cell);
    std::int32_t ink = 0;
    // Right and bottom belong to the rectangle, hence <= in both loops.
    for (std::int32_t y = r.top; y <= r.bottom; ++y) {
      for (std::int32_t x = r.left; x <= r.right; ++x) {
        face[static_cast<std::size_t>(y) * picture.width + x] = 1;
        // Any pixel that differs from the face colour counts as part of the label.
        if (!(picture.At(x, y) == faceColour)) ++ink;
      }
    }
    EXPECT_GT(ink, 0) << what << " cell " << cell << " shows no label";
    // Corners away from a split key's diagonal: the face colour, and the hit test finds
    // a cell of this very key there.
    const std::int32_t corners[4][2] = {{r.left, r.top}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.bottom}};
    // The order of the table matters: a panel with half cells uses only its first two corners, top
    // left and bottom right.
    const std::int32_t cornerCount = panel.halfCells != 0 ? 2 : 4;
    const KeySpan key = KeyExtent(panel, cell);
    for (std::int32_t i = 0; i < cornerCount; ++i) {
      const std::int32_t x = corners[i][0], y = corners[i][1];
      EXPECT_EQ(Describe(picture.At(x, y)), Describe(faceColour))
          << what << " cell " << cell << " at " << x << "," << y;
      const CellHit hit = HitTest(layouts, x, y);
      ASSERT_EQ(hit.found, 1) << what << " at " << x << "," << y;
      // Cells are numbered row by row: with 10 columns, cell 14 is row 1, column 4. A key may span
      // several cells, so the hit is compared with the key's extent rather than with the cell
      // itself.
      const std::int32_t row = hit.cell / panel.columns, column = hit.cell % panel.columns;
      EXPECT_TRUE(row >= key.firstRow && row <= key.lastRow && column >= key.firstColumn && column <= key.lastColumn)
          << what << " cell " << cell << " corner hits cell " << hit.cell;
    }
  }
  std::int32_t wrongGap = 0, opaque = 1;
  for (std::int32_t y = 0; y < picture.height; ++y) {
    for (std::int32_t x = 0; x < picture.width; ++x) {
      if (picture.AlphaAt(x, y) != 255) opaque = 0;
      if (face[static_cast<std::size_t>(y) * picture.width + x] == 0 && !(picture.At(x, y) == kGapColour)) {
        // True only for the first wrong pixel, so a badly drawn picture reports one position and,
        // below, the total instead of a failure for every pixel.
        if (wrongGap++ == 0)
          ADD_FAILURE() << what << " gap pixel " << x << "," << y << " is " << Describe(picture.At(x, y));
      }
    }
  }
  EXPECT_EQ(wrongGap, 0) << what;
  EXPECT_EQ(opaque, 1) << what << " has transparent pixels";
}

TEST_P(BitmapsTest, EveryLayoutHasItsPanelsSizeAndTheHitTestsKeys) {
  const SizeCase size = GetParam();
  for (const std::u16string& name : ShownLayoutNames()) {
    const std::string what = std::string(size.folder) + "/" + Narrow(name);
    const LayoutVariant* variant = FindLayout(name.c_str());
    ASSERT_NE(variant, nullptr) << what;
    Panel panel;
    BuildPanel(panel, *variant, size.keyboardSize, 0);
    Picture picture;
    const std::string path = std::string(ZENDRA_BITMAPS_DIR) + "/" + size.folder + "/" + Narrow(name) + ".png";
    ASSERT_TRUE(LoadPng(path, picture)) << path;
    EXPECT_EQ(picture.width, PanelWidth(variant->kind, size.keyboardSize)) << what;
    EXPECT_EQ(picture.height, KeyboardHeight(size.keyboardSize)) << what;
    if (picture.width != panel.right + 1 || picture.height != panel.bottom + 1) continue;
    CheckPicture(panel, picture, what);
  }
}

// The folder serves as the test name's suffix, so it must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapsTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<SizeCase>& p) { return std::string(p.param.folder); });

}  // namespace
}  // namespace zendra
