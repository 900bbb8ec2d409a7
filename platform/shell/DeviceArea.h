// The screen a handheld program sees: the screen itself on a handheld screen, on a larger
// one a device area of a portrait handheld class that fits the work area in a window.
// Standard headers only.
#pragma once

#include <cstdint>

namespace devicearea {

// A screen whose sides are both at most this is a handheld screen.
constexpr std::int32_t kHandheldLargestSide = 640;

struct Size {
  std::int32_t width;
  std::int32_t height;
};

inline bool operator==(const Size& a, const Size& b) {
  return a.width == b.width && a.height == b.height;
}

// The portrait handheld classes a larger screen offers, largest first; the last is taken
// when none fits.
constexpr Size kDeviceClasses[] = {{480, 640}, {240, 320}};

bool IsHandheldScreen(std::int32_t screenWidth, std::int32_t screenHeight);

// The size of the screen a handheld program sees. frame: what a window's frame adds to
// its client's width and height.
Size DeviceAreaSize(Size screen, Size workArea, Size frame);

}  // namespace devicearea
