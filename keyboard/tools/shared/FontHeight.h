// The pixel height of a font given in points.
#pragma once

#include <cstdint>

namespace zendra {

inline constexpr std::int64_t kPointsPerInch = 72;
inline constexpr std::int64_t kRoundUpRemainder = 36;  // of 72: this much or more rounds up

// points * pixelsPerInch / 72 to the nearest integer, halves going up.
inline std::int32_t FontPixelHeight(std::uint32_t points, std::int32_t pixelsPerInch) {
  const std::int64_t product = static_cast<std::int64_t>(points) * pixelsPerInch;
  std::int64_t height = product / kPointsPerInch;
  if (product % kPointsPerInch >= kRoundUpRemainder) ++height;
  constexpr std::int64_t kLargest = INT32_MAX;  // any stored size still gives a height
  return static_cast<std::int32_t>(height < kLargest ? height : kLargest);
}

}  // namespace zendra
