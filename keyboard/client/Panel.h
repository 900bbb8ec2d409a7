// A panel: one rectangular grid of cells of the keyboard window, built from a layout
// variant at the current keyboard size.
#pragma once

#include <cstdint>

namespace zendra {

// The five panel kinds; each owns one panel.
enum PanelKind : std::int32_t {
  kKindMainGrid = 0,
  kKindSymbolPanel = 1,
  kKindModeColumn = 2,
  kKindSidePanel = 3,
  kKindSideBar = 4,
  kPanelKindCount = 5,
};

constexpr std::int32_t kMaxPanels = 10;
constexpr std::int32_t kPanelRows = 5;
constexpr std::int32_t kMaxPanelColumns = 6;
constexpr std::int32_t kMaxPanelCells = kPanelRows * kMaxPanelColumns;
constexpr std::int32_t kLatchableCells = 32;  // cells 0..31 can be latched

// First and last pixel of a row or column, inclusive, relative to the panel.
struct Span {
  std::int32_t first;
  std::int32_t last;
};

// Insets of the pressed-key rectangle: (top, bottom) for a row, (left, right) for a column.
struct Inset {
  std::int32_t before;
  std::int32_t after;
};

// A rectangle in keyboard window pixels, every bound inclusive.
struct PixelRect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
  friend bool operator==(const PixelRect& a, const PixelRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

struct Panel {
  std::int32_t kind = kKindMainGrid;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  std::int32_t rows = 0, columns = 0;
  const Span* rowTable = nullptr;        // rows entries
  const Span* columnTable = nullptr;     // columns entries
  const Inset* rowInsets = nullptr;      // rows entries, or none
  const Inset* columnInsets = nullptr;   // columns entries, or none
  std::int32_t characterCells = 0;       // 1: maps hold characters; 0: action codes
  std::int32_t halfCells = 0;            // 1: each cell split diagonally between map A and B
  const std::uint16_t* mapA = nullptr;   // rows * columns values, row-major
  const std::uint16_t* mapB = nullptr;   // equals mapA unless halfCells
  const char16_t* layoutName = nullptr;  // also the name of the panel's picture
  std::uint32_t latched = 0;             // bit n: cell n shown pressed
};

}  // namespace zendra
