// Flag words of the input panel's key calls: the key state of SendCharEvents and the
// flags of SendVirtualKey. Standard headers only: the host's core, the input methods and
// their tests all use it.
#pragma once

#include <cstdint>

// Key state flags of SendCharEvents (uKeyFlags and each puShift entry).
inline constexpr std::uint32_t kKeyStateDownFlag = 0x00000080;
inline constexpr std::uint32_t kKeyShiftNoCharacterFlag = 0x00010000;
inline constexpr std::uint32_t kKeyShiftAnyAltFlag = 0x10000000;
inline constexpr std::uint32_t kKeyShiftAnyShiftFlag = 0x20000000;
inline constexpr std::uint32_t kKeyShiftAnyCtrlFlag = 0x40000000;

// SendVirtualKey flags: the key goes up (otherwise down), and "no click". A silent
// press is kKeyEventSilent, a silent release kKeyEventSilentKeyUp.
inline constexpr std::uint32_t kKeyEventKeyUp = 0x2;
inline constexpr std::uint32_t kKeyEventSilent = 0x4;
inline constexpr std::uint32_t kKeyEventSilentKeyUp = kKeyEventSilent | kKeyEventKeyUp;
