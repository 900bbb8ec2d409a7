// HitTest: the cell under a point of the keyboard window, half cells included.
#include "keyboard/client/HitTest.h"

namespace zendra {
namespace {

constexpr std::uint16_t kSpaceCharacter = 0x0020;

bool Contains(const Panel& p, std::int32_t x, std::int32_t y) {
  return x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
}

// The first span containing the offset, or -1.
std::int32_t FindSpan(const Span* spans, std::int32_t count, std::int32_t offset) {
  for (std::int32_t i = 0; i < count; ++i) {
    if (offset >= spans[i].first && offset <= spans[i].last) return i;
  }
  return -1;
}

}  // namespace

Action CellAction(const Panel& panel, std::uint16_t value) {
  if (panel.characterCells == 0) return Action{value, 0};
  if (value == kSpaceCharacter) return Action{kActionSpace, 0};
  return Action{kActionChar, value};
}

CellHit HitTest(const LayoutsState& layouts, std::int32_t x, std::int32_t y) {
  CellHit hit;
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    const Panel& p = layouts.panels[i];
    if (!Contains(p, x, y) || p.mapA == nullptr) continue;
    const std::int32_t row = FindSpan(p.rowTable, p.rows, y - p.top);
    const std::int32_t column = FindSpan(p.columnTable, p.columns, x - p.left);
    if (row < 0 || column < 0) return hit;
    const std::int32_t cell = row * p.columns + column;
    // Below the diagonal from the cell's lower left corner: map B.
    const bool lowerHalf =
        p.halfCells != 0 && (x - p.left - p.columnTable[column].first) >= (p.top + p.rowTable[row].last - y);
    hit.found = true;
    hit.panel = i;
    hit.cell = cell;
    hit.action = CellAction(p, lowerHalf ? p.mapB[cell] : p.mapA[cell]);
    return hit;
  }
  return hit;
}

}  // namespace zendra
