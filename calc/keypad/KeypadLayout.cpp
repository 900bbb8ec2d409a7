// The design layout table and its scaling to a screen.
#include "calc/keypad/KeypadLayout.h"

namespace abacine {
namespace {

// Holds the rectangles of the calculator face and of its skin images for a 240 x 320 screen and
// turns them into a working layout for a given screen height. MakeDesignLayout fills one
// LayoutRects from tables and loops, DesignLayout keeps that single copy, and ComputeLayout scales
// it field by field through ScaleLayout into a KeypadLayout returned by value. HitButton searches
// the scaled copy, so its points must be in screen coordinates, not design ones. Face areas and
// sprite sources go through the same scaling, so a change to one usually needs a matching change
// to the other.
constexpr int32_t kTabPressedDrop = 464;  // pressed tab images lie this far below the tabs
constexpr int32_t kFunctionLabelLeft = 40;
constexpr int32_t kFunctionLabelTop = 248;
constexpr int32_t kFunctionLabelWidth = 40;
constexpr int32_t kFunctionLabelHeight = 24;
constexpr int32_t kFunctionLabelsPerRow = 5;

// Button rectangles by ButtonId (left, top, right, bottom).
constexpr Rect kButtonTable[kLastButton + 1] = {
    {0, 0, 0, 0},          // 0: no button
    {40, 212, 80, 248},    // 1  "0"
    {40, 176, 80, 212},    // 2  "1"
    {80, 176, 120, 212},   // 3  "2"
    {120, 176, 160, 212},  // 4  "3"
    {40, 140, 80, 176},    // 5  "4"
    {80, 140, 120, 176},   // 6  "5"
    {120, 140, 160, 176},  // 7  "6"
    {40, 104, 80, 140},    // 8  "7"
    {80, 104, 120, 140},   // 9  "8"
    {120, 104, 160, 140},  // 10 "9"
    {80, 212, 120, 248},   // 11 "."
    {120, 212, 160, 248},  // 12 "("
    {160, 212, 200, 248},  // 13 ")"
    {160, 140, 200, 176},  // 14 +
    {200, 140, 240, 176},  // 15 -
    {160, 176, 200, 212},  // 16 x
    {200, 176, 240, 212},  // 17 /
    {200, 212, 240, 248},  // 18 evaluate
    {160, 104, 200, 140},  // 19 answer
    {200, 104, 240, 140},  // 20 swap with the previous line
    {0, 104, 40, 140},     // 21 memory button a
    {0, 140, 40, 176},     // 22 memory button b
    {0, 176, 40, 212},     // 23 recall
    {0, 212, 40, 248},     // 24 add
    {0, 248, 40, 284},     // 25 store
    {0, 284, 40, 320},     // 26 clear memory
    {40, 248, 80, 272},    // 27..41: dynamic function buttons, three rows of five
    {80, 248, 120, 272},  {120, 248, 160, 272}, {160, 248, 200, 272}, {200, 248, 240, 272},
    {40, 272, 80, 296},   {80, 272, 120, 296},  {120, 272, 160, 296}, {160, 272, 200, 296},
    {200, 272, 240, 296}, {40, 296, 80, 320},   {80, 296, 120, 320},  {120, 296, 160, 320},
    {160, 296, 200, 320}, {200, 296, 240, 320}, {0, 88, 40, 104},  // 42 history
    {40, 88, 80, 104},                                             // 43 go right
    {80, 88, 160, 104},                                            // 44 group
    {160, 88, 190, 104},                                           // 45 go left
    {190, 88, 215, 104},                                           // 46 left delete
    {215, 88, 240, 104},                                           // 47 clear
};

// Neighbouring tabs share an edge (35, 70, 170, 205) and together span the 240 wide strip.
constexpr Rect kTabTable[kTabCount] = {
    {0, 0, 35, 16}, {35, 0, 70, 16}, {70, 0, 170, 16}, {170, 0, 205, 16}, {205, 0, 240, 16}};

// Starts from zeroed rectangles, so a field that is not set here stays empty.
LayoutRects MakeDesignLayout() {
  LayoutRects d{};
  d.TabStripRect = {0, 0, 240, 16};
  for (int32_t i = 0; i < kTabCount; ++i) {
    d.TabRects[i] = kTabTable[i];
    // Only top and bottom move: the middle tab {70, 0, 170, 16} has its pressed image at {70, 464,
    // 170, 480}.
    d.TabPressedSprites[i] = {kTabTable[i].left, kTabTable[i].top + kTabPressedDrop, kTabTable[i].right,
                              kTabTable[i].bottom + kTabPressedDrop};
  }
  d.DisplayRect = {0, 16, 240, 88};
  d.StatusRowRect = {0, 16, 240, 32};
  // The two halves meet at 135 and, like the angle button at 2..30, lie inside StatusRowRect: a
  // point in one of them is in the row too.
  d.StatusLeftRect = {30, 16, 135, 32};
  d.StatusRightRect = {135, 16, 240, 32};
  d.AngleButtonRect = {2, 16, 30, 32};
  d.StatusSmallRect = {10, 32, 60, 48};
  // Overlaps StatusSmallRect, which has the same top left corner, and ends at 54 where the input
  // line begins.
  d.ResultRect = {10, 32, 230, 54};
  d.InputLineRect = {10, 54, 230, 88};
  d.KeypadRect = {0, 88, 240, 320};
  // The table is positional: a row inserted or dropped there shifts the rectangle of each later
  // id.
  for (int32_t id = 0; id <= kLastButton; ++id) d.ButtonRects[id] = kButtonTable[id];
  for (int32_t k = 0; k < kFunctionLabelCount; ++k) {
    // Column is k % 5 and row is k / 5. Labels 0..14 coincide with function buttons 27..41; label
    // 33 is column 3, row 6, giving {160, 392, 200, 416}.
    const int32_t left = kFunctionLabelLeft + kFunctionLabelWidth * (k % kFunctionLabelsPerRow);
    const int32_t top = kFunctionLabelTop + kFunctionLabelHeight * (k / kFunctionLabelsPerRow);
    d.FunctionLabelSprites[k] = {left, top, left + kFunctionLabelWidth, top + kFunctionLabelHeight};
  }
  // The pressed overlays sit in the column 0..40, left of the label sprites that start at 40, so
  // the two sets do not overlap below the face.
  d.PressedOverlayDigits = {0, 356, 40, 392};
  d.PressedOverlayMemory = {0, 320, 40, 356};
  d.MemorySelectedSprite = {0, 52, 40, 88};
  d.CommaKeySprite = {200, 52, 240, 88};
  d.PressedOverlayFunctions = {0, 392, 40, 416};
  d.PressedOverlayButton41 = {0, 416, 40, 440};
  // Each entry is the rectangle of button 42 + i moved down by 392: button 45 at {160, 88, 190,
  // 104} becomes {160, 480, 190, 496}. Moving a top row button means moving its image as well.
  const Rect topRow[kTopRowCount] = {{0, 480, 40, 496},    {40, 480, 80, 496},   {80, 480, 160, 496},
                                     {160, 480, 190, 496}, {190, 480, 215, 496}, {215, 480, 240, 496}};
  for (int32_t i = 0; i < kTopRowCount; ++i) d.TopRowPressedSprites[i] = topRow[i];
  // Boxes 0 and 1 are the wide left ones and 2 and 3 the narrow right ones; 4 and 5 are boxes 0
  // and 1 drawn in by 4 at the left and 2 on the other sides.
  const Rect unitBoxes[kUnitBoxCount] = {{0, 16, 160, 52},   {0, 52, 160, 88}, {160, 16, 240, 52},
                                         {160, 52, 240, 88}, {4, 18, 158, 50}, {4, 54, 158, 86}};
  for (int32_t i = 0; i < kUnitBoxCount; ++i) d.UnitBoxRects[i] = unitBoxes[i];
  // Sprite i has the size of box i, 160 x 36 or 80 x 36. The first two are the same image area,
  // and the inset boxes 4 and 5 have no sprite.
  const Rect unitSprites[kUnitBoxSpriteCount] = {
      {40, 16, 200, 52}, {40, 16, 200, 52}, {40, 52, 120, 88}, {120, 52, 200, 88}};
  for (int32_t i = 0; i < kUnitBoxSpriteCount; ++i) d.UnitBoxSprites[i] = unitSprites[i];
  return d;
}

// N is deduced from both arrays, so arrays of different lengths do not compile.
template <int32_t N>
void ScaleAll(Rect (&dst)[N], const Rect (&src)[N], int32_t screenHeight) {
  for (int32_t i = 0; i < N; ++i) dst[i] = ScaleRect(src[i], screenHeight);
}

// Every field of LayoutRects, scaled; a new field must be added here too.
void ScaleLayout(LayoutRects& w, const LayoutRects& d, int32_t h) {
  w.TabStripRect = ScaleRect(d.TabStripRect, h);
  ScaleAll(w.TabRects, d.TabRects, h);
  ScaleAll(w.TabPressedSprites, d.TabPressedSprites, h);
  w.DisplayRect = ScaleRect(d.DisplayRect, h);
  w.StatusRowRect = ScaleRect(d.StatusRowRect, h);
  w.StatusLeftRect = ScaleRect(d.StatusLeftRect, h);
  w.StatusRightRect = ScaleRect(d.StatusRightRect, h);
  w.AngleButtonRect = ScaleRect(d.AngleButtonRect, h);
  w.StatusSmallRect = ScaleRect(d.StatusSmallRect, h);
  w.ResultRect = ScaleRect(d.ResultRect, h);
  w.InputLineRect = ScaleRect(d.InputLineRect, h);
  w.KeypadRect = ScaleRect(d.KeypadRect, h);
  ScaleAll(w.ButtonRects, d.ButtonRects, h);
  ScaleAll(w.FunctionLabelSprites, d.FunctionLabelSprites, h);
  w.PressedOverlayDigits = ScaleRect(d.PressedOverlayDigits, h);
  w.PressedOverlayMemory = ScaleRect(d.PressedOverlayMemory, h);
  w.MemorySelectedSprite = ScaleRect(d.MemorySelectedSprite, h);
  w.CommaKeySprite = ScaleRect(d.CommaKeySprite, h);
  w.PressedOverlayFunctions = ScaleRect(d.PressedOverlayFunctions, h);
  w.PressedOverlayButton41 = ScaleRect(d.PressedOverlayButton41, h);
  ScaleAll(w.TopRowPressedSprites, d.TopRowPressedSprites, h);
  ScaleAll(w.UnitBoxRects, d.UnitBoxRects, h);
  ScaleAll(w.UnitBoxSprites, d.UnitBoxSprites, h);
}

}  // namespace

// Built on the first call and shared by later ones; the reference stays valid until the program
// ends.
const LayoutRects& DesignLayout() {
  static const LayoutRects design = MakeDesignLayout();
  return design;
}

KeypadLayout ComputeLayout(int32_t screenWidth, int32_t screenHeight) {
  KeypadLayout layout{};
  layout.screenWidth = screenWidth;
  layout.screenHeight = screenHeight;
  layout.windowRect = {0, 0, screenWidth, screenHeight};
  layout.screenRect = {0, 0, screenWidth, screenHeight};
  const bool square = screenWidth == screenHeight;
  // Multiplying before dividing keeps the integer result from becoming 0: 10 * 3 / 4 is 7, and the
  // height 24 gives 18.
  layout.displayFontWidth = square ? kDisplayFontWidth * 3 / 4 : kDisplayFontWidth;
  layout.displayFontHeight = square ? kDisplayFontHeight * 3 / 4 : kDisplayFontHeight;
  // Fills only the LayoutRects base; the screen size, screen rectangles and font size set above
  // are left as they are.
  ScaleLayout(layout, DesignLayout(), screenHeight);
  return layout;
}

ButtonId HitButton(const KeypadLayout& layout, int32_t x, int32_t y) {
  // Ids are tried in rising order, so the lowest would win if two rectangles overlapped. Edges
  // belong to no button: on the design layout x = 80 between "1" and "2" hits neither.
  for (ButtonId id = kFirstButton; id <= kLastButton; ++id) {
    if (PointInRect(x, y, layout.ButtonRects[id])) return id;
  }
  return kNoButton;
}

}  // namespace abacine
