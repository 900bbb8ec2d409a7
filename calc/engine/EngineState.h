// The calculator engine's state: the records of the input line, the evaluator,
// the functions, the formats, the memories and the history, plus the callbacks
// through which the engine reaches the window code.
#pragma once

#include <cstdint>

#include "calc/engine/FormatSettings.h"
#include "calc/engine/HistoryRing.h"
#include "calc/engine/MemoryState.h"
#include "calc/engine/ValueRecord.h"

namespace abacine {

constexpr int kLineChars = 256;     // ExpressionLine, PreviousLine, ResultText incl. terminator
constexpr int kBracketLevels = 10;  // nesting levels of the precedence engine
constexpr int kLevelSlots = 4;      // value slots per level: 3 pending + the incoming one
constexpr int kMaxPending = 3;      // pending operands per level

constexpr int32_t kAngleDegrees = 0;
constexpr int32_t kAngleGrads = 1;
constexpr int32_t kAngleRadians = 2;

// Input line and its display geometry.
struct LineState {
  char16_t expressionLine[kLineChars];
  int32_t cursorFromEnd;      // tokens right of the cursor
  int32_t tokenCount;         // colons in expressionLine
  int32_t firstVisibleToken;  // tokens at the end scrolled out of view
  char16_t previousLine[kLineChars];
  char16_t bracketIndicator[kLineChars];  // "((" or "))" or empty
  // Pen and caret state shared with the keypad and the display.
  int32_t penX, penY;        // last pen point on the line, (0, 0) after ClearAll
  int32_t selectionActive;   // the display's pen selection is present
  int32_t selectionAnchor;   // cursor slot (as CursorFromEnd) of the selection anchor
  int32_t selectionAnchorX;  // x of that slot after the last layout, -1 when not laid out
  int32_t lineLeftX;         // x of the line's left end after the last layout
  int32_t caretLeft, caretTop, caretRight, caretBottom;
};

struct BracketLevel {
  ValueRecord slots[kLevelSlots];  // 0..count-1 pending, slot 3 the incoming operand
  int32_t count;
};

struct PrecedenceEngine {
  BracketLevel levels[kBracketLevels];
  int32_t currentLevel;
  int32_t currentOperator;   // operator register: the one being fed
  int32_t previousOperator;  // and the one fed before it
  int32_t entryState;        // kEntryTyped while a typed operand is fed
  ValueRecord result;        // running result; the value of the line after "="
};

// How the engine reaches the window code; null members are skipped.
struct EngineCallbacks {
  void* context;
  // A modal message box (owner: the main window, one OK button).
  void (*messageBox)(void* context, const char16_t* text, const char16_t* caption);
  // The input line changed and should be drawn again.
  void (*redrawLine)(void* context);
};

struct EngineState {
  LineState line;
  char16_t resultText[kLineChars];
  int32_t errorCode;  // 0 or the last ErrorCode
  PrecedenceEngine engine;
  ValueRecord fractionResult;  // copy of the last result for the fraction display
  int32_t angleUnit;           // kAngleDegrees / kAngleGrads / kAngleRadians
  int32_t unitsMode;           // units mode is on (currency precision applies)
  FormatSettings format;
  MemoryState memory;
  HistoryRing history;
  HistoryList historyList;  // newest-first copy for the popup list
  EngineCallbacks callbacks;
};

// Shows a message box with caption "Error" through the callbacks.
void ShowEngineMessage(const EngineState& state, const char16_t* text);

}  // namespace abacine
