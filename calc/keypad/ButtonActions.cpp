// The action table of the keypad buttons.
#include "calc/keypad/ButtonActions.h"

#include "calc/keypad/DynamicFunctions.h"

namespace abacine {
namespace {

using R = ButtonRole;

// Indexed by ButtonId: role, engine key.
constexpr ButtonAction kButtonActions[kLastButton + 1] = {
    {R::None, ""},  // 0
    {R::EngineKey, "0"},
    {R::EngineKey, "1"},
    {R::EngineKey, "2"},  // 1..3
    {R::EngineKey, "3"},
    {R::EngineKey, "4"},
    {R::EngineKey, "5"},  // 4..6
    {R::EngineKey, "6"},
    {R::EngineKey, "7"},
    {R::EngineKey, "8"},  // 7..9
    {R::EngineKey, "9"},
    {R::EngineKey, "."},
    {R::EngineKey, "("},  // 10..12
    {R::EngineKey, ")"},
    {R::EngineKey, "+"},
    {R::EngineKey, "-"},  // 13..15
    {R::EngineKey, "*"},
    {R::EngineKey, "/"},
    {R::EngineKey, "="},  // 16..18
    {R::EngineKey, "ans"},
    {R::EngineKey, "swap"},  // 19, 20
    {R::MemoryButton, ""},
    {R::MemoryButton, ""},  // 21, 22
    {R::EngineKey, "mcall"},
    {R::EngineKey, "madd"},
    {R::EngineKey, "mstore"},  // 23..25
    {R::EngineKey, "mclear"},  // 26
    {R::Dynamic, ""},
    {R::Dynamic, ""},
    {R::Dynamic, ""},  // 27..29
    {R::Dynamic, ""},
    {R::Dynamic, ""},
    {R::Dynamic, ""},  // 30..32
    {R::Dynamic, ""},
    {R::Dynamic, ""},
    {R::Dynamic, ""},  // 33..35
    {R::Dynamic, ""},
    {R::Dynamic, ""},
    {R::Dynamic, ""},  // 36..38
    {R::Dynamic, ""},
    {R::Dynamic, ""},
    {R::Dynamic, ""},  // 39..41
    {R::History, ""},
    {R::GoRight, ""},
    {R::GroupList, ""},  // 42..44
    {R::GoLeft, ""},
    {R::EngineKey, "ldel"},
    {R::EngineKey, "clear"},  // 45..47
};

}  // namespace

// Looks up what a button does in a table indexed by its number, and decides by number ranges which
// buttons leave a selection alone. An id outside 1..47 gets entry 0, with role None and an empty
// key, so callers need no range check of their own. The table rows must stay in ButtonId order,
// because a row added or removed in the middle shifts the buttons after it. KeepsSelection does
// not read the table, so renumbering buttons affects both.
ButtonAction ActionOfButton(ButtonId id) {
  if (id < kFirstButton || id > kLastButton) return kButtonActions[kNoButton];
  return kButtonActions[id];
}

// Digit and operator buttons fall through to false: button 6, the digit 5, replaces the selection,
// while button 23 keeps it.
bool KeepsSelection(ButtonId id, int32_t functionCode) {
  if (id == kButtonEvaluate) return true;
  if (id >= kFirstMemoryButton && id <= kLastMemoryButton) return true;
  // This range includes left delete and clear, so they run with the selection still in place.
  if (id >= kFirstTopRowButton && id <= kLastTopRowButton) return true;
  // Only the dynamic buttons look at functionCode. The codes between the two bounds are taken as
  // one block, so a new code placed among them also keeps the selection.
  if (id >= kFirstDynamicButton && id <= kLastDynamicButton)
    return functionCode >= kCodeShiftOff && functionCode <= kCodeFractionImproper;
  return false;
}

}  // namespace abacine
