// The operator code table: display text and precedence class of every operator token.
#pragma once

#include <cstdint>
#include <string_view>

namespace abacine {

enum class OperatorClass {
  Additive,        // 1, 2
  Multiplicative,  // 3, 4
  Final,           // 5, only inside the evaluator
  Postfix,         // 7, 10, 11, 13, 14: plain postfix functions
  ClosingPostfix,  // 8, 9, 200
  Power,           // 12, 15
  Prefix,          // 16..19, 24..35
  OpenBracket,     // 36
  CloseBracket,    // 37
  Separator,       // 41
  DegreeMark,      // 87, 88, 89
  FractionHead,    // 90
};

// The operator codes by name.
namespace op {
constexpr int32_t kAdd = 1;
constexpr int32_t kSubtract = 2;
constexpr int32_t kMultiply = 3;  // also written out by PrepareLine for implicit multiplication
constexpr int32_t kDivide = 4;
constexpr int32_t kEquals = 5;  // only inside the evaluator
constexpr int32_t kInvert = 7;  // "1/x"
constexpr int32_t kPercent = 8;
constexpr int32_t kFactorial = 9;
constexpr int32_t kSquareRoot = 10;
constexpr int32_t kCubeRoot = 11;
constexpr int32_t kRootIndex = 12;  // "x^1/y"
constexpr int32_t kSquare = 13;
constexpr int32_t kCube = 14;
constexpr int32_t kPower = 15;  // "x^y"
constexpr int32_t kLog = 16;    // log10
constexpr int32_t kLn = 17;
constexpr int32_t kTenPower = 18;  // "10^x"
constexpr int32_t kExpPower = 19;  // "e^x"
constexpr int32_t kSin = 24;
constexpr int32_t kCos = 25;
constexpr int32_t kTan = 26;
constexpr int32_t kAsin = 27;
constexpr int32_t kAcos = 28;
constexpr int32_t kAtan = 29;
constexpr int32_t kSinh = 30;
constexpr int32_t kCosh = 31;
constexpr int32_t kTanh = 32;
constexpr int32_t kAsinh = 33;
constexpr int32_t kAcosh = 34;
constexpr int32_t kAtanh = 35;
constexpr int32_t kOpen = 36;
constexpr int32_t kClose = 37;
constexpr int32_t kComma = 41;  // only inside the fraction template
constexpr int32_t kDegree = 87;
constexpr int32_t kMinute = 88;
constexpr int32_t kSecond = 89;
constexpr int32_t kFraction = 90;  // fraction template head
constexpr int32_t kPercentRent = 200;
}  // namespace op

struct OperatorInfo {
  int32_t code;
  std::u16string_view text;  // what the display draws (for 18, 19 before the raised "^")
  OperatorClass cls;
  bool raised;       // drawn in the half-size font, raised
  bool raisedCaret;  // followed by a raised "^" (codes 18, 19)
};

// The table entry of code, or nullptr for a code not in the table.
const OperatorInfo* FindOperator(int32_t code);

bool IsBinaryOperator(int32_t code);     // 1, 2, 3, 4, 12, 15
bool IsBracketedFunction(int32_t code);  // 16, 17, 24..35: inserted with "("
bool IsTrigonometric(int32_t code);      // 24..35, trigonometric and hyperbolic
// Binary precedence class: 0 additive, 1 multiplicative, 2 power, -1 none.
int32_t BinaryClass(int32_t code);

}  // namespace abacine
