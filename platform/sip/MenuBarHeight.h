// The height of the shell's menu bar strip below the input panel: 23 pixels on a screen
// of at most 320 x 320, otherwise the stored "MenuBarHeight" of "ControlPanel\Sip" when
// there is one, else 52. Standard headers only: the host's core and the input methods
// use it.
#pragma once

#include <cstdint>

namespace sip {

inline constexpr std::int32_t kSmallScreenLimit = 320;     // both sides at most this: a small screen
inline constexpr std::int32_t kSmallMenuBarHeight = 23;    // menu bar on a small screen
inline constexpr std::int32_t kDefaultMenuBarHeight = 52;  // larger screens without a stored value

// hasStored: whether "MenuBarHeight" could be read; stored: its value.
inline std::int32_t MenuBarHeight(std::int32_t screenWidth, std::int32_t screenHeight, bool hasStored,
                                  std::uint32_t stored) {
  if (screenWidth <= kSmallScreenLimit && screenHeight <= kSmallScreenLimit) return kSmallMenuBarHeight;
  if (!hasStored) return kDefaultMenuBarHeight;
  constexpr std::uint32_t kMaxHeight = 0x7FFFFFFF;
  return static_cast<std::int32_t>(stored < kMaxHeight ? stored : kMaxHeight);
}

// The input panel button takes the right end of the strip, one and a half times as
// wide as the strip is high; menu bars leave it free.
inline constexpr std::int32_t PanelButtonWidth(std::int32_t menuBarHeight) {
  return menuBarHeight + menuBarHeight / 2;
}

}  // namespace sip
