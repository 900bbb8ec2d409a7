// What each action code is and does in the client: one row per code, every column one
// property. Key output (KeyOutput.cpp, where the rows are), the undo of a slide
// (SlideOutput.cpp) and the latched state keys (LatchedStates.cpp) read it.
#pragma once

#include <cstdint>

#include "keyboard/client/KeyboardState.h"

namespace zendra {

struct KeyOutput;

// A step of the client's own: gets the code and its parameter.
using ActionStep = void (*)(KeyOutput& out, std::uint16_t code, std::uint16_t parameter);

// When a cell's action happens.
enum class ProducedAt : std::uint8_t {
  Down,        // at pen-down
  Up,          // always when the pen lifts
  AsSettings,  // as the option "Produce key at down or up" says
};

// What PerformAction hands to the server (through SendToServer, which may do it itself).
enum class ServerSend : std::uint8_t {
  Nothing,
  Code,           // (code, 0)
  WithParameter,  // (code, parameter)
};

struct ActionRow {
  std::uint16_t code;
  ProducedAt producedAt;
  bool alsoWithListener;                  // a listener's copy is performed by the client too
  std::int32_t accent;                    // the AccentMode the code toggles; kAccentNone for none
  std::int32_t KeyboardState::*modifier;  // the modifier the code toggles (telling the server); or null
  bool stateCode;                         // a state code: accent, modifier, or a grid or panel switch (off)
  ActionStep perform;                     // PerformAction's own step; or null
  ServerSend send;                        // then what goes to the server
  bool resetsOneShots;                    // then Shift, Control, Alt and the accent are released
  ActionStep itself;                      // what SendToServer does instead of posting; null: it posts
  std::uint16_t undo;                     // what takes back the pen-down action; kActionNone for none
};

// The row of a code; a code without a row gets one that posts to the server and
// otherwise does nothing.
const ActionRow& ActionRowFor(std::uint16_t code);

}  // namespace zendra
