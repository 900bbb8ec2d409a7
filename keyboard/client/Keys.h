// Keys: runs of adjacent cells with the same map A value, their extent, latching and
// the pressed-key rectangle.
#pragma once

#include <cstdint>

#include "keyboard/client/Panel.h"

namespace zendra {

// First and last row and column of a key, inclusive.
struct KeySpan {
  std::int32_t firstRow, lastRow, firstColumn, lastColumn;
};

// The key that contains the cell.
KeySpan KeyExtent(const Panel& panel, std::int32_t cell);

// Sets (on 1) or clears the latched bits of every cell of the key; cells from 32 up
// have no bit and are left alone.
void SetLatched(Panel& panel, std::int32_t cell, std::int32_t on);

// The key's pressed rectangle in window pixels, insets applied, inclusive.
PixelRect KeyRectangle(const Panel& panel, std::int32_t cell);

}  // namespace zendra
