// The status row's hit areas: each memory button's text place up to the end of its label,
// measured as the face fits the text, so that a tap acts the same before any paint.
#pragma once

#include <cstdint>
#include <string>

#include "calc/engine/EngineState.h"
#include "calc/keypad/Geometry.h"
#include "calc/keypad/KeypadEffects.h"
#include "calc/keypad/KeypadLayout.h"

namespace abacine {

constexpr int32_t kStatusTextGap = 6;  // between the two memory texts (240 x 320 pixels)

// Where memory button `button`'s text (kMemoryButtonA or B) is drawn: a's keeps clear of b's.
Rect MemoryTextPlace(const KeypadLayout& layout, int32_t button);

// "Ma(n):" or "Mb(n):", n the memory the button refers to.
std::u16string MemoryLabel(const EngineState& engine, int32_t button);

// The part of the status row where a tap selects memory button `button`: its text's place
// up to the end of the label in the font the whole text is fitted to.
Rect MemoryLabelArea(const KeypadLayout& layout, const EngineState& engine, KeypadEffects& effects, int32_t button);

}  // namespace abacine
