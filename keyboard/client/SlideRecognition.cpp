// The eight-sector recognition of a slide with its step.
#include "keyboard/client/SlideRecognition.h"

#include <cmath>

#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

// 10000 * tan 22.5 degrees and 10000 * tan 67.5 degrees.
constexpr std::int64_t kTan22 = 4142;
constexpr std::int64_t kTan67 = 24142;
constexpr std::int64_t kScale = 10000;

// Movements are measured up to this many pixels per axis, so their squares cannot overflow.
constexpr std::int64_t kMaxAxis = std::int64_t{1} << 30;

// A distance of this many pixels or more is longer than any clamped movement (whose
// length is below 2^30.5); its square still fits in 64 bits.
constexpr std::int64_t kBeyondAnyMovement = kMaxAxis * 2;

std::int64_t ClampAxis(std::int64_t v) {
  return v > kMaxAxis ? kMaxAxis : (v < -kMaxAxis ? -kMaxAxis : v);
}

}  // namespace

std::uint32_t SlideDirectionOf(PenPoint down, PenPoint current) {
  if (current.x == down.x && current.y == down.y) return kDirectionNone;
  const std::int64_t dx = std::int64_t{current.x} - down.x;
  const std::int64_t up = std::int64_t{down.y} - current.y;
  const std::int64_t a = kScale * up - kTan22 * dx;
  const std::int64_t b = kTan67 * dx + kScale * up;
  const std::int64_t c = kTan22 * dx + kScale * up;
  const std::int64_t d = kScale * up - kTan67 * dx;
  if (a > 0 && b > 0) return d > 0 ? kDirectionNorth : kDirectionNortheast;
  if (a > 0) return c > 0 ? kDirectionNorthwest : kDirectionWest;
  if (b > 0) return c > 0 ? kDirectionEast : kDirectionSoutheast;
  return d > 0 ? kDirectionSouthwest : kDirectionSouth;
}

SlideGesture RecognizeSlide(PenPoint down, PenPoint current, const PenSettings& settings) {
  SlideGesture gesture;
  const std::uint32_t direction = SlideDirectionOf(down, current);
  if (direction == kDirectionNone) return gesture;
  gesture.direction = direction;
  // Above the keyboard's top edge the list position chooses.
  if (settings.slideToChoice == 1 && direction == kDirectionNorth && current.y < 0) {
    gesture.found = true;
    return gesture;
  }
  const std::int64_t dx = ClampAxis(std::int64_t{current.x} - down.x);
  const std::int64_t up = ClampAxis(std::int64_t{down.y} - current.y);
  const std::int64_t distance2 = dx * dx + up * up;
  const std::int64_t d = settings.slideDistance;
  if (d >= kBeyondAnyMovement || distance2 < d * d) return SlideGesture{};
  const std::int64_t step = settings.slideStep > 0 ? std::int64_t{settings.slideStep} : 1;
  const auto beyond = static_cast<std::int64_t>(std::sqrt(static_cast<double>(distance2)) - static_cast<double>(d));
  gesture.found = true;
  gesture.step = static_cast<std::int32_t>(beyond / step + 1);
  return gesture;
}

std::int32_t IsUpperDirection(std::uint32_t direction) {
  switch (direction) {
    case kDirectionNorth:
    case kDirectionNortheast:
    case kDirectionEast:
    case kDirectionWest:
    case kDirectionNorthwest:
      return 1;
    default:
      return 0;
  }
}

}  // namespace zendra
