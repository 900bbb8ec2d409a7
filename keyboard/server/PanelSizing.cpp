// The input panel rectangle for the keyboard's size.
#include "keyboard/server/PanelSizing.h"

namespace zendra {

// Centres the panel and fixes its bottom edge; for width 200 on a 240 screen, left is 20 and right
// 220. A bottom worked out here is kept for later calls.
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
