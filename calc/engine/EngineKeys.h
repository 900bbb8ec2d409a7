// The engine's key language: one name per key, each performed on the engine as the
// keypad performs it. The keypad's buttons, abacine-keys and the engine's tests all
// press keys through PressKey; these names are stable.
//
//   "0".."9", ".", "(", ")"  InsertKeyText of that character
//   "+", "-", "*", "/"       InsertOperator with codes 1, 2, 3, 4
//   "="                      Evaluate
//   "ans"                    RecallAnswer
//   "pi"                     InsertPi
//   "dms"                    InsertDegreeMarks
//   "frac"                   InsertFractionTemplate
//   "back"                   Backspace
//   "ldel"                   the Left Delete key (LeftDeleteKey)
//   "clear"                  the Clear key (ClearKey)
//   "swap"                   SwapWithPreviousLine
//   "mcall", "madd",         MemoryOperation on the current memory: call, add the
//   "mstore", "mclear"         result, store the result, clear
//   "ifrac1", "ifrac2"       toggle the mixed / improper fraction display
//   "op:N"                   InsertOperator with code N
//   "cursor:N"               CursorFromEnd = N
//   "mem:N"                  SelectMemory(N)
//   "hist:K"                 the input line becomes entry K of the newest-first
//                            history list (an entry the list does not show changes nothing)
//
// N and K are decimal integers with an optional "-" and at most 9 digits.
#pragma once

#include <string_view>
#include <vector>

#include "calc/engine/EngineState.h"

namespace abacine {

// Performs one key; false (and nothing done) for an unknown key or a malformed number.
bool PressKey(EngineState& state, std::string_view key);

// The names of the table in the order above; a numbered key as its prefix with ":" ("op:").
std::vector<std::string_view> EngineKeyNames();

}  // namespace abacine
