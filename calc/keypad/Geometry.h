// Rectangles, the strict point test and the scale rules from the 240 x 320 design screen.
#pragma once

#include <cstdint>

namespace abacine {

struct Rect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

constexpr int32_t Width(const Rect& r) {
  return r.right - r.left;
}
constexpr int32_t Height(const Rect& r) {
  return r.bottom - r.top;
}

// True only strictly inside: a point on any edge belongs to no rectangle.
constexpr bool PointInRect(int32_t x, int32_t y, const Rect& r) {
  return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

// The screen heights the layout knows; any other height scales everything to 0.
constexpr int32_t kDesignWidth = 240;
constexpr int32_t kDesignHeight = 320;
constexpr int32_t kScreenHeightSmall = 240;   // landscape or square
constexpr int32_t kScreenHeightDesign = 320;  // the design screen
constexpr int32_t kScreenHeightLarge = 480;   // double-resolution landscape or square
constexpr int32_t kScreenHeightDouble = 640;  // double-resolution portrait

// A design x coordinate on a screen of the given height.
constexpr int32_t ScaleX(int32_t v, int32_t screenHeight) {
  switch (screenHeight) {
    case kScreenHeightSmall:
    case kScreenHeightDesign:
      return v;
    case kScreenHeightLarge:
    case kScreenHeightDouble:
      return v * 2;
    default:
      return 0;
  }
}

// A design y coordinate on a screen of the given height (division truncates toward zero).
constexpr int32_t ScaleY(int32_t v, int32_t screenHeight) {
  switch (screenHeight) {
    case kScreenHeightSmall:
      return v * 3 / 4;
    case kScreenHeightDesign:
      return v;
    case kScreenHeightLarge:
      return v * 3 / 2;
    case kScreenHeightDouble:
      return v * 2;
    default:
      return 0;
  }
}

// A text size on a screen of the given height: ScaleY's factor where it enlarges, so that
// text keeps its proportion to the artwork on the large screens; as designed elsewhere.
constexpr int32_t ScaleText(int32_t v, int32_t screenHeight) {
  return screenHeight > kScreenHeightDesign ? ScaleY(v, screenHeight) : v;
}

// Screen pixels back in the design's pixels, as ScaleText's sizes count them.
constexpr int32_t UnscaleText(int32_t screenPixels, int32_t screenHeight) {
  constexpr int32_t kUnit = 1000;
  const int32_t scaled = ScaleText(kUnit, screenHeight);
  return scaled > 0 ? screenPixels * kUnit / scaled : screenPixels;
}

constexpr Rect ScaleRect(const Rect& src, int32_t screenHeight) {
  return Rect{ScaleX(src.left, screenHeight), ScaleY(src.top, screenHeight), ScaleX(src.right, screenHeight),
              ScaleY(src.bottom, screenHeight)};
}

// A rectangle laid out in screen pixels, enlarged with the text on the large screens.
constexpr Rect ScaleUpRect(const Rect& src, int32_t screenHeight) {
  return screenHeight > kScreenHeightDesign ? ScaleRect(src, screenHeight) : src;
}

}  // namespace abacine
