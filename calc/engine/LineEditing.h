// Editing operations on the token input line: insertion at the cursor,
// deletion, clearing and swapping with the saved line.
// Status: 1 done, 0 nothing done, otherwise the ErrorCode (21: line too long).
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/engine/EngineState.h"

namespace abacine {

constexpr int kInsertTokenLimit = 240;  // InsertToken refuses lines longer than this
constexpr int kKeyLineLimit = 250;      // InsertKeyText / InsertOperator length limit

// kind: u":O", u":D", u":A" or u"Back".
int32_t InsertToken(EngineState& state, std::u16string_view kind, std::u16string_view argument);
// InsertToken of ":O" with code in decimal.
int32_t InsertOperatorToken(EngineState& state, int32_t code);
int32_t InsertKeyText(EngineState& state, std::u16string_view text);
int32_t InsertOperator(EngineState& state, int32_t code);
int32_t Backspace(EngineState& state);
// Deletes `count` tokens left of the selection's right end (the nearer of the
// cursor and the selection anchor to the line's end), saving the line first.
void DeleteTokenRange(EngineState& state, int32_t count);
// Deletes the pen selection when one is present; returns whether it did.
bool DeleteSelection(EngineState& state);
void ClearAll(EngineState& state);
void SwapWithPreviousLine(EngineState& state);
int32_t RecallAnswer(EngineState& state);
int32_t InsertPi(EngineState& state);
int32_t InsertDegreeMarks(EngineState& state);
int32_t InsertFractionTemplate(EngineState& state);
void PickHistoryEntry(EngineState& state, std::u16string_view text);

// The Left Delete and Clear keys without a pen selection: save a non-empty
// line to PreviousLine and empty ResultText, then Backspace / ClearAll.
int32_t LeftDeleteKey(EngineState& state);
void ClearKey(EngineState& state);

// Recounts TokenCount and rebuilds BracketIndicator from the whole line.
void RecountLine(EngineState& state);
// RecountLine, then asks the window code to redraw the line.
void RefreshLine(EngineState& state);

}  // namespace abacine
