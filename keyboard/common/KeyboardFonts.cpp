// Font heights and the slides font of the options.
#include "keyboard/common/KeyboardFonts.h"

namespace zendra {

// Turns point sizes into pixel heights within the screen's limits and builds the font request from
// the options, with a fixed fallback when no face is stored.
std::int32_t FontPixelHeight(std::uint32_t points, std::int32_t pixelsPerInch) {
  // The product is formed in 64 bits because a large stored size would overflow 32.
  const std::int64_t product = static_cast<std::int64_t>(points) * pixelsPerInch;
  std::int64_t height = product / kPointsPerInch;
  // 11 points at 96 pixels per inch: 1056 / 72 = 14, remainder 48, so 15. 10 points leave 24 and
  // stay at 13.
  if (product % kPointsPerInch >= kRoundUpRemainder) ++height;
  constexpr std::int64_t kLargest = INT32_MAX;
  return static_cast<std::int32_t>(height < kLargest ? height : kLargest);
}

std::int32_t FittedFontPixelHeight(std::uint32_t points, std::int32_t pixelsPerInch, std::int32_t screenHeight) {
  if (points == 0) return 0;
  const std::int32_t height = FontPixelHeight(points, pixelsPerInch);
  // At least 1, so the limits below cannot cross.
  const std::int32_t largest = screenHeight > 1 ? screenHeight : 1;
  return height < 1 ? 1 : (height > largest ? largest : height);
}

FontRequest FallbackSlidesFont() {
  FontRequest font;
  font.face = kFallbackFontFace;
  font.points = kFallbackFontPoints;
  font.bold = true;
  return font;
}

FontRequest SlidesFontRequest(SettingsStore& store, const KeyboardSettings& settings) {
  FontRequest font;
  // A face that starts with a terminator also counts as empty.
  if (!ReadSlidesFontName(store, &font.face) || font.face.empty() || font.face[0] == u'\0') {
    return FallbackSlidesFont();
  }
  font.points = settings.slidesFontSize;
  font.bold = settings.slidesFontBold != 0;
  font.italic = settings.slidesFontItalic != 0;
  return font;
}

}  // namespace zendra
