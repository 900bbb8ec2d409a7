// Flag words and key codes of the input panel host's key events.
#pragma once

#include <cstdint>

namespace zendra {

// Key state flags of SendCharEvents (the host's published values).
inline constexpr std::uint32_t KeyStateDownFlag = 0x80;
inline constexpr std::uint32_t KeyShiftNoCharacterFlag = 0x10000;
inline constexpr std::uint32_t KeyShiftAnyAltFlag = 0x10000000;
inline constexpr std::uint32_t KeyShiftAnyShiftFlag = 0x20000000;
inline constexpr std::uint32_t KeyShiftAnyCtrlFlag = 0x40000000;

// SendVirtualKey flags: a silent press, and a silent release.
inline constexpr std::uint32_t KeyEventSilent = 4;
inline constexpr std::uint32_t KeyEventSilentKeyUp = 6;

// Virtual key codes the server presses.
enum VirtualKey : std::uint32_t {
  VkBack = 8,
  VkTab = 9,
  VkReturn = 13,
  VkShift = 16,
  VkControl = 17,
  VkMenu = 18,
  VkCapital = 20,
  VkEscape = 27,
  VkSpace = 32,
  VkPrior = 33,
  VkNext = 34,
  VkEnd = 35,
  VkHome = 36,
  VkLeft = 37,
  VkUp = 38,
  VkRight = 39,
  VkDown = 40,
  VkDelete = 46,
  VkF1 = 112,
};

// Added to a function key number (1..24) to give its key code, modulo 256.
inline constexpr std::uint32_t kFunctionKeyBase = 111;

}  // namespace zendra
