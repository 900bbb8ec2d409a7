// The placement of the keyboard programs' full-screen windows.
#include "keyboard/common/VisibleArea.h"

#include "platform/sip/MenuBarHeight.h"

namespace zendra {

// Decides how far up a window's bottom must move for the menu bar, whose height is derived from
// the screen size alone.
std::int32_t PlacementMenuBarHeight(std::int32_t screenWidth, std::int32_t screenHeight) {
  return sip::MenuBarHeight(screenWidth, screenHeight, /*hasStored=*/false, 0);
}

std::int32_t FittedBottom(std::int32_t visibleBottom, std::int32_t screenWidth, std::int32_t screenHeight) {
  const std::int64_t menuBar = PlacementMenuBarHeight(screenWidth, screenHeight);
  // Sums are 64-bit so extreme arguments cannot overflow. On a 240 by 320 screen, bottom 300
  // leaves 19 below, not above 23, so 277 results.
  const std::int64_t roomBelow = static_cast<std::int64_t>(screenHeight) - visibleBottom - 1;
  if (roomBelow > menuBar) return visibleBottom;
  const std::int64_t bottom = visibleBottom - menuBar;
  return static_cast<std::int32_t>(bottom < INT32_MIN ? INT32_MIN : bottom);
}

}  // namespace zendra
