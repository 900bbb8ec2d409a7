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

namespace op {
constexpr int32_t kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4, kEquals = 5;
constexpr int32_t kInvert = 7, kPercent = 8, kFactorial = 9, kRootIndex = 12, kPower = 15;
constexpr int32_t kLog = 16, kLn = 17, kTenPower = 18, kExpPower = 19;
constexpr int32_t kSin = 24, kAtanh = 35;  // first and last bracketed trigonometric/hyperbolic
constexpr int32_t kOpen = 36, kClose = 37, kComma = 41;
constexpr int32_t kDegree = 87, kMinute = 88, kSecond = 89, kFraction = 90, kPercentRent = 200;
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
bool IsTrigonometric(int32_t code);      // 24..35
// Binary precedence class: 0 additive, 1 multiplicative, 2 power, -1 none.
int32_t BinaryClass(int32_t code);

}  // namespace abacine
