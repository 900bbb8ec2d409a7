// The recognition of a slide's direction and step from the pen's down point and current
// point.
#pragma once

#include <cstdint>

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/common/SlideStore.h"

namespace zendra {

struct PenPoint {
  std::int32_t x;
  std::int32_t y;
};

// A recognized slide; step 0 means the choice list position chooses.
struct SlideGesture {
  bool found = false;
  std::uint32_t direction = kDirectionNone;  // a SlideDirection
  std::int32_t step = 0;
};

// Direction of a movement in keyboard window pixels (y down); kDirectionNone when the
// point has not moved.
std::uint32_t SlideDirectionOf(PenPoint down, PenPoint current);

SlideGesture RecognizeSlide(PenPoint down, PenPoint current, const PenSettings& settings);

// North, northeast, east, west and northwest: the list grows upwards from the keyboard.
std::int32_t IsUpperDirection(std::uint32_t direction);

}  // namespace zendra
