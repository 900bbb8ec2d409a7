// What each action code is and does in the client: one row per code, built from the
// kinds of rows below. Key output (KeyOutput.cpp, where the rows are), the undo of a
// slide (SlideOutput.cpp) and the latched state keys (LatchedStates.cpp) read it.
#pragma once

#include <cstdint>

#include "keyboard/client/KeyboardState.h"
#include "keyboard/common/ActionCode.h"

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
  std::uint16_t code = kActionNone;
  ProducedAt producedAt = ProducedAt::Down;
  bool alsoWithListener = false;                    // a listener's copy is performed by the client too
  std::int32_t accent = kAccentNone;                // the AccentMode the code toggles; kAccentNone for none
  std::int32_t KeyboardState::*modifier = nullptr;  // the modifier the code toggles (telling the server); or null
  bool stateCode = false;                           // a state code: accent, modifier, or a grid or panel switch (off)
  ActionStep perform = nullptr;                     // PerformAction's own step; or null
  ServerSend send = ServerSend::Nothing;            // then what goes to the server
  bool resetsOneShots = false;                      // then Shift, Control, Alt and the accent are released
  ActionStep itself = nullptr;                      // what SendToServer does instead of posting; null: it posts
  std::uint16_t undo = kActionNone;                 // what takes back the pen-down action; kActionNone for none

  // Changes to a row, for building the table.
  constexpr ActionRow AlsoWithListener() const {
    ActionRow r = *this;
    r.alsoWithListener = true;
    return r;
  }
  constexpr ActionRow ReleasesOneShots() const {
    ActionRow r = *this;
    r.resetsOneShots = true;
    return r;
  }
  constexpr ActionRow InsteadOfPosting(ActionStep step) const {
    ActionRow r = *this;
    r.itself = step;
    return r;
  }
  constexpr ActionRow UndoneBy(std::uint16_t undoCode) const {
    ActionRow r = *this;
    r.undo = undoCode;
    return r;
  }
};

// ----- the kinds of rows -----

// A code that the client hands to the server: (code, 0), or (code, parameter) with
// ServerSend::WithParameter.
constexpr ActionRow PostedRow(std::uint16_t code, ProducedAt when, ServerSend send = ServerSend::Code) {
  ActionRow r;
  r.code = code;
  r.producedAt = when;
  r.send = send;
  return r;
}

// A code that only the client's own step performs, at pen-down unless told otherwise.
constexpr ActionRow OwnStepRow(std::uint16_t code, ActionStep step, ProducedAt when = ProducedAt::Down) {
  ActionRow r;
  r.code = code;
  r.producedAt = when;
  r.perform = step;
  return r;
}

// A state code: shown latched while on, undone by undoCode, performed also for a listener.
constexpr ActionRow StateRow(std::uint16_t code, ActionStep step, std::uint16_t undoCode) {
  ActionRow r = OwnStepRow(code, step).AlsoWithListener().UndoneBy(undoCode);
  r.stateCode = true;
  return r;
}

// An accent mode that the code toggles.
constexpr ActionRow AccentRow(std::uint16_t code, std::int32_t accent, ActionStep toggle) {
  ActionRow r = StateRow(code, toggle, code);
  r.accent = accent;
  return r;
}

// A modifier that the code toggles, telling the server.
constexpr ActionRow ModifierRow(std::uint16_t code, std::int32_t KeyboardState::*modifier, ActionStep toggle) {
  ActionRow r = StateRow(code, toggle, code);
  r.modifier = modifier;
  return r;
}

// The row of a code; a code without a row gets one that posts to the server and
// otherwise does nothing.
const ActionRow& ActionRowFor(std::uint16_t code);

}  // namespace zendra
