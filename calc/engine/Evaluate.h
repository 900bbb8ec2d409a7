// The "=" key: preparing, checking, expanding and replaying the token line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/EngineState.h"

namespace abacine {

// Start-up initialisation: radians, default formats, cleared memories and
// history, empty result, then ClearAll.
void ResetEngine(EngineState& state);

// Evaluates the input line into ResultText, ErrorCode, the result record and "Ans".
void Evaluate(EngineState& state);

// Joins digit tokens into numbers and writes out implicit multiplications.
std::u16string PrepareLine(std::u16string_view line);

// Whether neighbouring tokens of a prepared line fit together.
bool CheckSyntax(const EngineState& state, std::u16string_view line);

// Replaces degree-minute-second groups and fraction templates by numbers.
std::u16string ExpandTemplates(EngineState& state, std::u16string_view line);

// Feeds the expanded tokens to the precedence engine; returns 0 or the ErrorCode.
int32_t ReplayTokens(EngineState& state, std::u16string_view line);

}  // namespace abacine
