// Units mode: the display's two value boxes and two unit name boxes, which box is the
// input line, and the converted value.
#pragma once

#include <cstdint>
#include <string>

#include "calc/engine/EngineState.h"
#include "calc/keypad/KeypadLayout.h"
#include "calc/units/UnitCategory.h"
#include "platform/files/FileGuard.h"

namespace abacine {

// UnitBoxRects entries (0-based): value boxes, name boxes and the inner value areas.
constexpr int32_t kUpperValueBox = 0;
constexpr int32_t kLowerValueBox = 1;
constexpr int32_t kFromNameBox = 2;
constexpr int32_t kToNameBox = 3;
constexpr int32_t kUpperValueArea = 4;
constexpr int32_t kLowerValueArea = 5;
constexpr int32_t kConvertedChars = 255;

struct UnitsState {
  UnitCategories list;
  UnitCategory record;
  bool on;
  Rect savedResult, savedInput, savedDisplay;  // the normal layout while units mode is on
  std::u16string convertedText;                // the last converted value, plain
  std::u16string categoryName;                 // shown on tab 3; empty until units exist
  files::FileGuard* guard = nullptr;           // when set, category files are read and saved through it
};

// Tab 3: toggles units mode. Entering moves the result and input line into the value
// areas (by inputBox); leaving restores them. The display keeps its place, so that the
// tab strip above it still takes taps (tab 3 leaves units mode). Both clear the units
// value and the input line and switch the engine's working format.
void SetUnitsMode(UnitsState& units, KeypadLayout& layout, EngineState& engine);

// The result and input line areas for the current inputBox.
void PlaceUnitBoxes(const UnitsState& units, KeypadLayout& layout);

// The first of the four boxes (0..3) holding the point, -1 for none or outside the display.
int32_t UnitBoxAt(const KeypadLayout& layout, int32_t x, int32_t y);

// The value of the last evaluation in units mode.
double UnitsInput(const EngineState& engine);

// The converted value as plain text (fixed, at the working precision), kept in units.
const std::u16string& UpdateConvertedText(UnitsState& units, EngineState& engine);

// The same converted value in scientific form at the working precision, for a box too
// narrow for the fixed form (the display only; convertedText stays fixed).
std::u16string ScientificConvertedText(const UnitsState& units, const EngineState& engine);

// Pen up on value box 0 or 1: that box becomes the input. When the input moved, the
// converted value becomes the new input line, one digit token per character as typed.
// Returns whether the input box changed.
bool ChooseInputBox(UnitsState& units, KeypadLayout& layout, EngineState& engine, int32_t box);

// Popups 7 and 8 set the from and to unit (only units with a name); false otherwise.
bool ChooseUnit(UnitsState& units, bool fromBox, int32_t unit);

}  // namespace abacine
