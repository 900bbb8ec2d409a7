// Where the input panel goes for a keyboard of a given size: centred across the screen,
// its bottom on the remembered bottom edge (or on the menu bar).
#pragma once

#include <cstdint>

namespace zendra {

struct PanelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// The panel rectangle for a keyboard of width x height. rememberedBottom is the bottom
// the host reported; when it is still 0 it becomes screenHeight - menuBarHeight.
PanelRect SizePanel(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t width, std::int32_t height,
                    std::int32_t menuBarHeight, std::int32_t* rememberedBottom);

}  // namespace zendra
