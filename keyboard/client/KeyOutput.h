// Key output: what every cell, menu item, slide text element and listener request does
// in the client, and what it hands to the server.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/client/ClientEffects.h"
#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/LayoutSettings.h"

namespace zendra {

inline constexpr std::size_t kLaunchTargetMax = 259;  // characters of a "<launch>" target

// The client's output state beside the keyboard state; lives for the whole run.
struct KeyOutputState {
  std::int32_t lastCode = 0;                         // code of the previous PerformAction
  std::int32_t repeatCount = 0;                      // how many times in a row it has come (1 for the first)
  char16_t launchTarget[kLaunchTargetMax + 1] = {};  // of the last "<launch>", terminated
};

// Everything key output reads or changes.
struct KeyOutput {
  KeyboardState& keys;
  KeyOutputState& state;
  ClientEffects& effects;
};

// 1: the action of a cell with this code is produced at pen-down; 0: at pen-up.
std::int32_t ProducedAtDown(std::uint16_t code, const PenSettings& settings);

void PerformAction(KeyOutput& out, std::uint16_t code, std::uint16_t parameter);

// Does the codes the client handles itself; posts any other to the server when the
// block names a server window and its message.
void SendToServer(KeyOutput& out, std::uint16_t code, std::uint16_t parameter);

// Turns off Shift, Control and Alt (telling the server) and clears the accent mode.
void ResetOneShots(KeyOutput& out);

// Clears the whole keyboard state (as the pen-input window's creation and destruction
// do) and tells the server that Caps Lock, Shift, Control and Alt are off.
void ResetKeyboardState(KeyOutput& out);

// Whether the listener's copy of an action is also performed by the client.
bool AlsoPerformedWithListener(std::uint16_t code);

}  // namespace zendra
