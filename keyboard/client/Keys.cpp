// Keys: the extent of the run of equal cells around a cell, its latched bits and its
// pressed rectangle.
#include "keyboard/client/Keys.h"

namespace zendra {
namespace {

// Treats neighbouring cells with equal map A values as one key and works out its extent, latched
// bits and pressed rectangle. KeyExtent does the search, and SetLatched and KeyRectangle build on
// its span, so any cell of a key stands for the whole key. This check guards the map reads; a cell
// that fails it leads to an empty span or rectangle instead of an error.
bool ValidCell(const Panel& p, std::int32_t cell) {
  return p.mapA != nullptr && cell >= 0 && cell < p.rows * p.columns;
}

std::uint16_t ValueAt(const Panel& p, std::int32_t row, std::int32_t column) {
  return p.mapA[row * p.columns + column];
}

}  // namespace

KeySpan KeyExtent(const Panel& panel, std::int32_t cell) {
  // Each last lies before its first, so SetLatched's loops run zero times for such a cell.
  if (!ValidCell(panel, cell)) return KeySpan{0, -1, 0, -1};
  const std::int32_t row = cell / panel.columns;
  const std::int32_t column = cell % panel.columns;
  const std::uint16_t value = ValueAt(panel, row, column);
  // Growth follows only the row and column through the starting cell, so a key must be a filled
  // rectangle. With 4 columns, cell 5 is row 1, column 1; if cells 5, 6, 9 and 10 match, the span
  // is rows 1 to 2, columns 1 to 2.
  KeySpan span{row, row, column, column};
  while (span.firstColumn > 0 && ValueAt(panel, row, span.firstColumn - 1) == value) --span.firstColumn;
  while (span.lastColumn + 1 < panel.columns && ValueAt(panel, row, span.lastColumn + 1) == value) ++span.lastColumn;
  while (span.firstRow > 0 && ValueAt(panel, span.firstRow - 1, column) == value) --span.firstRow;
  while (span.lastRow + 1 < panel.rows && ValueAt(panel, span.lastRow + 1, column) == value) ++span.lastRow;
  return span;
}

void SetLatched(Panel& panel, std::int32_t cell, std::int32_t on) {
  const KeySpan span = KeyExtent(panel, cell);
  for (std::int32_t r = span.firstRow; r <= span.lastRow; ++r) {
    for (std::int32_t c = span.firstColumn; c <= span.lastColumn; ++c) {
      const std::int32_t index = r * panel.columns + c;
      // The latched bits fit one 32-bit word, and shifting by 32 or more would be undefined.
      if (index >= kLatchableCells) continue;
      const std::uint32_t bit = std::uint32_t{1} << index;
      panel.latched = on != 0 ? (panel.latched | bit) : (panel.latched & ~bit);
    }
  }
}

PixelRect KeyRectangle(const Panel& panel, std::int32_t cell) {
  // Right minus left plus 1 is 0 here, so a caller computing inclusive sizes gets an empty area.
  if (!ValidCell(panel, cell)) return PixelRect{0, 0, -1, -1};
  const KeySpan s = KeyExtent(panel, cell);
  const Inset none{0, 0};
  const Inset firstColumn = panel.columnInsets != nullptr ? panel.columnInsets[s.firstColumn] : none;
  const Inset lastColumn = panel.columnInsets != nullptr ? panel.columnInsets[s.lastColumn] : none;
  const Inset firstRow = panel.rowInsets != nullptr ? panel.rowInsets[s.firstRow] : none;
  const Inset lastRow = panel.rowInsets != nullptr ? panel.rowInsets[s.lastRow] : none;
  // Insets shrink the key only at its outer edges. A single column from 10 to 29 with insets of 1
  // on both sides, in a panel at left 0, gives 11 to 28, 18 pixels wide.
  return PixelRect{panel.left + panel.columnTable[s.firstColumn].first + firstColumn.before,
                   panel.top + panel.rowTable[s.firstRow].first + firstRow.before,
                   panel.left + panel.columnTable[s.lastColumn].last - lastColumn.after,
                   panel.top + panel.rowTable[s.lastRow].last - lastRow.after};
}

}  // namespace zendra
