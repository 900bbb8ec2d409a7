// What each keypad button does when it is released, and which keys keep a selection.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/keypad/ButtonId.h"

namespace abacine {

enum class ButtonRole {
  None,          // id 0 or outside 1..47
  EngineKey,     // PressKey(key)
  MemoryButton,  // 21, 22: select that memory button
  Dynamic,       // 27..41: the function in the button's slot
  History,       // 42: popup 4
  GoRight,       // 43: scroll the input line towards its start
  GroupList,     // 44: popup 5
  GoLeft,        // 45: scroll back, not below 0
};

struct ButtonAction {
  ButtonRole role;
  std::string_view key;  // engine key name for EngineKey
};

ButtonAction ActionOfButton(ButtonId id);

// Whether the key leaves an input-line selection alone (it is deleted first otherwise);
// functionCode is the code a dynamic button holds now.
bool KeepsSelection(ButtonId id, int32_t functionCode);

}  // namespace abacine
