// Angle conversions of the trigonometric functions and degree-minute-second groups.
// The unit values (kAngleDegrees, kAngleGrads, kAngleRadians) are in EngineState.h.
#pragma once

#include <cstdint>

namespace abacine {

// 4 * atan(1), the calculator's pi.
double Pi();

// An angle in `unit` to radians; an unknown unit gives 0.
double ToRadians(double x, int32_t unit);

// Radians back to `unit`; an unknown unit gives 0.
double FromRadians(double r, int32_t unit);

// Factor from degrees (of a degree-minute-second group) to `unit`.
double DegreeGroupFactor(int32_t unit);

// The display's angle-unit control: radians become degrees, anything else radians.
int32_t ToggleAngleUnit(int32_t unit);

}  // namespace abacine
