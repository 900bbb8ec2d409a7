// The panels of the keyboard window and how the shown variants follow the keyboard state.
#pragma once

#include <cstdint>

#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/Panel.h"

namespace zendra {

// All panels, in order of creation, and the values SelectLayouts last saw.
struct LayoutsState {
  Panel panels[kMaxPanels];
  std::int32_t panelCount = 0;
  std::int32_t panelOfKind[kPanelKindCount] = {-1, -1, -1, -1, -1};  // index into panels
  std::int32_t lastCapsLock = 0;
  std::int32_t lastShift = 0;
  std::int32_t lastMode = 0;
  std::int32_t lastAccent = 0;
  std::int32_t lastArrows = 0;
};

// A panel that SelectLayouts rebuilt; drawNow 0 when its picture is to stay as it is
// ("Shifting" 2 while shift is on).
struct LayoutUpdate {
  std::int32_t panel;  // index into LayoutsState::panels
  std::int32_t drawNow;
};

struct LayoutUpdates {
  std::int32_t count = 0;
  LayoutUpdate items[kPanelKindCount];
};

// Brings the panels in line with the keyboard state and settings. force 1 rebuilds
// every panel (at window creation). Returns the rebuilt panels in rebuild order.
LayoutUpdates SelectLayouts(LayoutsState& layouts, const KeyboardState& state, const LayoutSettings& settings,
                            std::int32_t force);

// The panel of a kind, or null before it was first shown.
const Panel* PanelOfKind(const LayoutsState& layouts, std::int32_t kind);

// Names of the variants SelectLayouts picks for a kind.
const char16_t* MainGridLayoutName(const KeyboardState& state, const LayoutSettings& settings);
// The symbol panel with no accent, shift or numbers: "SymbolNormal" (half cells),
// "SymbolDigits" or "SymbolPunctuation" (full cells) as "Symbols" says.
const char16_t* SymbolPanelLayoutName(const KeyboardState& state, const LayoutSettings& settings);
const char16_t* ModeColumnLayoutName(const KeyboardState& state, const LayoutSettings& settings);
const char16_t* SidePanelLayoutName(const LayoutSettings& settings);
const char16_t* SideBarLayoutName(const LayoutSettings& settings);

}  // namespace zendra
