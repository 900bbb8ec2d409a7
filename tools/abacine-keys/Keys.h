// The keys of abacine-keys, each performed on the engine as the keypad does.
#pragma once

#include <string>

#include "calc/engine/EngineState.h"

namespace abacine_keys {

// Performs one key; false when the key is unknown or its number is malformed.
bool PressKey(abacine::EngineState& state, const std::string& key);

}  // namespace abacine_keys
