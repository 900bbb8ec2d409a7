// The options that decide what the keyboard shows and how the pen is read, as plain
// values. The window code fills them from KeyboardSettings; tests set them directly.
// Defaults are those of KeyboardSettings.
#pragma once

#include <cstdint>

#include "keyboard/common/KeyboardSettings.h"

namespace zendra {

// The default of an option as a plain value.
constexpr std::int32_t DefaultValueOf(std::uint32_t KeyboardSettings::*member) {
  return static_cast<std::int32_t>(DefaultOf(member));
}

// "Arrows", "Side bar position", "Numbers layout", "Symbols", "Shifting", "Keyboard size".
struct LayoutSettings {
  std::int32_t arrows = DefaultValueOf(&KeyboardSettings::arrows);
  std::int32_t sideBarPosition = DefaultValueOf(&KeyboardSettings::sideBarPosition);
  std::int32_t numbersLayout = DefaultValueOf(&KeyboardSettings::numbersLayout);
  std::int32_t symbols = DefaultValueOf(&KeyboardSettings::symbols);
  std::int32_t shifting = DefaultValueOf(&KeyboardSettings::shifting);
  std::int32_t keyboardSize = DefaultValueOf(&KeyboardSettings::keyboardSize);
};

// "Produce key at down or up", "Slide to choice", "Slide distance", "Slide step".
struct PenSettings {
  std::int32_t produceKey = DefaultValueOf(&KeyboardSettings::produceKeyAt);
  std::int32_t slideToChoice = DefaultValueOf(&KeyboardSettings::slideToChoice);
  std::uint32_t slideDistance = DefaultOf(&KeyboardSettings::slideDistance);  // pixels; beyond any movement: never
  std::uint32_t slideStep = DefaultOf(&KeyboardSettings::slideStep);
};

// The values of the loaded options.
inline LayoutSettings LayoutSettingsFrom(const KeyboardSettings& s) {
  LayoutSettings out;
  out.arrows = static_cast<std::int32_t>(s.arrows);
  out.sideBarPosition = static_cast<std::int32_t>(s.sideBarPosition);
  out.numbersLayout = static_cast<std::int32_t>(s.numbersLayout);
  out.symbols = static_cast<std::int32_t>(s.symbols);
  out.shifting = static_cast<std::int32_t>(s.shifting);
  out.keyboardSize = static_cast<std::int32_t>(s.keyboardSize);
  return out;
}

inline PenSettings PenSettingsFrom(const KeyboardSettings& s) {
  PenSettings out;
  out.produceKey = static_cast<std::int32_t>(s.produceKeyAt);
  out.slideToChoice = static_cast<std::int32_t>(s.slideToChoice);
  out.slideDistance = s.slideDistance;
  out.slideStep = s.slideStep;
  return out;
}

}  // namespace zendra
