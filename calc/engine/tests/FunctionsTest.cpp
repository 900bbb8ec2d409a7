// Unary functions, both powers and the arithmetic operations, with their error codes.
#include "calc/engine/Functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/engine/AngleUnit.h"
#include "calc/engine/ErrorCode.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

// Checks the arithmetic below the evaluator: unary functions by code, real powers, binary
// operations and angle conversion. Functions return a value together with an error code, and a
// failed operation gives 0 with its code. Some results outside the real or finite range carry no
// error and stay NaN or infinity, so callers have to expect them. The engine forms take the angle
// unit from the state or record the error there, on top of the same operations.
struct FunctionCase {
  int32_t code;
  double x;
  int32_t unit;
  double expected;  // compared with a relative tolerance
  int32_t error;
};

// The unit matters only for the circular functions and their inverses: the sine of 100 grads is 1,
// but sinh ignores the unit. Cube roots accept negative numbers, square roots do not. A factorial
// uses the integer part, so 2.5 gives 2! = 2.
const FunctionCase kFunctionCases[] = {
    {op::kInvert, 4, kAngleRadians, 0.25, 0},
    {op::kInvert, 0, kAngleRadians, 0, kErrorInvert},
    {op::kPercent, 250, kAngleRadians, 2.5, 0},
    {op::kFactorial, 5, kAngleRadians, 120, 0},
    {op::kFactorial, 0, kAngleRadians, 1, 0},
    {op::kFactorial, 2.5, kAngleRadians, 2, 0},
    {op::kFactorial, -0.5, kAngleRadians, 1, 0},            // integer part 0
    {op::kFactorial, -3, kAngleRadians, 0, kErrorInvalid},  // no factorial of a negative integer
    {op::kFactorial, 170, kAngleRadians, 7.257415615307994e306, 0},
    {op::kSquareRoot, 16, kAngleRadians, 4, 0},
    {op::kSquareRoot, -1, kAngleRadians, 0, kErrorInvalid},
    {op::kCubeRoot, -8, kAngleRadians, -2, 0},
    {op::kCubeRoot, 27, kAngleRadians, 3, 0},
    {op::kCubeRoot, 0, kAngleRadians, 0, 0},
    {op::kSquare, -3, kAngleRadians, 9, 0},
    {op::kCube, -3, kAngleRadians, -27, 0},
    {op::kLog, 1000, kAngleRadians, 3, 0},
    {op::kLog, 0, kAngleRadians, 0, kErrorInvalid},
    {op::kLn, 0, kAngleRadians, 0, kErrorInvalid},
    {op::kLn, -1, kAngleRadians, 0, kErrorInvalid},
    {op::kLn, std::exp(2.0), kAngleRadians, 2, 0},
    {op::kTenPower, 2, kAngleRadians, 100, 0},
    {op::kExpPower, 1, kAngleRadians, std::exp(1.0), 0},
    {op::kSin, 30, kAngleDegrees, 0.5, 0},
    {op::kSin, 30, kAngleRadians, -0.9880316240928618, 0},
    {op::kCos, 60, kAngleDegrees, 0.5, 0},
    {op::kTan, 45, kAngleDegrees, 1, 0},
    {op::kSin, 100, kAngleGrads, 1, 0},
    {op::kAsin, 1, kAngleDegrees, 90, 0},
    {op::kAsin, 1, kAngleGrads, 100, 0},
    {op::kAcos, 0, kAngleDegrees, 90, 0},
    {op::kAtan, 1, kAngleDegrees, 45, 0},
    {op::kAtan, 1, kAngleRadians, 0.7853981633974483, 0},
    {op::kSinh, 1, kAngleDegrees, std::sinh(1.0), 0},  // no angle conversion
    {op::kCosh, 0, kAngleDegrees, 1, 0},
    {op::kTanh, 1, kAngleDegrees, std::tanh(1.0), 0},
    {op::kAsinh, 1, kAngleRadians, std::asinh(1.0), 0},
    {op::kAcosh, 2, kAngleRadians, std::acosh(2.0), 0},
    {op::kAcosh, 0.5, kAngleRadians, 0, kErrorInvalid},
    {op::kAtanh, 0.5, kAngleRadians, std::atanh(0.5), 0},
    {op::kAtanh, 1, kAngleRadians, 0, kErrorAtanh},
};

TEST(ApplyFunction, ValuesAndErrorsByCode) {
  for (const FunctionCase& c : kFunctionCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " x " << c.x << " unit " << c.unit);
    FunctionResult r = ApplyFunction(c.code, c.x, c.unit);
    EXPECT_EQ(r.error, c.error);
    // The fixed 1e-15 is needed for rows expecting 0, where the relative part of the tolerance
    // vanishes.
    EXPECT_NEAR(r.value, c.expected, std::fabs(c.expected) * 1e-14 + 1e-15);
  }
}

TEST(ApplyFunction, UnguardedResultsFollowTheLibrary) {
  EXPECT_TRUE(std::isnan(ApplyFunction(op::kAsin, 2, kAngleRadians).value));  // asin(2)
  EXPECT_EQ(ApplyFunction(op::kAsin, 2, kAngleRadians).error, 0);
  // Pi / 2 has no exact double, so the tangent of 90 degrees is huge but finite, and the cosine
  // below is a tiny positive number instead of 0.
  EXPECT_NEAR(ApplyFunction(op::kTan, 90, kAngleDegrees).value, 1.633e16, 0.001e16);
  EXPECT_TRUE(std::isinf(ApplyFunction(op::kExpPower, 1000, kAngleRadians).value));
  double cos90 = ApplyFunction(op::kCos, 90, kAngleDegrees).value;
  EXPECT_GT(cos90, 0);
  EXPECT_LT(cos90, 1e-16);
}

TEST(ApplyFunction, FactorialBeyond170IsInfinityAtOnce) {
  // 170! is the last factorial that fits a double. The huge arguments below have to be answered
  // without multiplying step by step, which would practically never end.
  EXPECT_TRUE(std::isinf(ApplyFunction(op::kFactorial, 171, kAngleRadians).value));
  EXPECT_TRUE(std::isinf(ApplyFunction(op::kFactorial, 1e300, kAngleRadians).value));
  EXPECT_TRUE(std::isinf(ApplyFunction(op::kFactorial, HUGE_VAL, kAngleRadians).value));
  EXPECT_TRUE(std::isnan(ApplyFunction(op::kFactorial, std::nan(""), kAngleRadians).value));
}

TEST(ApplyFunction, UnknownAngleUnitTurnsAnglesToZero) {
  // A unit outside the known ones turns the angle into 0 before the cosine and after the arcsine,
  // and reports no error.
  EXPECT_EQ(ApplyFunction(op::kCos, 1, 7).value, 1.0);  // cos(0)
  EXPECT_EQ(ApplyFunction(op::kAsin, 1, 7).value, 0.0);
}

TEST(ApplyFunction, RentPercentTakesTheLastPendingOperand) {
  double pending = 200;
  // 10 percent of the pending 200 is 20; without a pending operand the next call returns the 10
  // unchanged.
  EXPECT_DOUBLE_EQ(ApplyFunction(op::kPercentRent, 10, kAngleRadians, &pending).value, 20);
  EXPECT_DOUBLE_EQ(ApplyFunction(op::kPercentRent, 10, kAngleRadians).value, 10);
}

struct PowerCase {
  double x, y, expected;
  int32_t error;
};

TEST(Power, RealPowersOfEveryBase) {
  // For a negative base the exponent is read as a fraction, and an odd denominator gives a real
  // result: -8 to the 2/3 is (-2) squared, 4, while 1.5 = 3/2 is invalid. With 0.33333 only the
  // sign comes from 1/3; the magnitude uses the exponent as given. Zero to a negative power is 0
  // without an error.
  const PowerCase cases[] = {
      {0, 0, 1, 0},
      {0, -1, 0, 0},
      {5, 0, 1, 0},
      {2, 10, 1024, 0},
      {2, 0.5, std::sqrt(2.0), 0},
      {-8, 1.0 / 3, -2, 0},
      {-8, 2.0 / 3, 4, 0},
      {-8, -1.0 / 3, -0.5, 0},
      {-2, 3, -8, 0},
      {-2, 2, 4, 0},
      {-2, -1, -0.5, 0},
      {-2, 0.5, 0, kErrorInvalid},
      {-2, 1.5, 0, kErrorInvalid},
      {-2, 0.33333, -std::exp(std::log(2.0) * 0.33333), 0},  // taken as 1/3
      {-1, 1e10, 1, 0},                                      // even whole exponent beyond int32
      {-1, 3e9 + 1, -1, 0},                                  // odd whole exponent beyond int32
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " ^ " << c.y);
    FunctionResult r = Power(c.x, c.y);
    EXPECT_EQ(r.error, c.error);
    // Where 0 is expected the tolerance is 0 too, so the value has to match exactly.
    EXPECT_NEAR(r.value, c.expected, std::fabs(c.expected) * 1e-14);
  }
}

TEST(Power, WholeResultsMayComeOutJustBelow) {
  // exp/log path: the factorial after a power sees the truncated integer.
  double eight = Power(2, 3).value;
  EXPECT_NEAR(eight, 8, 1e-14);
  // The result may fall short of 8 but not exceed it; cut to an integer, it can then become 7.
  EXPECT_LE(eight, 8.0);
}

TEST(ApplyBinary, OperationsAndTheirErrors) {
  // A root is the power with the inverted index, and the number stands on the left: 27 with index
  // 3 gives 3. Index 0 has its own error, different from that of a division by zero.
  const struct {
    double x;
    int32_t code;
    double y, expected;
    int32_t error;
  } cases[] = {
      {2, op::kAdd, 3, 5, 0},
      {2, op::kSubtract, 3, -1, 0},
      {2, op::kMultiply, 3, 6, 0},
      {1, op::kDivide, 4, 0.25, 0},
      {1, op::kDivide, 0, 0, kErrorDivideZero},
      {27, op::kRootIndex, 3, 3, 0},
      {5, op::kRootIndex, 0, 0, kErrorZero},
      {-8, op::kRootIndex, 3, -2, 0},
      {-4, op::kRootIndex, 2, 0, kErrorInvalid},
      {2, op::kPower, 8, 256, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " op" << c.code << " " << c.y);
    FunctionResult r = ApplyBinary(c.x, c.code, c.y);
    EXPECT_EQ(r.error, c.error);
    EXPECT_NEAR(r.value, c.expected, std::fabs(c.expected) * 1e-14);
  }
}

TEST(ApplyBinary, EngineFormKeepsTheFirstErrorAndGoesOn) {
  static EngineState state{};
  state.errorCode = 0;
  EXPECT_EQ(ApplyBinary(state, 5, op::kRootIndex, 0), 0.0);
  EXPECT_EQ(state.errorCode, kErrorZero);
  EXPECT_EQ(ApplyBinary(state, 1, op::kDivide, 0), 0.0);
  // The division by zero also fails, but the earlier code stays, so the user is told of the first
  // problem. The multiplication below shows that a recorded error does not stop later operations.
  EXPECT_EQ(state.errorCode, kErrorZero);
  EXPECT_EQ(ApplyBinary(state, 2, op::kMultiply, 4), 8.0);
}

TEST(ApplyFunction, EngineFormUsesTheStateAngleUnit) {
  static EngineState state{};
  state.angleUnit = kAngleDegrees;
  // Starts at a value the arcsine of 1 cannot give, so an output that is never written is noticed.
  double out = -1;
  EXPECT_EQ(ApplyFunction(state, op::kAsin, 1, &out), 0);
  EXPECT_DOUBLE_EQ(out, 90);
  EXPECT_EQ(ApplyFunction(state, op::kInvert, 0, &out), kErrorInvert);
}

TEST(AngleUnit, ConversionsAndToggle) {
  EXPECT_DOUBLE_EQ(Pi(), 4 * std::atan(1.0));
  EXPECT_DOUBLE_EQ(FromRadians(ToRadians(123, kAngleGrads), kAngleGrads), 123);
  // Units below and above the known range both give 0.
  EXPECT_EQ(ToRadians(5, -1), 0.0);
  EXPECT_EQ(FromRadians(5, 3), 0.0);
  EXPECT_EQ(DegreeGroupFactor(kAngleDegrees), 1.0);
  // A right angle is 90 degrees or 100 grads, hence the factor 10 / 9.
  EXPECT_DOUBLE_EQ(DegreeGroupFactor(kAngleGrads), 1.1111111111111112);
  EXPECT_DOUBLE_EQ(30.5 * DegreeGroupFactor(kAngleRadians), 0.5323254218582705);
  EXPECT_EQ(ToggleAngleUnit(kAngleRadians), kAngleDegrees);
  EXPECT_EQ(ToggleAngleUnit(kAngleDegrees), kAngleRadians);
  // The toggle swaps radians and degrees; from grads it goes to radians, and none of the three
  // units leads to grads.
  EXPECT_EQ(ToggleAngleUnit(kAngleGrads), kAngleRadians);
}

}  // namespace
}  // namespace abacine
