// The unary functions, the two powers and the four arithmetic operations.
#include "calc/engine/Functions.h"

#include <cmath>

#include "calc/engine/AngleUnit.h"
#include "calc/engine/ErrorCode.h"
#include "calc/engine/Fraction.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {

namespace {

// Computes the calculator's unary functions and binary operations, each giving a value together
// with an error code. The unary dispatcher handles single codes in a switch and passes two code
// ranges on to the trigonometric and hyperbolic helpers. Roots with an index and powers both end
// in Power, which uses the fraction form of the exponent to choose the sign for a negative base.
// The two overloads taking EngineState wrap these: the unary one returns the error, the binary one
// records it in the state.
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
  // NaN has to leave here, because it would pass both range checks below and then be converted to
  // int32.
  if (std::isnan(x)) return Ok(x);
  // The fraction is dropped before the sign test, so 5.9 gives 120 and -0.5 counts as 0 and gives
  // 1.
  double n = std::trunc(x);
  if (n < 0) return Fail(kErrorInvalid);
  if (n > kMaxFiniteFactorial) return Ok(HUGE_VAL);
  double product = 1.0;
  for (int32_t k = 2; k <= static_cast<int32_t>(n); ++k) product *= k;
  return Ok(product);
}

FunctionResult CubeRoot(double x) {
  if (x == 0) return Ok(0.0);
  // The logarithm needs a positive argument, so the root is taken of the magnitude and the sign is
  // put back after. For -8 that is exp(ln 8 / 3), about 2, returned as about -2.
  double root = std::exp(std::log(std::fabs(x)) * kOneThird);
  return Ok(x < 0 ? -root : root);
}

// Logarithms and acosh: outside the domain the value becomes 0 with error 28.
FunctionResult Logarithm(int32_t code, double x) {
  if (x <= 0) return Fail(kErrorInvalid);
  return Ok(code == op::kLog ? std::log10(x) : std::log(x));
}

FunctionResult Hyperbolic(int32_t code, double x) {
  switch (code) {
    case op::kSinh:
      return Ok(std::sinh(x));
    case op::kCosh:
      return Ok(std::cosh(x));
    case op::kTanh:
      return Ok(std::tanh(x));
    case op::kAsinh:
      return Ok(std::log(x + std::sqrt(x * x + 1)));
    case op::kAcosh:
      if (x * x < 1) return Fail(kErrorInvalid);
      return Ok(std::log(x + std::sqrt(x * x - 1)));
    default:
      // At x = 1 the quotient below would divide by zero.
      if (1 - x == 0) return Fail(kErrorAtanh);
      return Ok(0.5 * std::log((x + 1) / (1 - x)));
  }
}

FunctionResult Trigonometric(int32_t code, double x, int32_t unit) {
  switch (code) {
    case op::kSin:
      // The direct functions convert their argument to radians, while the inverse ones convert
      // their result back to the unit.
      return Ok(std::sin(ToRadians(x, unit)));
    case op::kCos:
      return Ok(std::cos(ToRadians(x, unit)));
    case op::kTan:
      return Ok(std::tan(ToRadians(x, unit)));
    case op::kAsin:
      return Ok(FromRadians(std::asin(x), unit));
    case op::kAcos:
      return Ok(FromRadians(std::acos(x), unit));
    default:
      return Ok(FromRadians(std::atan(x), unit));
  }
}

// Parity of N = whole * denominator + numerator for |y| = whole + numerator / denominator,
// with the whole part kept as a float64 so large exponents stay exact.
bool OddNumerator(double wholePart, const FractionForm& f) {
  // Only the parity of the whole part matters, and reducing it first keeps the int64 conversion in
  // range even for an exponent like 1e300. For 5/3 the sum is 1 * 3 + 2 = 5, which is odd.
  int64_t wholeParity = static_cast<int64_t>(std::fmod(wholePart, 2.0));
  int64_t n = (wholeParity + f.whole) * f.denominator + f.numerator;
  return n % 2 != 0;
}

}  // namespace

FunctionResult ApplyFunction(int32_t code, double x, int32_t angleUnit, const double* lastPending) {
  switch (code) {
    case op::kInvert:
      return x == 0 ? Fail(kErrorInvert) : Ok(1 / x);
    case op::kPercent:
      return Ok(x * kPercent);
    case op::kFactorial:
      return Factorial(x);
    case op::kSquareRoot:
      return x < 0 ? Fail(kErrorInvalid) : Ok(std::sqrt(x));
    case op::kCubeRoot:
      return CubeRoot(x);
    case op::kSquare:
      return Ok(x * x);
    case op::kCube:
      return Ok(x * x * x);
    case op::kLog:
    case op::kLn:
      return Logarithm(code, x);
    case op::kTenPower:
      return Ok(std::exp(std::log(10.0) * x));
    case op::kExpPower:
      return Ok(std::exp(x));
    case op::kPercentRent:
      // With 200 pending, an x of 15 gives 200 * 15 * 0.01 = 30.
      return Ok(lastPending ? *lastPending * x * kPercent : x);
    default:
      break;
  }
  // Both range tests rely on the codes of a group being contiguous, since each helper treats a
  // code it does not list as the last function of its group.
  if (code >= op::kSin && code <= op::kAtan) return Trigonometric(code, x, angleUnit);
  if (code >= op::kSinh && code <= op::kAtanh) return Hyperbolic(code, x);
  return Ok(x);
}

FunctionResult Power(double x, double y) {
  // Tested before the zero base, so 0 to the power 0 is 1.
  if (y == 0) return Ok(1.0);
  if (x == 0) return Ok(0.0);
  if (!(x < 0)) return Ok(std::exp(std::log(x) * y));
  double ay = std::fabs(y);
  // An infinite exponent keeps 0 here, since infinity minus infinity would be NaN in the next
  // step.
  double wholePart = std::isfinite(ay) ? std::floor(ay) : 0.0;
  FractionForm f = ToFraction(ay - wholePart);
  // An even denominator means an even root of a negative number, as in (-4)^(1/2). With 1/3 the
  // base -8 gives about -2, and with 2/3, whose numerator is even, about 4.
  if (f.denominator % 2 == 0) return Fail(kErrorInvalid);
  double magnitude = std::exp(std::log(-x) * y);
  return Ok(OddNumerator(wholePart, f) ? -magnitude : magnitude);
}

FunctionResult ApplyBinary(double x, int32_t code, double y) {
  switch (code) {
    case op::kAdd:
      return Ok(x + y);
    case op::kSubtract:
      return Ok(x - y);
    case op::kMultiply:
      return Ok(x * y);
    case op::kDivide:
      return y == 0 ? Fail(kErrorDivideZero) : Ok(x / y);
    case op::kRootIndex:
      return y == 0 ? Fail(kErrorZero) : Power(x, 1 / y);
    case op::kPower:
      return Power(x, y);
    default:
      return Ok(y);
  }
}

int32_t ApplyFunction(const EngineState& state, int32_t code, double x, double* out) {
  // No pending operand is passed, so the percent rent code gives x back unchanged here.
  FunctionResult r = ApplyFunction(code, x, state.angleUnit);
  if (out) *out = r.value;
  return r.error;
}

double ApplyBinary(EngineState& state, double x, int32_t code, double y) {
  FunctionResult r = ApplyBinary(x, code, y);
  // An error already in the state is kept, so the first one of a calculation is the one reported.
  if (r.error != 0 && state.errorCode == 0) state.errorCode = r.error;
  return r.value;
}

}  // namespace abacine
