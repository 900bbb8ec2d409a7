// The keyboard's pop-up menu ("<info>"): its items for a screen width and the current
// keyboard size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/common/ActionCode.h"

namespace zendra {

inline constexpr std::size_t kKeyboardMenuMaxItems = 8;

struct KeyboardMenuItem {
  const char16_t* text;  // nullptr for a separator
  Action action;         // what choosing the item performs
  bool checked;
};

struct KeyboardMenu {
  KeyboardMenuItem items[kKeyboardMenuMaxItems];
  std::size_t count = 0;
};

// "Help...", a separator, "Options...", "Preview font...", and when the screen holds
// more than the small size, a separator and the sizes it holds, the current one checked.
KeyboardMenu BuildKeyboardMenu(std::int32_t screenWidth, std::uint32_t keyboardSize);

}  // namespace zendra
