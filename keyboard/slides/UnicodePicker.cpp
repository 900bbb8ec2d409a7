// Pick Unicode geometry, paging and the cmap glyph test.
#include "keyboard/slides/UnicodePicker.h"

#include <algorithm>

namespace zendra {
namespace {

// The floor of 1 serves a default PickerLayout, whose rows and columns are 0: paging still moves.
std::int32_t PageSize(const PickerLayout& layout) {
  return std::max(1, layout.rows * layout.columns);
}

// The remainder of a negative value is negative in C++, hence the added count: -1 becomes 65535,
// and 65540 becomes 4.
std::uint16_t Wrap(std::int64_t value) {
  return static_cast<std::uint16_t>(((value % kCharacterCount) + kCharacterCount) % kCharacterCount);
}

// Big-endian fields of the table; false past its end.
bool Read16(std::string_view data, std::size_t at, std::uint16_t* value) {
  if (at + 2 > data.size()) return false;
  *value = static_cast<std::uint16_t>((static_cast<unsigned char>(data[at]) << 8) |
                                      static_cast<unsigned char>(data[at + 1]));
  return true;
}

bool Read32(std::string_view data, std::size_t at, std::uint32_t* value) {
  std::uint16_t high = 0;
  std::uint16_t low = 0;
  if (!Read16(data, at, &high) || !Read16(data, at + 2, &low)) return false;
  *value = (static_cast<std::uint32_t>(high) << 16) | low;
  return true;
}

constexpr std::uint16_t kWindowsPlatform = 3;
constexpr std::uint16_t kSegmentedFormat = 4;

// The offset of the last Windows Unicode subtable, or 0 when there is none.
std::size_t WindowsSubtable(std::string_view cmap) {
  std::uint16_t count = 0;
  if (!Read16(cmap, 2, &count)) return 0;
  std::size_t found = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::uint32_t offset = 0;
    const std::size_t record = 4 + i * 8;
    if (!Read16(cmap, record, &platform) || !Read16(cmap, record + 2, &encoding) ||
        !Read32(cmap, record + 4, &offset)) {
      // A record cut short discards a subtable found before it; the 0 makes CmapHasGlyph accept
      // every character.
      return 0;
    }
    if (platform == kWindowsPlatform && (encoding == 1 || encoding == 0)) found = offset;
  }
  return found;
}

}  // namespace

PickerLayout LayoutPicker(std::int32_t width, std::int32_t height, std::int32_t textHeight, std::int32_t labelWidth,
                          std::int32_t labelHeight, std::int32_t numberWidth, std::int32_t numberHeight) {
  PickerLayout l;
  l.cell = std::max(1, textHeight + kPickerCellPadding);
  // With a text height of 16 the cell is 20, so a width of 448 gives (448 - 48) / 20 = 20 columns.
  l.columns = std::max(1, (width - kPickerSideRoom) / l.cell);
  l.rows = std::max(1, (height - l.cell - numberHeight - kPickerBottomRoom) / l.cell);
  l.grid = {kPickerMargin, numberHeight + kPickerGridGap, l.columns * l.cell + 1, l.rows * l.cell + 1};
  // Lines the number field's right edge up with the last column, unless the label needs that
  // space; then the field moves right.
  const std::int32_t numberLeft =
      std::max(l.columns * l.cell - numberWidth + kPickerMargin, labelWidth + kPickerLabelGap);
  l.number = {numberLeft, kPickerFieldTop, numberWidth, numberHeight};
  l.label = {kPickerMargin, kPickerFieldTop + numberHeight - labelHeight, labelWidth, labelHeight};
  const std::int32_t arrowsHeight = 2 * l.cell + 1;
  l.arrows = {width - kPickerArrowsRight, l.grid.top + (l.grid.height - arrowsHeight) / 2, kPickerArrowsWidth,
              arrowsHeight};
  l.result = {kPickerMargin, l.grid.top + l.rows * l.cell + kPickerResultGap, l.columns * l.cell + 1, l.cell};
  return l;
}

std::uint16_t CharacterAt(const PickerLayout& layout, std::uint16_t pageStart, std::int32_t row, std::int32_t column) {
  return Wrap(static_cast<std::int64_t>(pageStart) + row * layout.columns + column);
}

bool CellAtPoint(const PickerLayout& layout, std::int32_t x, std::int32_t y, std::int32_t* row, std::int32_t* column) {
  // Tested before dividing, because integer division rounds toward zero and a point just outside
  // the left or top edge would land in cell 0.
  if (x < layout.grid.left || y < layout.grid.top) return false;
  const std::int32_t r = (y - layout.grid.top) / layout.cell;
  const std::int32_t c = (x - layout.grid.left) / layout.cell;
  // The grid rectangle is one pixel larger than its cells: with 20 columns of 20, offset 400 gives
  // column 20 and is refused. The outputs then stay untouched.
  if (r >= layout.rows || c >= layout.columns) return false;
  *row = r;
  *column = c;
  return true;
}

bool OnPage(const PickerLayout& layout, std::uint16_t pageStart, std::uint32_t character) {
  return character >= pageStart && character < static_cast<std::uint32_t>(pageStart) + PageSize(layout);
}

std::uint16_t PageForward(const PickerLayout& layout, std::uint16_t current, const GlyphTest& hasGlyph) {
  const std::int64_t from = static_cast<std::int64_t>(current) + PageSize(layout);
  for (std::int64_t step = 0; step < kCharacterCount; ++step) {
    // Tries each character at most once, running on from 65535 to 0.
    const std::uint16_t c = Wrap(from + step);
    if (hasGlyph(c)) return c;
  }
  return Wrap(from);
}

std::uint16_t PageBack(const PickerLayout& layout, std::uint16_t current, const GlyphTest& hasGlyph) {
  std::int64_t last = static_cast<std::int64_t>(current) - 1;
  for (std::int64_t step = 0; step < kCharacterCount; ++step) {
    if (hasGlyph(Wrap(last - step))) {
      last -= step;
      break;
    }
  }
  // Puts last in the final cell: with 240 cells and 499 found, the page starts at 260. With no
  // mapped character last is still current - 1, so the page moves back by exactly its size.
  return Wrap(last - PageSize(layout) + 1);
}

bool CmapHasGlyph(std::string_view cmap, std::uint16_t character) {
  const std::size_t sub = WindowsSubtable(cmap);
  std::uint16_t format = 0;
  std::uint16_t segX2 = 0;
  if (sub == 0 || !Read16(cmap, sub, &format) || format != kSegmentedFormat || !Read16(cmap, sub + 6, &segX2)) {
    return true;
  }
  // Format 4 has a 14-byte header, the end codes, 2 bytes of padding, the start codes, the deltas
  // and the range offsets; segX2 is the byte length of each array.
  const std::size_t ends = sub + 14;
  const std::size_t starts = ends + segX2 + 2;
  const std::size_t rangeOffsets = starts + 2u * segX2;
  for (std::size_t seg = 0; seg * 2 < segX2; ++seg) {
    std::uint16_t end = 0;
    if (!Read16(cmap, ends + seg * 2, &end)) return true;
    // End codes ascend, so the first one not below the character marks the only segment that can
    // hold it.
    if (end < character) continue;
    std::uint16_t start = 0;
    std::uint16_t rangeOffset = 0;
    if (!Read16(cmap, starts + seg * 2, &start) || !Read16(cmap, rangeOffsets + seg * 2, &rangeOffset)) return true;
    if (start > character) return false;
    if (rangeOffset == 0) return true;
    // A range offset counts from its own position in the table, so a character 3 past the
    // segment's start reads 6 bytes after the segment's first glyph entry.
    const std::size_t entry = rangeOffsets + seg * 2 + rangeOffset + 2u * (character - start);
    std::uint16_t glyph = 0;
    return Read16(cmap, entry, &glyph) && glyph != 0;
  }
  return false;
}

}  // namespace zendra
