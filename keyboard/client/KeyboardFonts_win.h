// Fonts and window placement shared by the keyboard's windows: a font from a face name
// and a point size, the slides font from the options, and the room above the input panel.
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

inline constexpr wchar_t kFallbackFontFace[] = L"Tahoma";
inline constexpr std::uint32_t kFallbackFontPoints = 9;
inline constexpr std::int32_t kSmallScreenMax = 320;  // both sides at most this: small menu bar
inline constexpr std::int32_t kSmallMenuBarHeight = 23;
inline constexpr std::int32_t kLargeMenuBarHeight = 52;

// Pixel height of a font of `points` at `pixelsPerInch`: points * ppi / 72 to the
// nearest integer, a remainder of 36 or more out of 72 rounding up.
std::int32_t FontPixelHeight(std::uint32_t points, std::int32_t pixelsPerInch);

// The screen's vertical pixels per inch, read once per process.
std::int32_t ScreenPixelsPerInch();

// A font of the face and size (height -FontPixelHeight), Swiss family, default charset;
// none when it cannot be made. The caller deletes it.
HFONT MakeFont(const wchar_t* face, std::uint32_t points, bool bold, bool italic);

// The slides font from "Slides font name", size, bold and italic; Tahoma 9 bold when
// no face name is set or the font cannot be made.
HFONT MakeSlidesFont(SettingsStore& store, const KeyboardSettings& settings);

// The menu bar height for a screen size: 23 when both sides are at most 320, else 52.
std::int32_t PlacementMenuBarHeight(std::int32_t screenWidth, std::int32_t screenHeight);

// The visible desktop that the input panel reports, less the menu bar when there is no
// more room than the menu bar below it.
RECT FitVisibleArea();

}  // namespace zendra
