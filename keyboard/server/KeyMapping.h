// Which key a character is typed with, and what it becomes under Control.
#pragma once

#include <cstdint>

namespace zendra {

// The key code of the key that types c on a US keyboard (both characters of a pair give
// the same key); 0 for a character without a key.
std::uint32_t KeyForChar(char16_t c);

// The character sent for c while Control is down, or kNoControlChar.
inline constexpr std::int32_t kNoControlChar = -1;
std::int32_t ControlChar(char16_t c);

}  // namespace zendra
