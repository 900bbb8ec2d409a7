// The options that decide what the keyboard shows and how the pen is read, as plain
// values. The window code fills them from KeyboardSettings; tests set them directly.
// Defaults are those an empty registry gives.
#pragma once

#include <cstdint>

#include "keyboard/common/KeyboardSettings.h"

namespace zendra {

enum KeyboardSize : std::int32_t { SizeSmall = 1, SizeMedium = 2, SizeLarge = 3 };
enum SideBarPosition : std::int32_t { SideBarLeft = 1, SideBarRight = 2 };
enum NumbersLayout : std::int32_t { NumbersPhone = 1, NumbersCalculator = 2 };
enum SymbolsOption : std::int32_t { SymbolsHalfCells = 0, SymbolsDigits = 1, SymbolsPunctuation = 2 };
enum ShiftingOption : std::int32_t { ShiftingRedraw = 1, ShiftingKeepPicture = 2 };
enum ArrowsOption : std::int32_t { ArrowsInSidePanel = 0, AccentsInSidePanel = 1 };
enum ProduceOption : std::int32_t { ProduceAtDown = 1, ProduceAtUp = 2 };

// "Arrows", "Side bar position", "Numbers layout", "Symbols", "Shifting", "Keyboard size".
struct LayoutSettings {
  std::int32_t arrows = AccentsInSidePanel;
  std::int32_t sideBarPosition = SideBarRight;
  std::int32_t numbersLayout = NumbersCalculator;
  std::int32_t symbols = SymbolsHalfCells;
  std::int32_t shifting = ShiftingRedraw;
  std::int32_t keyboardSize = SizeLarge;
};

// "Produce key at down or up", "Slide to choice", "Slide distance", "Slide step".
struct PenSettings {
  std::int32_t produceKey = ProduceAtDown;
  std::int32_t slideToChoice = 1;
  std::uint32_t slideDistance = 30;  // pixels; a value beyond any movement means never a slide
  std::uint32_t slideStep = 20;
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
