// Which cell of which panel lies under a point of the keyboard window.
#pragma once

#include <cstdint>

#include "keyboard/client/Layouts.h"
#include "keyboard/common/ActionCode.h"

namespace zendra {

struct CellHit {
  bool found = false;       // false: no cell under the point
  std::int32_t panel = -1;  // index into LayoutsState::panels
  std::int32_t cell = -1;   // row * columns + column
  Action action;            // (kActionChar, char), (kActionSpace, 0) for a space, or (code, 0)
};

CellHit HitTest(const LayoutsState& layouts, std::int32_t x, std::int32_t y);

// The action of a cell value: for a character panel a space gives (kActionSpace, 0) and
// any other character (kActionChar, character); for an action panel the value is the code.
Action CellAction(const Panel& panel, std::uint16_t value);

}  // namespace zendra
