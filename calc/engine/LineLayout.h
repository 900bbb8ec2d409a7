// Layout of a token line over a text-measuring callback: the display text of each
// token, its box, raised tokens, the caret placed from the pen point, the scroll
// position and the bracket indicator. Drawing itself belongs to the window code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/EngineState.h"

namespace abacine {

constexpr int32_t kLineModeInput = 0;    // the input line, with caret
constexpr int32_t kLineModeHistory = 5;  // a history entry in the popup list
constexpr int32_t kCaretWidth = 2;       // pixels left of the cursor's x
constexpr int32_t kScrollResetMargin = 16;

struct LineRect {
  int32_t left, top, right, bottom;
};

enum class FontSize { Full, Half };

// Width in pixels of text in the full- or half-size font of the line.
struct TextMeasure {
  void* context;
  int32_t (*width)(void* context, std::u16string_view text, FontSize size);
};

struct TokenDisplay {
  std::u16string text;    // drawn in `size`
  FontSize size;          // Half: raised
  std::u16string raised;  // codes 18, 19: the half-size "^" after the full-size text
};

// Display text and size of token `index` of `line`.
TokenDisplay TokenDisplayText(std::u16string_view line, int32_t index, bool decimalComma);

struct TokenBox {
  int32_t tokenIndex;
  LineRect box;      // full height of the rectangle, from x - width to x
  LineRect clipped;  // the box cut to the rectangle
  TokenDisplay display;
  int32_t textWidth;  // width of display.text (the raised part follows it)
};

struct LineLayout {
  std::vector<TokenBox> boxes;  // from the right end of the line leftwards
  int32_t leftX;                // x of the laid-out line's left end
};

// Mode 0: lays out ExpressionLine from the token with FirstVisibleToken tokens after
// it; places the cursor from the pen point, sets the caret, the anchor's x,
// lineLeftX, BracketIndicator and, for a short line, FirstVisibleToken = 0.
LineLayout LayoutInputLine(EngineState& state, LineRect rect, const TextMeasure& measure);

// Mode 5: lays out a history entry from its last token, without caret or state.
LineLayout LayoutHistoryLine(std::u16string_view text, LineRect rect, const TextMeasure& measure, bool decimalComma);

}  // namespace abacine
