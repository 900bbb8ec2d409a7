// The operator code table as data.
#include "calc/engine/OperatorCode.h"

#include <cstddef>

namespace abacine {
namespace {

using C = OperatorClass;

// code, display text, class, raised, raised "^" after the text
constexpr OperatorInfo kOperators[] = {
    {1, u"+", C::Additive, false, false},       {2, u"-", C::Additive, false, false},
    {3, u"*", C::Multiplicative, false, false}, {4, u"/", C::Multiplicative, false, false},
    {5, u"=", C::Final, false, false},          {7, u"^-1", C::Postfix, true, false},
    {8, u"%", C::ClosingPostfix, true, false},  {9, u"!", C::ClosingPostfix, false, false},
    {10, u"^1/2", C::Postfix, true, false},     {11, u"^1/3", C::Postfix, true, false},
    {12, u"^1/", C::Power, true, false},        {13, u"^2", C::Postfix, true, false},
    {14, u"^3", C::Postfix, true, false},       {15, u"^", C::Power, true, false},
    {16, u"lg", C::Prefix, false, false},       {17, u"ln", C::Prefix, false, false},
    {18, u"10", C::Prefix, false, true},        {19, u"e", C::Prefix, false, true},
    {24, u"sin", C::Prefix, false, false},      {25, u"cos", C::Prefix, false, false},
    {26, u"tan", C::Prefix, false, false},      {27, u"asin", C::Prefix, false, false},
    {28, u"acos", C::Prefix, false, false},     {29, u"atan", C::Prefix, false, false},
    {30, u"sinh", C::Prefix, false, false},     {31, u"cosh", C::Prefix, false, false},
    {32, u"tanh", C::Prefix, false, false},     {33, u"asinh", C::Prefix, false, false},
    {34, u"acosh", C::Prefix, false, false},    {35, u"atanh", C::Prefix, false, false},
    {36, u"(", C::OpenBracket, false, false},   {37, u")", C::CloseBracket, false, false},
    {41, u",", C::Separator, false, false},     {87, u"\u00B0", C::DegreeMark, false, false},
    {88, u"'", C::DegreeMark, false, false},    {89, u"\"", C::DegreeMark, false, false},
    {90, u"f", C::FractionHead, false, false},  {200, u"%f", C::ClosingPostfix, true, false},
};

constexpr int32_t kHighestCode = 200;
constexpr int8_t kNoEntry = -1;

// Table position of every code 0..kHighestCode, kNoEntry for codes not in the table.
struct CodeIndex {
  int8_t position[kHighestCode + 1];
};

constexpr CodeIndex BuildCodeIndex() {
  CodeIndex index{};
  for (int32_t code = 0; code <= kHighestCode; ++code) index.position[code] = kNoEntry;
  for (std::size_t i = 0; i < sizeof(kOperators) / sizeof(kOperators[0]); ++i) {
    index.position[kOperators[i].code] = static_cast<int8_t>(i);
  }
  return index;
}

constexpr CodeIndex kCodeIndex = BuildCodeIndex();

}  // namespace

const OperatorInfo* FindOperator(int32_t code) {
  if (code < 0 || code > kHighestCode || kCodeIndex.position[code] == kNoEntry) return nullptr;
  return &kOperators[kCodeIndex.position[code]];
}

bool IsBinaryOperator(int32_t code) {
  return BinaryClass(code) >= 0;
}

bool IsTrigonometric(int32_t code) {
  return code >= op::kSin && code <= op::kAtanh;
}

bool IsBracketedFunction(int32_t code) {
  return code == op::kLog || code == op::kLn || IsTrigonometric(code);
}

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
