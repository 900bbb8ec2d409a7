// Helpers for the layout tests: a keyboard built as the pen-input window builds it,
// and finding panels and cells by kind and position.
#pragma once

#include <string>

#include "keyboard/client/Layouts.h"

namespace zendra {
namespace testing_support {

inline LayoutSettings SmallSettings(std::int32_t sideBarPosition = kSideBarRight) {
  LayoutSettings s;
  s.keyboardSize = kSizeSmall;
  s.sideBarPosition = sideBarPosition;
  return s;
}

inline LayoutsState Build(const LayoutSettings& settings, const KeyboardState& state = KeyboardState{}) {
  LayoutsState layouts;
  SelectLayouts(layouts, state, settings, 1);
  return layouts;
}

// The keyboard with default settings at a "Keyboard size".
inline LayoutsState BuildAtSize(std::int32_t keyboardSize) {
  LayoutSettings settings;
  settings.keyboardSize = keyboardSize;
  return Build(settings);
}

inline std::string Narrow(const char16_t* text) {
  std::string out;
  for (; text != nullptr && *text != 0; ++text) out += static_cast<char>(*text);
  return out;
}

inline std::string NameOfKind(const LayoutsState& layouts, std::int32_t kind) {
  const Panel* p = PanelOfKind(layouts, kind);
  return p != nullptr ? Narrow(p->layoutName) : std::string("(none)");
}

inline std::uint16_t CellValue(const Panel& p, std::int32_t row, std::int32_t column) {
  return p.mapA[row * p.columns + column];
}

}  // namespace testing_support
}  // namespace zendra
