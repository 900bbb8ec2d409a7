// The state codes and keeping the latched bits of the state keys in line with the state.
#include "keyboard/client/LatchedStates.h"

#include "keyboard/client/ActionTable.h"
#include "keyboard/client/Keys.h"

namespace zendra {

std::int32_t IsStateCode(const KeyboardState& state, std::uint16_t code, std::int32_t* value) {
  const ActionRow& row = ActionRowFor(code);
  if (!row.stateCode) return 0;
  std::int32_t v = 0;  // the grid and side panel switches are always off
  if (row.accent != kAccentNone) v = state.accent == row.accent ? 1 : 0;
  if (row.modifier != nullptr) v = state.*row.modifier;
  if (value != nullptr) *value = v;
  return 1;
}

// The codes whose keys show their state latched: the accents and the modifiers.
bool IsLatchingCode(std::uint16_t code) {
  const ActionRow& row = ActionRowFor(code);
  return row.accent != kAccentNone || row.modifier != nullptr;
}

KeysToInvert SyncLatchedStates(LayoutsState& layouts, const KeyboardState& state) {
  KeysToInvert keys;
  for (std::int32_t p = 0; p < layouts.panelCount; ++p) {
    Panel& panel = layouts.panels[p];
    if (panel.characterCells != 0 || panel.mapA == nullptr) continue;
    const std::int32_t cells = panel.rows * panel.columns;
    for (std::int32_t cell = 0; cell < cells && cell < kLatchableCells; ++cell) {
      std::int32_t value = 0;
      if (!IsLatchingCode(panel.mapA[cell]) || IsStateCode(state, panel.mapA[cell], &value) == 0) continue;
      const bool latched = (panel.latched >> cell & 1u) != 0;
      if (latched == (value != 0)) continue;
      keys.items[keys.count++] = KeyToInvert{p, cell};
      SetLatched(panel, cell, value);
    }
  }
  return keys;
}

}  // namespace zendra
