// Pick Unicode: the grid's geometry, the cell under a point, paging forward and back
// over the characters the slides font maps, and the font's cmap test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace zendra {

inline constexpr std::int32_t kPickerCellPadding = 4;   // cell = text height + 4
inline constexpr std::int32_t kPickerSideRoom = 48;     // width less this holds the columns
inline constexpr std::int32_t kPickerBottomRoom = 20;   // height less cell, field and this holds the rows
inline constexpr std::int32_t kPickerMargin = 14;       // grid, label and result field left edge
inline constexpr std::int32_t kPickerFieldTop = 5;      // number field top
inline constexpr std::int32_t kPickerGridGap = 10;      // grid top below the number field's height
inline constexpr std::int32_t kPickerArrowsRight = 32;  // arrows at width - this
inline constexpr std::int32_t kPickerArrowsWidth = 18;
inline constexpr std::int32_t kPickerLabelGap = 16;  // number field not left of label width + this
inline constexpr std::int32_t kPickerResultGap = 5;  // result field below the grid
inline constexpr std::uint32_t kCharacterCount = 65536;
inline constexpr std::size_t kPickerNumberDigits = 5;
inline constexpr std::size_t kPickerResultLength = 19;

struct PickerRect {
  std::int32_t left, top, width, height;
};

struct PickerLayout {
  std::int32_t cell = 0;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  PickerRect grid;
  PickerRect label;
  PickerRect number;
  PickerRect arrows;
  PickerRect result;
};

// The layout in a client area of width x height, for a text height, a label and a
// number field of the given sizes.
PickerLayout LayoutPicker(std::int32_t width, std::int32_t height, std::int32_t textHeight, std::int32_t labelWidth,
                          std::int32_t labelHeight, std::int32_t numberWidth, std::int32_t numberHeight);

// The character in row, column of a page, wrapping at 65536.
std::uint16_t CharacterAt(const PickerLayout& layout, std::uint16_t pageStart, std::int32_t row, std::int32_t column);

// The cell under a point of the client area; false outside the grid.
bool CellAtPoint(const PickerLayout& layout, std::int32_t x, std::int32_t y, std::int32_t* row, std::int32_t* column);

// True when the character is on the page that starts at pageStart.
bool OnPage(const PickerLayout& layout, std::uint16_t pageStart, std::uint32_t character);

using GlyphTest = std::function<bool(std::uint16_t)>;

// The page start after the down arrow from the current character: the first mapped
// character from current + page size upward. When no character is mapped the page
// moves by exactly one page size.
std::uint16_t PageForward(const PickerLayout& layout, std::uint16_t current, const GlyphTest& hasGlyph);

// The page start after the up arrow: the first mapped character from current - 1
// downward becomes the page's last cell.
std::uint16_t PageBack(const PickerLayout& layout, std::uint16_t current, const GlyphTest& hasGlyph);

// Whether a font's cmap table (as read from the font, big-endian) maps a character:
// the last Windows Unicode subtable (platform 3, encoding 1 or 0) of format 4 decides;
// a table that can't be read, without such a subtable or of another format maps all.
bool CmapHasGlyph(std::string_view cmap, std::uint16_t character);

}  // namespace zendra
