// The operator code table as data.
#include "calc/engine/OperatorCode.h"

#include <cstddef>

namespace abacine {
namespace {

using C = OperatorClass;

// code, display text, class, raised, raised "^" after the text
constexpr OperatorInfo kOperators[] = {
    {op::kAdd, u"+", C::Additive, false, false},
    {op::kSubtract, u"-", C::Additive, false, false},
    {op::kMultiply, u"*", C::Multiplicative, false, false},
    {op::kDivide, u"/", C::Multiplicative, false, false},
    {op::kEquals, u"=", C::Final, false, false},
    {op::kInvert, u"^-1", C::Postfix, true, false},
    {op::kPercent, u"%", C::ClosingPostfix, true, false},
    {op::kFactorial, u"!", C::ClosingPostfix, false, false},
    {op::kSquareRoot, u"^1/2", C::Postfix, true, false},
    {op::kCubeRoot, u"^1/3", C::Postfix, true, false},
    {op::kRootIndex, u"^1/", C::Power, true, false},
    {op::kSquare, u"^2", C::Postfix, true, false},
    {op::kCube, u"^3", C::Postfix, true, false},
    {op::kPower, u"^", C::Power, true, false},
    {op::kLog, u"lg", C::Prefix, false, false},
    {op::kLn, u"ln", C::Prefix, false, false},
    {op::kTenPower, u"10", C::Prefix, false, true},
    {op::kExpPower, u"e", C::Prefix, false, true},
    {op::kSin, u"sin", C::Prefix, false, false},
    {op::kCos, u"cos", C::Prefix, false, false},
    {op::kTan, u"tan", C::Prefix, false, false},
    {op::kAsin, u"asin", C::Prefix, false, false},
    {op::kAcos, u"acos", C::Prefix, false, false},
    {op::kAtan, u"atan", C::Prefix, false, false},
    {op::kSinh, u"sinh", C::Prefix, false, false},
    {op::kCosh, u"cosh", C::Prefix, false, false},
    {op::kTanh, u"tanh", C::Prefix, false, false},
    {op::kAsinh, u"asinh", C::Prefix, false, false},
    {op::kAcosh, u"acosh", C::Prefix, false, false},
    {op::kAtanh, u"atanh", C::Prefix, false, false},
    {op::kOpen, u"(", C::OpenBracket, false, false},
    {op::kClose, u")", C::CloseBracket, false, false},
    {op::kComma, u",", C::Separator, false, false},
    {op::kDegree, u"\u00B0", C::DegreeMark, false, false},
    {op::kMinute, u"'", C::DegreeMark, false, false},
    {op::kSecond, u"\"", C::DegreeMark, false, false},
    {op::kFraction, u"f", C::FractionHead, false, false},
    {op::kPercentRent, u"%f", C::ClosingPostfix, true, false},
};

// This must be at least the largest code in kOperators, because it sizes the index that
// BuildCodeIndex writes into.
constexpr int32_t kHighestCode = 200;
// Table positions start at 0, so -1 cannot be mistaken for one. The int8_t type limits the table
// to 128 rows.
constexpr int8_t kNoEntry = -1;

// Table position of every code 0..kHighestCode, kNoEntry for codes not in the table.
struct CodeIndex {
  // The code itself is the subscript, so a lookup needs no search through the table.
  int8_t position[kHighestCode + 1];
};

constexpr CodeIndex BuildCodeIndex() {
  CodeIndex index{};
  // The zeros from the initializer would make every unused code point at row 0, the entry for
  // kAdd, so all are marked empty first.
  for (int32_t code = 0; code <= kHighestCode; ++code) index.position[code] = kNoEntry;
  for (std::size_t i = 0; i < sizeof(kOperators) / sizeof(kOperators[0]); ++i) {
    // kInvert has code 7 and stands in the sixth row, so position[7] becomes 5, while the unused
    // code 6 stays kNoEntry. If two rows shared a code, the later one would win.
    index.position[kOperators[i].code] = static_cast<int8_t>(i);
  }
  return index;
}

// This is evaluated at compile time, so a row with a code above kHighestCode stops the build
// instead of writing past the array.
constexpr CodeIndex kCodeIndex = BuildCodeIndex();

}  // namespace

const OperatorInfo* FindOperator(int32_t code) {
  // The range test must come first, since the code is used as a subscript. Negative codes, which
  // OperatorOf gives for operands, end here too.
  if (code < 0 || code > kHighestCode || kCodeIndex.position[code] == kNoEntry) return nullptr;
  // The pointer refers to the static table, so it stays valid for the whole run and callers must
  // not free it.
  return &kOperators[kCodeIndex.position[code]];
}

bool IsBinaryOperator(int32_t code) {
  // Relying on BinaryClass keeps both answers in step when a binary operator is added.
  return BinaryClass(code) >= 0;
}

bool IsTrigonometric(int32_t code) {
  // The test relies on kSin to kAtanh being numbered without gaps or foreign codes between them.
  return code >= op::kSin && code <= op::kAtanh;
}

bool IsBracketedFunction(int32_t code) {
  // kTenPower and kExpPower share the Prefix class but are not included here.
  return code == op::kLog || code == op::kLn || IsTrigonometric(code);
}

// These numbers are separate from OperatorClass, so a new binary operator needs a case here as
// well as a table row.
int32_t BinaryClass(int32_t code) {
  switch (code) {
    case op::kAdd:
    case op::kSubtract:
      return 0;
    case op::kMultiply:
    case op::kDivide:
      return 1;
    case op::kRootIndex:
    case op::kPower:
      return 2;
    default:
      return -1;
  }
}

}  // namespace abacine
