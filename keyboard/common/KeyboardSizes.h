// The keyboard's three sizes and the screen width each needs. The client refuses a
// size change the screen cannot hold and shows a stored size that it cannot hold as the
// largest that fits; its menu and the options program offer only those that fit.
#pragma once

#include <cstdint>

namespace zendra {

// The "Keyboard size" values.
enum KeyboardSize : std::int32_t { kSizeSmall = 1, kSizeMedium = 2, kSizeLarge = 3 };

struct KeyboardSizeRow {
  std::int32_t size;            // a KeyboardSize
  std::int32_t minScreenWidth;  // the narrowest screen, in pixels, that holds it
};

// Smallest first.
inline constexpr KeyboardSizeRow kKeyboardSizes[] = {
    {kSizeSmall, 0},
    {kSizeMedium, 320},
    {kSizeLarge, 480},
};

// The narrowest screen that holds the size; 0 for a value that is no size.
constexpr std::int32_t MinScreenWidthFor(std::int32_t size) {
  for (const KeyboardSizeRow& row : kKeyboardSizes) {
    if (row.size == size) return row.minScreenWidth;
  }
  return 0;
}

// Whether a screen of this width holds the size (always, for a value that is no size).
constexpr bool ScreenHoldsSize(std::int32_t screenWidth, std::int32_t size) {
  return screenWidth >= MinScreenWidthFor(size);
}

// The largest size a screen of this width holds.
constexpr std::int32_t LargestSizeFor(std::int32_t screenWidth) {
  std::int32_t largest = kSizeSmall;
  for (const KeyboardSizeRow& row : kKeyboardSizes) {
    if (screenWidth >= row.minScreenWidth) largest = row.size;
  }
  return largest;
}

// The size the keyboard shows for a stored size: the stored one when the screen holds
// it, else the largest that fits. The stored value itself is left as it is.
constexpr std::int32_t SizeInUse(std::int32_t screenWidth, std::int32_t storedSize) {
  return ScreenHoldsSize(screenWidth, storedSize) ? storedSize : LargestSizeFor(screenWidth);
}

}  // namespace zendra
