// The unary functions, the two powers and the four arithmetic operations.
#include "calc/engine/Functions.h"

#include <cmath>

#include "calc/engine/AngleUnit.h"
#include "calc/engine/ErrorCode.h"
#include "calc/engine/Fraction.h"

namespace abacine {

namespace {

constexpr int32_t kMaxFiniteFactorial = 170;  // 171! is beyond float64
constexpr double kPercent = 0.01;
constexpr double kOneThird = 0.3333333333333333;

FunctionResult Ok(double value) {
  return FunctionResult{value, 0};
}
FunctionResult Fail(int32_t error) {
  return FunctionResult{0.0, error};
}

// n! of the integer part of x; a negative integer part has no factorial.
FunctionResult Factorial(double x) {
  if (std::isnan(x)) return Ok(x);
  double n = std::trunc(x);
  if (n < 0) return Fail(kErrorInvalid);
  if (n > kMaxFiniteFactorial) return Ok(HUGE_VAL);
  double product = 1.0;
  for (int32_t k = 2; k <= static_cast<int32_t>(n); ++k) product *= k;
  return Ok(product);
}

FunctionResult CubeRoot(double x) {
  if (x == 0) return Ok(0.0);
  double root = std::exp(std::log(std::fabs(x)) * kOneThird);
  return Ok(x < 0 ? -root : root);
}

// Logarithms and acosh: outside the domain the value becomes 0 with error 28.
FunctionResult Logarithm(int32_t code, double x) {
  if (x <= 0) return Fail(kErrorInvalid);
  return Ok(code == 16 ? std::log10(x) : std::log(x));
}

FunctionResult Hyperbolic(int32_t code, double x) {
  switch (code) {
    case 30:
      return Ok(std::sinh(x));
    case 31:
      return Ok(std::cosh(x));
    case 32:
      return Ok(std::tanh(x));
    case 33:
      return Ok(std::log(x + std::sqrt(x * x + 1)));
    case 34:
      if (x * x < 1) return Fail(kErrorInvalid);
      return Ok(std::log(x + std::sqrt(x * x - 1)));
    default:
      if (1 - x == 0) return Fail(kErrorAtanh);
      return Ok(0.5 * std::log((x + 1) / (1 - x)));
  }
}

FunctionResult Trigonometric(int32_t code, double x, int32_t unit) {
  switch (code) {
    case 24:
      return Ok(std::sin(ToRadians(x, unit)));
    case 25:
      return Ok(std::cos(ToRadians(x, unit)));
    case 26:
      return Ok(std::tan(ToRadians(x, unit)));
    case 27:
      return Ok(FromRadians(std::asin(x), unit));
    case 28:
      return Ok(FromRadians(std::acos(x), unit));
    default:
      return Ok(FromRadians(std::atan(x), unit));
  }
}

// Parity of N = whole * denominator + numerator for |y| = whole + numerator / denominator,
// with the whole part kept as a float64 so large exponents stay exact.
bool OddNumerator(double wholePart, const FractionForm& f) {
  int64_t wholeParity = static_cast<int64_t>(std::fmod(wholePart, 2.0));
  int64_t n = (wholeParity + f.whole) * f.denominator + f.numerator;
  return n % 2 != 0;
}

}  // namespace

FunctionResult ApplyFunction(int32_t code, double x, int32_t angleUnit, const double* lastPending) {
  switch (code) {
    case 7:
      return x == 0 ? Fail(kErrorInvert) : Ok(1 / x);
    case 8:
      return Ok(x * kPercent);
    case 9:
      return Factorial(x);
    case 10:
      return x < 0 ? Fail(kErrorInvalid) : Ok(std::sqrt(x));
    case 11:
      return CubeRoot(x);
    case 13:
      return Ok(x * x);
    case 14:
      return Ok(x * x * x);
    case 16:
    case 17:
      return Logarithm(code, x);
    case 18:
      return Ok(std::exp(std::log(10.0) * x));
    case 19:
      return Ok(std::exp(x));
    case 200:
      return Ok(lastPending ? *lastPending * x * kPercent : x);
    default:
      break;
  }
  if (code >= 24 && code <= 29) return Trigonometric(code, x, angleUnit);
  if (code >= 30 && code <= 35) return Hyperbolic(code, x);
  return Ok(x);
}

FunctionResult Power(double x, double y) {
  if (y == 0) return Ok(1.0);
  if (x == 0) return Ok(0.0);
  if (!(x < 0)) return Ok(std::exp(std::log(x) * y));
  double ay = std::fabs(y);
  double wholePart = std::isfinite(ay) ? std::floor(ay) : 0.0;
  FractionForm f = ToFraction(ay - wholePart);
  if (f.denominator % 2 == 0) return Fail(kErrorInvalid);
  double magnitude = std::exp(std::log(-x) * y);
  return Ok(OddNumerator(wholePart, f) ? -magnitude : magnitude);
}

FunctionResult ApplyBinary(double x, int32_t code, double y) {
  switch (code) {
    case 1:
      return Ok(x + y);
    case 2:
      return Ok(x - y);
    case 3:
      return Ok(x * y);
    case 4:
      return y == 0 ? Fail(kErrorDivideZero) : Ok(x / y);
    case 12:
      return y == 0 ? Fail(kErrorZero) : Power(x, 1 / y);
    case 15:
      return Power(x, y);
    default:
      return Ok(y);
  }
}

int32_t ApplyFunction(const EngineState& state, int32_t code, double x, double* out) {
  FunctionResult r = ApplyFunction(code, x, state.angleUnit);
  if (out) *out = r.value;
  return r.error;
}

double ApplyBinary(EngineState& state, double x, int32_t code, double y) {
  FunctionResult r = ApplyBinary(x, code, y);
  if (r.error != 0 && state.errorCode == 0) state.errorCode = r.error;
  return r.value;
}

}  // namespace abacine
