// Virtual-key codes of the input panel's key calls: the keys an input method presses
// (SendVirtualKey, SendCharEvents) and the host turns into input events. Standard
// headers only: the host's core, the input methods and their tests all use it.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t kVkBack = 8;
inline constexpr std::uint8_t kVkTab = 9;
inline constexpr std::uint8_t kVkReturn = 13;
inline constexpr std::uint8_t kVkShift = 16;
inline constexpr std::uint8_t kVkControl = 17;
inline constexpr std::uint8_t kVkAlt = 18;  // the "menu" key
inline constexpr std::uint8_t kVkCapital = 20;
inline constexpr std::uint8_t kVkEscape = 27;
inline constexpr std::uint8_t kVkSpace = 32;
inline constexpr std::uint8_t kVkPrior = 33;  // Page Up
inline constexpr std::uint8_t kVkNext = 34;   // Page Down
inline constexpr std::uint8_t kVkEnd = 35;
inline constexpr std::uint8_t kVkHome = 36;
inline constexpr std::uint8_t kVkLeft = 37;
inline constexpr std::uint8_t kVkUp = 38;
inline constexpr std::uint8_t kVkRight = 39;
inline constexpr std::uint8_t kVkDown = 40;
inline constexpr std::uint8_t kVkInsert = 45;
inline constexpr std::uint8_t kVkDelete = 46;
inline constexpr std::uint8_t kVkLeftSystem = 91;
inline constexpr std::uint8_t kVkRightSystem = 92;
inline constexpr std::uint8_t kVkApplications = 93;
inline constexpr std::uint8_t kVkDivide = 111;  // numeric pad
inline constexpr std::uint8_t kVkF1 = 112;
inline constexpr std::uint8_t kVkNumLock = 144;
inline constexpr std::uint8_t kVkRightControl = 163;
inline constexpr std::uint8_t kVkRightAlt = 165;

// Added to a function key number (1..24) to give its key code, modulo 256.
inline constexpr std::uint32_t kFunctionKeyBase = kVkF1 - 1u;
