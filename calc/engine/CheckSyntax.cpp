// Syntax check of a prepared token line: brackets, numbers and neighbouring tokens.
#include <algorithm>

#include "calc/engine/Evaluate.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/Templates.h"

namespace abacine {
namespace {

using C = OperatorClass;

// Neighbour groups of the operator table.
enum Group : unsigned {
  // One bit per group, so the set of operators allowed on the right is a mask and the test is a
  // single AND.
  kAdditiveG = 1u << 0,
  kMultiplicativeG = 1u << 1,
  kPowerG = 1u << 2,
  kPostfixG = 1u << 3,
  kClosingG = 1u << 4,
  kPrefixG = 1u << 5,
  kOpenG = 1u << 6,
  kCloseG = 1u << 7,
  kCommaG = 1u << 8,
  kDegreeG = 1u << 9,
  kFractionG = 1u << 10,
  kFinalG = 1u << 11,
};
// 0xFFF covers bits 0 to 11; taking out bit 11 leaves 0x7FF, the groups that can stand inside a
// line.
constexpr unsigned kEverything = 0xFFFu & ~kFinalG;
constexpr unsigned kFunctionsG = kPostfixG | kClosingG | kPrefixG;

unsigned GroupOf(const OperatorInfo& info) {
  switch (info.cls) {
    case C::Additive:
      return kAdditiveG;
    case C::Multiplicative:
      return kMultiplicativeG;
    case C::Power:
      return kPowerG;
    case C::Postfix:
      return kPostfixG;
    case C::ClosingPostfix:
      return kClosingG;
    case C::Prefix:
      return kPrefixG;
    case C::OpenBracket:
      return kOpenG;
    case C::CloseBracket:
      return kCloseG;
    case C::Separator:
      return kCommaG;
    case C::DegreeMark:
      return kDegreeG;
    case C::FractionHead:
      return kFractionG;
    case C::Final:
      return kFinalG;
  }
  // Zero shares no bit with a mask, so a class without a case is refused as a right neighbour and
  // falls to the default as a left one.
  return 0;
}

// May operator `left` be followed by operator `right`?
bool OperatorPairAllowed(const OperatorInfo& left, const OperatorInfo& right) {
  unsigned r = GroupOf(right);
  switch (GroupOf(left)) {
    case kAdditiveG:
      // A degree mark may follow a sign without a number in front of it; ReplaceDegreeGroup then
      // counts the missing operand as 0.
      return r & (kFunctionsG | kOpenG | kDegreeG | kFractionG);
    case kMultiplicativeG:
      return r & (kFunctionsG | kOpenG | kFractionG);
    case kPowerG:
      // Numbers and memories after a power operator do not come through here; PairAllowed sends
      // them to OperandMayFollow.
      return r & (kOpenG | kFractionG);
    case kPostfixG:
    case kClosingG:
    case kPrefixG:
      return r &
             (kAdditiveG | kMultiplicativeG | kPowerG | kPostfixG | kOpenG | kCloseG | kCommaG | kDegreeG | kFractionG);
    case kOpenG:
    case kFractionG:
      return r & kEverything;
    case kCloseG:
      // The two percent operators are named by code because the rest of their group may follow
      // ")".
      return (r & kEverything) && right.code != op::kPercent && right.code != op::kPercentRent;
    case kCommaG:
      return r & kFractionG;
    case kDegreeG:
      // Add, subtract and divide are tested by code, not by group, so other multiplicative
      // operators after a degree mark are refused.
      return right.code == op::kAdd || right.code == op::kSubtract || right.code == op::kDivide ||
             (r & (kCloseG | kDegreeG | kFractionG));
    default:
      return false;
  }
}

// Operators that may be followed by a number or memory token.
bool OperandMayFollow(int32_t code) {
  // kClose, kComma and kFraction are absent, so an operand right after one of them fails. Numbers
  // after the comma of a valid template are not affected, because CheckSyntax jumps over the whole
  // template.
  static constexpr int32_t kAllowed[] = {op::kAdd,      op::kSubtract,   op::kMultiply, op::kDivide,    op::kInvert,
                                         op::kPercent,  op::kSquareRoot, op::kCubeRoot, op::kRootIndex, op::kPower,
                                         op::kTenPower, op::kExpPower,   op::kOpen,     op::kDegree,    op::kMinute,
                                         op::kSecond,   op::kPercentRent};
  return std::find(std::begin(kAllowed), std::end(kAllowed), code) != std::end(kAllowed);
}

// May number or memory token `left` be followed by operator `code`?
bool OperatorMayFollowOperand(const Token& left, int32_t code) {
  // A comma after an operand belongs inside a fraction template only, and valid templates never
  // get their inner pairs tested.
  if (code == op::kTenPower || code == op::kExpPower || code == op::kComma || code == op::kFraction) return false;
  // The test looks at the text, not the value: 5 may take a factorial, while 2.5, 5. and pi may
  // not. A memory passes whatever it holds, since its value is not looked up here.
  bool decimalOrPi = IsPi(left) || (left.kind == TokenKind::Number && left.text.find(u'.') != std::u16string::npos);
  return !(decimalOrPi && code == op::kFactorial);
}

bool PairAllowed(const Token& left, const Token& right) {
  bool leftOperand = IsOperand(left);
  bool rightOperand = IsOperand(right);
  if (leftOperand && rightOperand) {  // memories stand alone; numbers were joined by PrepareLine
    return left.kind == TokenKind::Number && right.kind == TokenKind::Number;
  }
  if (leftOperand) return OperatorMayFollowOperand(left, right.code);
  if (rightOperand) return OperandMayFollow(left.code);
  // Both pointers are dereferenced without a test. That relies on LineRulesHold having run first
  // and refused every operator code missing from the table.
  return OperatorPairAllowed(*FindOperator(left.code), *FindOperator(right.code));
}

// Whole-line checks: known tokens, one point per number, balanced brackets, no
// lone operator, no binary operator, "(" or "," at the end.
bool LineRulesHold(const TokenList& tokens) {
  // Adds 1 for "(" and takes 1 off for ")", so "((2)" ends at 1 and is refused.
  int32_t balance = 0;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case TokenKind::Other:
        return false;
      case TokenKind::Operator:
        // "=" starts the evaluation and is not part of a line, so it is refused even though it is
        // an operator code.
        if (FindOperator(token.code) == nullptr || token.code == op::kEquals) return false;
        balance += token.code == op::kOpen ? 1 : token.code == op::kClose ? -1 : 0;
        break;
      case TokenKind::Memory:
        if (token.code < 0 || token.code > kAnswerSlot) return false;
        break;
      case TokenKind::Number:
        // Pi is exempt from the point count because its token is recognised by IsPi and not read
        // as typed digits.
        if (!IsPi(token) && std::count(token.text.begin(), token.text.end(), u'.') > 1) return false;
        break;
    }
  }
  if (balance != 0 || tokens.empty()) return false;
  // A single number or memory is a complete line, but a single operator has nothing to work on.
  if (tokens.size() == 1 && tokens[0].kind == TokenKind::Operator) return false;
  int32_t last = OperatorCodeOf(tokens.back());
  return !(IsBinaryOperator(last) || last == op::kOpen || last == op::kComma);
}

}  // namespace

bool CheckSyntax(const EngineState& state, const TokenList& tokens) {
  // Must come before the pair loop, which depends on a non-empty line whose operators are all in
  // the table.
  if (!LineRulesHold(tokens)) return false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (OperatorCodeOf(tokens[i]) == op::kFraction) {
      // A valid template is one unit; the pair after its ")" is still tested.
      std::size_t length = FractionTemplateLength(state, tokens, i);
      // Moves to the closing bracket of the template: a template of 8 tokens at index 2 sets i to
      // 9, and the pair 9 and 10 is tested next. A length of 0 means the template is not valid,
      // and its tokens then go through the ordinary pair tests.
      if (length > 0) i += length - 1;
    }
    if (i + 1 < tokens.size() && !PairAllowed(tokens[i], tokens[i + 1])) return false;
  }
  return true;
}

}  // namespace abacine
