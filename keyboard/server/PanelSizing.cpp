// The input panel rectangle for the keyboard's size.
#include "keyboard/server/PanelSizing.h"

namespace zendra {

std::int32_t MenuBarHeightFor(std::int32_t screenWidth, std::int32_t screenHeight, bool hasStored,
                              std::uint32_t stored) {
  if (screenWidth <= kSmallScreenMax && screenHeight <= kSmallScreenMax) return kSmallScreenMenuBarHeight;
  // A stored height beyond any screen is not one.
  if (hasStored && stored <= static_cast<std::uint32_t>(screenHeight)) return static_cast<std::int32_t>(stored);
  return kDefaultMenuBarHeight;
}

PanelRect SizePanel(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t width, std::int32_t height,
                    std::int32_t menuBarHeight, std::int32_t* rememberedBottom) {
  PanelRect r;
  r.left = (screenWidth - width) / 2;
  r.right = screenWidth - r.left;
  if (*rememberedBottom == 0) *rememberedBottom = screenHeight - menuBarHeight;
  r.bottom = *rememberedBottom;
  r.top = r.bottom - height;
  return r;
}

}  // namespace zendra
