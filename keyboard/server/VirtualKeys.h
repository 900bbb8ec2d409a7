// Key codes of the key events the server sends; their flag words are the input panel's
// (platform/sip/KeyEventFlags.h).
#pragma once

#include <cstdint>

#include "platform/sip/KeyEventFlags.h"

namespace zendra {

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
