// Where the input panel goes for a keyboard of a given size: centred across the screen,
// its bottom on the remembered bottom edge (or above the menu bar).
#pragma once

#include <cstdint>

namespace zendra {

// The menu bar height on a screen of at most 320 x 320 pixels, and elsewhere when the
// stored height cannot be read.
inline constexpr std::int32_t kSmallScreenMenuBarHeight = 23;
inline constexpr std::int32_t kDefaultMenuBarHeight = 52;
inline constexpr std::int32_t kSmallScreenMax = 320;

struct PanelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// 23 on a small screen; otherwise the stored height when there is one (hasStored), else 52.
std::int32_t MenuBarHeightFor(std::int32_t screenWidth, std::int32_t screenHeight, bool hasStored,
                              std::uint32_t stored);

// The panel rectangle for a keyboard of width x height. rememberedBottom is the bottom
// the host reported; when it is still 0 it becomes screenHeight - menuBarHeight.
PanelRect SizePanel(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t width, std::int32_t height,
                    std::int32_t menuBarHeight, std::int32_t* rememberedBottom);

}  // namespace zendra
