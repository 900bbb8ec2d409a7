// Fonts and placement for the editor's windows: a font from a face and a point size,
// the slides font from the options, and the room above the input panel.
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

// points * vertical pixels per inch / 72, a remainder of 36 or more rounding up.
HFONT MakeFont(const wchar_t* face, std::uint32_t points, bool bold, bool italic);

// The slides font of the options; Tahoma 9 bold without a face name or on failure.
HFONT MakeSlidesFont(SettingsStore& store, const KeyboardSettings& settings);

// The visible desktop less the menu bar when there is no more room below it.
RECT FitVisibleArea();

}  // namespace zendra
