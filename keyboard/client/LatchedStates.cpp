// The state codes and keeping the latched bits of the state keys in line with the state.
#include "keyboard/client/LatchedStates.h"

#include "keyboard/client/Keys.h"
#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

// The codes whose keys show their state latched.
constexpr std::uint16_t kLatchingCodes[] = {ActionAcute,   ActionAlt,   ActionCaps,  ActionCircum,
                                            ActionControl, ActionGrave, ActionShift, ActionUmlaut};

std::int32_t AccentIs(const KeyboardState& state, std::int32_t accent) {
  return state.accent == accent ? 1 : 0;
}

}  // namespace

std::int32_t IsStateCode(const KeyboardState& state, std::uint16_t code, std::int32_t* value) {
  std::int32_t v = 0;
  switch (code) {
    case ActionAcute:
      v = AccentIs(state, AccentAcute);
      break;
    case ActionCircum:
      v = AccentIs(state, AccentCircumflex);
      break;
    case ActionGrave:
      v = AccentIs(state, AccentGrave);
      break;
    case ActionUmlaut:
      v = AccentIs(state, AccentUmlaut);
      break;
    case ActionCaps:
      v = state.capsLock;
      break;
    case ActionShift:
      v = state.shift;
      break;
    case ActionControl:
      v = state.control;
      break;
    case ActionAlt:
      v = state.alt;
      break;
    case ActionNumbers:
    case ActionLetters:
    case ActionAccents:
    case ActionArrows:
      v = 0;
      break;
    default:
      return 0;
  }
  if (value != nullptr) *value = v;
  return 1;
}

KeysToInvert SyncLatchedStates(LayoutsState& layouts, const KeyboardState& state) {
  KeysToInvert keys;
  for (std::int32_t p = 0; p < layouts.panelCount; ++p) {
    Panel& panel = layouts.panels[p];
    if (panel.characterCells != 0 || panel.mapA == nullptr) continue;
    const std::int32_t cells = panel.rows * panel.columns;
    for (std::int32_t cell = 0; cell < cells && cell < kLatchableCells; ++cell) {
      std::int32_t value = 0;
      if (!IsOneOf(kLatchingCodes, panel.mapA[cell]) || IsStateCode(state, panel.mapA[cell], &value) == 0) continue;
      const bool latched = (panel.latched >> cell & 1u) != 0;
      if (latched == (value != 0)) continue;
      keys.items[keys.count++] = KeyToInvert{p, cell};
      SetLatched(panel, cell, value);
    }
  }
  return keys;
}

}  // namespace zendra
