// What the keyboard's fonts are made of: the pixel height of a size in points and the
// face, size and style of the slides font that the options ask for.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

inline constexpr std::int64_t kPointsPerInch = 72;
inline constexpr std::int64_t kRoundUpRemainder = 36;  // of 72: this much or more rounds up
inline constexpr char16_t kFallbackFontFace[] = u"Tahoma";
inline constexpr std::uint32_t kFallbackFontPoints = 9;

// points * pixelsPerInch / 72 to the nearest integer, a remainder of 36 or more going
// up; a height past the 32-bit range is held at its largest value.
std::int32_t FontPixelHeight(std::uint32_t points, std::int32_t pixelsPerInch);

// The pixel height a font of that many points is made with: FontPixelHeight held to 1 ..
// the screen's height, so a stored size never asks for a font larger than the screen.
// 0 points stays 0, the font's own default height.
std::int32_t FittedFontPixelHeight(std::uint32_t points, std::int32_t pixelsPerInch, std::int32_t screenHeight);

// A font to make: face name, size in points and style.
struct FontRequest {
  std::u16string face;
  std::uint32_t points = 0;
  bool bold = false;
  bool italic = false;
};

// Tahoma 9 bold: the slides font without a face name or when the chosen one cannot be made.
FontRequest FallbackSlidesFont();

// "Slides font name" with the size, bold and italic of the options; the fallback when
// there is no face name or it is empty.
FontRequest SlidesFontRequest(SettingsStore& store, const KeyboardSettings& settings);

}  // namespace zendra
