// Flag words of the input panel's key calls: the key state of SendCharEvents and the
// flags of SendVirtualKey. Standard headers only: the host's core, the input methods and
// their tests all use it.
#pragma once

#include <cstdint>

// Key state flags of SendCharEvents (uKeyFlags and each puShift entry).
inline constexpr std::uint32_t KeyStateDownFlag = 0x00000080;
inline constexpr std::uint32_t KeyShiftNoCharacterFlag = 0x00010000;
inline constexpr std::uint32_t KeyShiftAnyAltFlag = 0x10000000;
inline constexpr std::uint32_t KeyShiftAnyShiftFlag = 0x20000000;
inline constexpr std::uint32_t KeyShiftAnyCtrlFlag = 0x40000000;

// SendVirtualKey flags: the key goes up (otherwise down), and "no click". A silent
// press is KeyEventSilent, a silent release KeyEventSilentKeyUp.
inline constexpr std::uint32_t KeyEventKeyUp = 0x2;
inline constexpr std::uint32_t KeyEventSilent = 0x4;
inline constexpr std::uint32_t KeyEventSilentKeyUp = KeyEventSilent | KeyEventKeyUp;
