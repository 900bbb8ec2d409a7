// Turning action codes into key events for the focused application.
#pragma once

#include <cstdint>

#include "keyboard/server/ServerState.h"

namespace zendra {

// The events of one action. Nothing happens without a registered callback, except
// that kActionHide and kActionShow still hide or show the input panel.
void SynthesizeAction(ServerState& state, InputPanelSwitch& panel, std::uint16_t code, std::uint16_t parameter);

// A server command as posted by the client, taken by the low 16 bits of each word: the
// modifier codes 3, 5, 10 and 34 first set their flag to the parameter.
void HandleServerCommand(ServerState& state, InputPanelSwitch& panel, std::uint32_t wParam, std::uint32_t lParam);

// The building blocks, for a registered callback.
void SendCharacter(const ServerState& state, char16_t c);
void SendNavigationKey(const ServerState& state, std::uint32_t keyCode, char16_t c);
void PressKey(const ServerState& state, std::uint32_t keyCode);
void SetModifierKey(const ServerState& state, std::uint32_t keyCode, bool on);

// The Shift, Control and Alt qualifiers added to every SendCharEvents flag word.
std::uint32_t ModifierQualifiers(const ServerState& state);

}  // namespace zendra
