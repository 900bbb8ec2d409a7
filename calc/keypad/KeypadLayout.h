// The layout of every area, button and skin sprite, in design coordinates and scaled for a screen.
#pragma once

#include <cstdint>

#include "calc/keypad/ButtonId.h"
#include "calc/keypad/Geometry.h"

namespace abacine {

constexpr int32_t kTabCount = 5;
// TabRects entries, left to right.
constexpr int32_t kToolsTab = 0;             // the tools list
constexpr int32_t kCategoriesTab = 1;        // the unit category list
constexpr int32_t kUnitsTab = 2;             // units mode on or off; shows the category's name
constexpr int32_t kAboutTab = 3;             // the about list
constexpr int32_t kCloseTab = 4;             // closes the program
constexpr int32_t kFunctionLabelCount = 34;  // 0..14 on the face, 15..33 below it
constexpr int32_t kTopRowCount = 6;          // buttons 42..47
constexpr int32_t kUnitBoxCount = 6;
constexpr int32_t kUnitBoxSpriteCount = 4;

// Every rectangle of the face; the names are those the drawing and pen code use.
struct LayoutRects {
  Rect TabStripRect;
  Rect TabRects[kTabCount];
  Rect TabPressedSprites[kTabCount];
  Rect DisplayRect;
  Rect StatusRowRect;
  Rect StatusLeftRect;   // memory button a's text; its label selects that button
  Rect StatusRightRect;  // memory button b's
  Rect AngleButtonRect;
  Rect StatusSmallRect;
  Rect ResultRect;
  Rect InputLineRect;
  Rect KeypadRect;
  Rect ButtonRects[kLastButton + 1];  // indexed by ButtonId; entry 0 is empty
  Rect FunctionLabelSprites[kFunctionLabelCount];
  Rect PressedOverlayDigits;
  Rect PressedOverlayMemory;
  Rect MemorySelectedSprite;
  Rect CommaKeySprite;
  Rect PressedOverlayFunctions;
  Rect PressedOverlayButton41;
  Rect TopRowPressedSprites[kTopRowCount];
  Rect UnitBoxRects[kUnitBoxCount];
  Rect UnitBoxSprites[kUnitBoxSpriteCount];
};

// The design table for the 240 x 320 screen.
const LayoutRects& DesignLayout();

// Display text size before any fitting: 10 x 24, three quarters of it on a square screen.
constexpr int32_t kDisplayFontWidth = 10;
constexpr int32_t kDisplayFontHeight = 24;

// The working layout for one screen: every design rectangle scaled, plus the screen itself.
struct KeypadLayout : LayoutRects {
  int32_t screenWidth;
  int32_t screenHeight;
  Rect windowRect;
  Rect screenRect;
  int32_t displayFontWidth;
  int32_t displayFontHeight;
};

// Scales the design table for the screen, the display widened to a landscape screen's
// full width; a height other than 240, 320, 480 or 640 leaves
// every layout rectangle empty (the screen rectangles still hold the screen).
KeypadLayout ComputeLayout(int32_t screenWidth, int32_t screenHeight);

// The first button (1..47) whose working rectangle holds the point strictly inside; 0 if none.
ButtonId HitButton(const KeypadLayout& layout, int32_t x, int32_t y);

}  // namespace abacine
