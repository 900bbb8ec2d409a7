// Keypad button numbers: 1..47 index the layout's button rectangles, 0 is no button.
#pragma once

#include <cstdint>

namespace abacine {

using ButtonId = int32_t;

constexpr ButtonId kNoButton = 0;
constexpr ButtonId kFirstButton = 1;
constexpr ButtonId kLastButton = 47;
constexpr int32_t kButtonCount = 47;

constexpr ButtonId kButtonDigitZero = 1;  // 1..10 are "0".."9"
constexpr ButtonId kButtonDigitNine = 10;
constexpr ButtonId kButtonPoint = 11;  // shows the comma label when the decimal character is the comma
constexpr ButtonId kButtonOpenBracket = 12;
constexpr ButtonId kButtonCloseBracket = 13;
constexpr ButtonId kButtonPlus = 14;  // 14..17: the four basic operators
constexpr ButtonId kButtonDivide = 17;
constexpr ButtonId kButtonEvaluate = 18;
constexpr ButtonId kButtonAnswer = 19;
constexpr ButtonId kButtonSwapLine = 20;
constexpr ButtonId kButtonMemoryA = 21;  // the two selectable memory buttons
constexpr ButtonId kButtonMemoryB = 22;
constexpr ButtonId kButtonMemoryRecall = 23;
constexpr ButtonId kButtonMemoryAdd = 24;
constexpr ButtonId kButtonMemoryStore = 25;
constexpr ButtonId kButtonMemoryClear = 26;
constexpr ButtonId kFirstMemoryButton = 21;
constexpr ButtonId kLastMemoryButton = 26;
constexpr ButtonId kFirstDynamicButton = 27;  // 27..41: the fifteen function buttons
constexpr ButtonId kLastDynamicButton = 41;
constexpr int32_t kDynamicButtonCount = 15;
constexpr ButtonId kButtonHistory = 42;  // 42..47: the top row
constexpr ButtonId kButtonGoRight = 43;
constexpr ButtonId kButtonGroup = 44;
constexpr ButtonId kButtonGoLeft = 45;
constexpr ButtonId kButtonLeftDelete = 46;
constexpr ButtonId kButtonClear = 47;
constexpr ButtonId kFirstTopRowButton = 42;
constexpr ButtonId kLastTopRowButton = 47;
constexpr ButtonId kLastDigitOverlayButton = 20;  // 1..20 share the digit overlay

}  // namespace abacine
