// Pick Unicode: layout, cells, paging over mapped characters and the cmap test.
#include "keyboard/slides/UnicodePicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zendra {
namespace {

// 240 x 250 client, text height 12 (cell 16): 12 columns, 12 rows, 144 a page.
PickerLayout Layout() {
  return LayoutPicker(240, 250, 12, 100, 14, 50, 20);
}

TEST(UnicodePicker, LayoutAndCells) {
  const PickerLayout l = Layout();
  EXPECT_EQ(l.cell, 16);
  EXPECT_EQ(l.columns, (240 - 48) / 16);
  EXPECT_EQ(l.rows, (250 - 16 - 20 - 20) / 16);
  EXPECT_EQ(l.grid.left, 14);
  EXPECT_EQ(l.grid.top, 30);
  EXPECT_EQ(l.number.left, 12 * 16 - 50 + 14);                              // right-aligned with the grid
  EXPECT_EQ(LayoutPicker(240, 250, 12, 150, 14, 50, 20).number.left, 166);  // not left of label width + 16
  EXPECT_EQ(l.result.top, 30 + l.rows * 16 + 5);
  std::int32_t row = -1;
  std::int32_t column = -1;
  EXPECT_TRUE(CellAtPoint(l, 14 + 16 * 2 + 3, 30 + 16 + 1, &row, &column));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(CharacterAt(l, 0x41, row, column), 0x41 + 12 + 2);
  EXPECT_EQ(CharacterAt(l, 0xFFFF, 0, 1), 0);
  EXPECT_FALSE(CellAtPoint(l, 13, 40, &row, &column));
  EXPECT_FALSE(CellAtPoint(l, 14 + 12 * 16, 40, &row, &column));
  EXPECT_FALSE(CellAtPoint(l, 20, 30 + l.rows * 16, &row, &column));
}

TEST(UnicodePicker, PagingSkipsUnmappedCharacters) {
  const PickerLayout l = Layout();
  const std::int32_t page = l.rows * l.columns;
  const GlyphTest all = [](std::uint16_t) { return true; };
  const GlyphTest none = [](std::uint16_t) { return false; };
  // Mapped: below 0x100 and from 0x400 on.
  const GlyphTest gap = [](std::uint16_t c) { return c < 0x100 || c >= 0x400; };
  struct Row {
    const char* name;
    std::uint16_t current;
    bool forward;
    const GlyphTest* test;
    std::uint16_t start;
  };
  const Row rows[] = {
      {"forward, all mapped", 0x20, true, &all, static_cast<std::uint16_t>(0x20 + page)},
      {"forward into a gap", 0xF0, true, &gap, 0x400},
      {"forward, nothing mapped", 0x20, true, &none, static_cast<std::uint16_t>(0x20 + page)},
      {"forward wraps", 0xFFF0, true, &all, static_cast<std::uint16_t>(0xFFF0 + page - 0x10000)},
      {"back, all mapped", 0x400, false, &all, static_cast<std::uint16_t>(0x400 - page)},
      {"back over a gap", 0x400, false, &gap, static_cast<std::uint16_t>(0xFF - page + 1)},
      {"back wraps", 0x10, false, &all, static_cast<std::uint16_t>(0x10 - page + 0x10000)},
  };
  for (const Row& r : rows) {
    const std::uint16_t start = r.forward ? PageForward(l, r.current, *r.test) : PageBack(l, r.current, *r.test);
    EXPECT_EQ(start, r.start) << r.name;
  }
  EXPECT_TRUE(OnPage(l, 0x100, 0x100 + page - 1));
  EXPECT_FALSE(OnPage(l, 0x100, 0x100 + page));
  EXPECT_FALSE(OnPage(l, 0x100, 0xFF));
}

// A cmap table with one format 4 subtable: segments [0x20, 0x7E] by delta, [0x100,
// 0x102] through the glyph array (0x101 unmapped), and the closing 0xFFFF segment.
std::string Cmap(std::uint16_t platform, std::uint16_t encoding, std::uint16_t format) {
  std::vector<std::uint16_t> w = {0, 1, platform, encoding, 0, 12};
  const std::vector<std::uint16_t> sub = {format, 0,     0,      6, 0, 0, 0, 0x7E, 0x102, 0xFFFF, 0,  // end codes, pad
                                          0x20,   0x100, 0xFFFF,                                      // start codes
                                          0xFFE3, 0,     1,                                           // deltas
                                          0,      4,     0,                                           // range offsets
                                          5,      0,     7};                                          // glyph array
  w.insert(w.end(), sub.begin(), sub.end());
  std::string out;
  for (std::uint16_t v : w) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xFF));
  }
  return out;
}

TEST(UnicodePicker, CmapGlyphTest) {
  const std::string cmap = Cmap(3, 1, 4);
  struct Row {
    std::uint16_t c;
    bool present;
  };
  const Row rows[] = {{0x1F, false}, {0x20, true},   {0x7E, true},  {0x7F, false},
                      {0x100, true}, {0x101, false}, {0x102, true}, {0x103, false}};
  for (const Row& r : rows) EXPECT_EQ(CmapHasGlyph(cmap, r.c), r.present) << r.c;
  // Unreadable, other platforms and other formats: everything counts as present.
  EXPECT_TRUE(CmapHasGlyph("", 0x1F));
  EXPECT_TRUE(CmapHasGlyph(Cmap(1, 0, 4), 0x1F));
  EXPECT_TRUE(CmapHasGlyph(Cmap(3, 1, 12), 0x1F));
  EXPECT_TRUE(CmapHasGlyph(cmap.substr(0, 20), 0x1F));
}

}  // namespace
}  // namespace zendra
