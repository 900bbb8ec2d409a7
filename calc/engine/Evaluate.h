// The "=" key: preparing, checking, expanding and replaying the token line.
#pragma once

#include <cstdint>

#include "calc/engine/EngineState.h"
#include "calc/engine/TokenList.h"

namespace abacine {

// Start-up initialisation: radians, default formats, cleared memories and
// history, empty result, then ClearAll.
void ResetEngine(EngineState& state);

// Evaluates the input line into ResultText, ErrorCode, the result record and "Ans".
void Evaluate(EngineState& state);

// The steps of Evaluate, on the line read once into tokens (ReadTokens).

// Joins digit tokens into numbers and writes out implicit multiplications.
TokenList PrepareLine(TokenList tokens);

// Whether neighbouring tokens of a prepared line fit together.
bool CheckSyntax(const EngineState& state, const TokenList& tokens);

// Replaces degree-minute-second groups and fraction templates by number tokens.
void ExpandTemplates(EngineState& state, TokenList& tokens);

// Feeds the expanded tokens to the precedence engine; returns 0 or the ErrorCode.
int32_t ReplayTokens(EngineState& state, const TokenList& tokens);

}  // namespace abacine
