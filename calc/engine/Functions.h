// The scientific functions and powers the precedence engine applies.
#pragma once

#include <cstdint>

#include "calc/engine/EngineState.h"

namespace abacine {

// A computed value and the error code it raised (0 for none).
struct FunctionResult {
  double value;
  int32_t error;
};

// Unary function by operator code (7..35, 200) of x, angles in angleUnit. For 200
// ("% rent") lastPending is the last pending operand (nullptr: x is returned as is).
// An unknown code returns x with no error.
FunctionResult ApplyFunction(int32_t code, double x, int32_t angleUnit, const double* lastPending = nullptr);

// Binary operation x code y: 1 +, 2 -, 3 *, 4 / (y = 0: error 15, value 0),
// 12 x^1/y (y = 0: error 5, value 0), 15 x^y. An unknown code gives y.
FunctionResult ApplyBinary(double x, int32_t code, double y);

// Real power; a negative base with an exponent that is no odd-denominator fraction
// is error 28 with value 0.
FunctionResult Power(double x, double y);

// Engine forms: the unit is state.angleUnit. Returns 0 or the ErrorCode; *out gets the value.
int32_t ApplyFunction(const EngineState& state, int32_t code, double x, double* out);

// Sets state.errorCode on error and returns the value (0 then).
double ApplyBinary(EngineState& state, double x, int32_t code, double y);

}  // namespace abacine
