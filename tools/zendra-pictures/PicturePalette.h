// Colours of the keyboard pictures. Keys are light with dark ink so that the client's
// inversion of a pressed or latched key shows it dark with light ink.
#pragma once

#include <cstdint>

#include "keyboard/client/Panel.h"

namespace zendra {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

constexpr Rgb kGapColour{0x4F, 0x58, 0x66};           // between and around the keys
constexpr Rgb kCharacterKeyColour{0xFB, 0xFB, 0xF6};  // keys that type a character
constexpr Rgb kActionKeyColour{0xDA, 0xE1, 0xEB};     // keys of the mode column and side panel
constexpr Rgb kSideBarKeyColour{0xBF, 0xCB, 0xDC};    // keys of the side bar
constexpr Rgb kInkColour{0x1B, 0x22, 0x30};           // labels
constexpr Rgb kSecondInkColour{0x1F, 0x55, 0xA6};     // the lower half of a split key
constexpr Rgb kDiagonalColour{0x9C, 0xA6, 0xB4};      // the line that splits a key

// The face colour of every key of a panel kind.
inline Rgb KeyFaceColour(std::int32_t kind) {
  if (kind == kKindSideBar) return kSideBarKeyColour;
  if (kind == kKindModeColumn || kind == kKindSidePanel) return kActionKeyColour;
  return kCharacterKeyColour;
}

}  // namespace zendra
