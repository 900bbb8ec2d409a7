// The precedence engine: operands and operators fed one at a time, reduced by
// class (additive < multiplicative < power) on up to ten bracket levels.
#pragma once

#include <cstdint>

#include "calc/engine/EngineState.h"

namespace abacine {

// Engine reset: every slot cleared, counts 0, level 0, entryState 1,
// ErrorCode 0 and BracketIndicator empty.
void ResetPrecedenceEngine(EngineState& state);

// Feeds operator `code` with `operand` (nullptr: no operand, the level's running
// value is used). Returns 0, or the ErrorCode of a failure that ends the evaluation
// (binary operations record their errors in state.errorCode and go on with 0).
int32_t FeedOperator(EngineState& state, int32_t code, const double* operand);

}  // namespace abacine
