// Fonts and window placement of the keyboard's windows: a font from a face name and a
// point size, the slides font from the options, and the room above the input panel.
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/common/KeyboardFonts.h"
#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

inline constexpr wchar_t kTahomaFace[] = L"Tahoma";

// The screen's vertical pixels per inch, read once per process.
std::int32_t ScreenPixelsPerInch();

// A font of the face and size (height -FontPixelHeight), weight 700 or 400, default
// character set, Swiss family; none when it cannot be made. The caller deletes it.
HFONT MakeFont(const wchar_t* face, std::uint32_t points, bool bold, bool italic);

// The slides font of the options (SlidesFontRequest); Tahoma 9 bold when there is no
// face name or the font cannot be made. The caller deletes it.
HFONT MakeSlidesFont(SettingsStore& store, const KeyboardSettings& settings);

// The visible desktop that the input panel reports, its bottom fitted to the menu bar
// (FittedBottom).
RECT FitVisibleArea();

}  // namespace zendra
