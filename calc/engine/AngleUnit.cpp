// Angle conversions between the calculator's units and radians.
#include "calc/engine/AngleUnit.h"

#include <cmath>

#include "calc/engine/EngineState.h"

namespace abacine {

namespace {
// Converts angles by a factor chosen in a switch on the unit code, with radians as the common
// form. ToRadians and FromRadians are inverses for the three known units, while DegreeGroupFactor
// scales an angle given in degrees straight to the current unit. An unknown unit yields 0 rather
// than an error, so the result alone does not reveal a bad code.
constexpr double kDegreeToPiFactor = 0.005555555555555556;  // 1 / 180
constexpr double kGradToPiFactor = 0.005;                   // 1 / 200
constexpr double kGradsPerDegree = 1.1111111111111112;
constexpr double kRadiansPerDegreeOverPi = 0.022222222222222223;  // times atan(1): pi / 180
}  // namespace

double Pi() {
  return 4.0 * std::atan(1.0);
}

double ToRadians(double x, int32_t unit) {
  switch (unit) {
    case kAngleDegrees:
      return x * Pi() * kDegreeToPiFactor;
    case kAngleGrads:
      return x * Pi() * kGradToPiFactor;
    case kAngleRadians:
      return x;
    default:
      return 0.0;
  }
}

double FromRadians(double r, int32_t unit) {
  switch (unit) {
    case kAngleDegrees:
      return r * 180.0 / Pi();
    case kAngleGrads:
      return r * 200.0 / Pi();
    case kAngleRadians:
      return r;
    default:
      return 0.0;
  }
}

double DegreeGroupFactor(int32_t unit) {
  switch (unit) {
    case kAngleDegrees:
      return 1.0;
    case kAngleGrads:
      return kGradsPerDegree;
    case kAngleRadians:
      // atan(1) is pi / 4 and the constant is 4 / 180, so the product is pi / 180, about 0.01745.
      return std::atan(1.0) * kRadiansPerDegreeOverPi;
    default:
      return 0.0;
  }
}

int32_t ToggleAngleUnit(int32_t unit) {
  return unit == kAngleRadians ? kAngleDegrees : kAngleRadians;
}

}  // namespace abacine
