// Degree-minute-second groups and fraction templates in a token line.
#pragma once

#include <cstddef>

#include "calc/engine/EngineState.h"
#include "calc/engine/TokenList.h"

namespace abacine {

// The value of an operand token: a number's text, or a memory's value.
double OperandValue(const EngineState& state, const Token& token);

// Number of tokens of a valid fraction template starting at `start` (head, "(",
// whole, ",", numerator, "/", denominator, ")" with empty places allowed; whole and
// numerator 0 or more, denominator more than 0), or 0 when there is none.
std::size_t FractionTemplateLength(const EngineState& state, const TokenList& tokens, std::size_t start);

}  // namespace abacine
