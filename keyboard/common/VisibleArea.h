// Where a full-screen window of a keyboard program goes: the visible desktop that the
// input panel reports, less the menu bar when there is no room for it below.
#pragma once

#include <cstdint>

namespace zendra {

// 23 when both sides of the screen are at most 320 pixels, else 52.
std::int32_t PlacementMenuBarHeight(std::int32_t screenWidth, std::int32_t screenHeight);

// The bottom of the window: visibleBottom, less the menu bar height when the room below
// it (screenHeight - visibleBottom - 1) is not greater than the menu bar.
std::int32_t FittedBottom(std::int32_t visibleBottom, std::int32_t screenWidth, std::int32_t screenHeight);

}  // namespace zendra
