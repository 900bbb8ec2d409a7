// Choosing the device area's handheld class.
#include "platform/shell/DeviceArea.h"

namespace devicearea {

bool IsHandheldScreen(std::int32_t screenWidth, std::int32_t screenHeight) {
  return screenWidth <= kHandheldLargestSide && screenHeight <= kHandheldLargestSide;
}

Size DeviceAreaSize(Size screen, Size workArea, Size frame) {
  if (IsHandheldScreen(screen.width, screen.height)) return screen;
  for (const Size& s : kDeviceClasses)
    if (s.width + frame.width <= workArea.width && s.height + frame.height <= workArea.height) return s;
  return kDeviceClasses[sizeof kDeviceClasses / sizeof kDeviceClasses[0] - 1];
}

}  // namespace devicearea
