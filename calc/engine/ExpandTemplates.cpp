// Replacing degree-minute-second groups and fraction templates by number tokens.
#include <utility>

#include "calc/engine/AngleUnit.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/Templates.h"

namespace abacine {
namespace {

// Reduces degree groups and fraction templates to single number tokens, so the replay meets only
// plain operands in their place. ExpandTemplates walks the list from left to right and each
// replacement shrinks it in place. FractionTemplateLength applies the stricter shape test that
// CheckSyntax relies on, whereas the replacement itself tolerates incomplete input. Computed
// values are written back as formatted text, not kept as doubles.
constexpr double kMinutesPerDegree = 60;
constexpr double kSecondsPerDegree = 3600;
// Template places: whole, numerator, denominator.
constexpr int kTemplatePlaces = 3;

bool IsDegreeMark(const Token& token) {
  int32_t code = OperatorCodeOf(token);
  return code == op::kDegree || code == op::kMinute || code == op::kSecond;
}

// An operand as the calculation sees it: memories pass through FormatValue first.
double ExpandedOperand(EngineState& state, const Token& token) {
  if (token.kind != TokenKind::Memory) return OperandValue(state, token);
  // The trip through text makes a memory count with the digits FormatValue gives it, not with its
  // full stored precision.
  return ParseNumber(state, FormatValue(state, OperandValue(state, token)));
}

Token ValueToken(EngineState& state, double value) {
  return NumberToken(FormatValue(state, value));
}

// Replaces tokens [first, last] by `token`.
void ReplaceRange(TokenList& tokens, std::size_t first, std::size_t last, Token token) {
  // The first token is kept as the slot for the new one, so a range of one token erases nothing.
  tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(first + 1),
               tokens.begin() + static_cast<std::ptrdiff_t>(last + 1));
  tokens[first] = std::move(token);
}

// Replaces the degree group around the first mark at or after `mark`; returns the
// index of the number token put in its place.
std::size_t ReplaceDegreeGroup(EngineState& state, TokenList& tokens, std::size_t mark) {
  // The operand belongs to the mark after it, so the group begins one token earlier when there is
  // one.
  std::size_t start = mark > 0 && IsOperand(tokens[mark - 1]) ? mark - 1 : mark;
  double parts[3] = {0, 0, 0};  // degrees, minutes, seconds
  std::size_t end = start;
  // Takes operand and mark pairs, or bare marks with an operand of 0, until another token appears.
  // An operand with no mark after it is left outside the group.
  while (end < tokens.size()) {
    double operand = 0;
    std::size_t markAt = end;
    if (IsOperand(tokens[end]) && end + 1 < tokens.size() && IsDegreeMark(tokens[end + 1])) {
      operand = ExpandedOperand(state, tokens[end]);
      markAt = end + 1;
    } else if (!IsDegreeMark(tokens[end])) {
      break;
    }
    // The subtraction needs the degree, minute and second codes to be consecutive. A repeated mark
    // overwrites the earlier part instead of adding to it.
    parts[tokens[markAt].code - op::kDegree] = operand;
    end = markAt + 1;
  }
  // 30 degrees, 15 minutes and 36 seconds give 30 + 0.25 + 0.01 = 30.26.
  double degrees = parts[0] + parts[1] / kMinutesPerDegree + parts[2] / kSecondsPerDegree;
  ReplaceRange(tokens, start, end - 1, ValueToken(state, degrees * DegreeGroupFactor(state.angleUnit)));
  // The group may start before the mark, so the caller has to continue from this index and not
  // from its old one.
  return start;
}

void ReplaceFractionTemplate(EngineState& state, TokenList& tokens, std::size_t head) {
  double places[kTemplatePlaces] = {0, 0, 0};
  // Each delimiter moves on one place: "(" to the whole part, "," to the numerator and "/" to the
  // denominator. Places left empty stay 0.
  int place = -1;
  std::size_t end = head + 1;
  for (; end < tokens.size(); ++end) {
    int32_t code = OperatorCodeOf(tokens[end]);
    if (code == op::kClose) break;
    if (code == op::kOpen || code == op::kComma || code == op::kDivide)
      ++place;
    else if (place >= 0 && place < kTemplatePlaces && IsOperand(tokens[end]))
      places[place] = ExpandedOperand(state, tokens[end]);
  }
  // Whole 2, numerator 1 and denominator 4 give 2.25. With a denominator of 0 only the whole part
  // counts, which avoids the division.
  double value = places[2] != 0 ? places[0] + places[1] / places[2] : places[0];
  // Without a closing bracket the template runs to the end of the list.
  std::size_t last = end < tokens.size() ? end : tokens.size() - 1;
  ReplaceRange(tokens, head, last, ValueToken(state, value));
}

}  // namespace

double OperandValue(const EngineState& state, const Token& token) {
  if (token.kind == TokenKind::Memory) {
    int32_t n = token.code;
    // A slot number out of range reads as 0 and never touches the array.
    return n >= 0 && n < kMemorySlotCount ? state.memory.slots[n].value : 0;
  }
  return ParseNumber(state, token.text);
}

std::size_t FractionTemplateLength(const EngineState& state, const TokenList& tokens, std::size_t start) {
  // The fixed order of the delimiters; an optional operand may follow the second, third and fourth
  // of them.
  static constexpr int32_t kShape[] = {op::kFraction, op::kOpen, op::kComma, op::kDivide, op::kClose};
  double places[kTemplatePlaces] = {0, 0, 0};
  std::size_t i = start;
  for (int part = 0; part < 5; ++part) {
    if (i >= tokens.size() || OperatorCodeOf(tokens[i]) != kShape[part]) return 0;
    ++i;
    if (part >= 1 && part <= kTemplatePlaces && i < tokens.size() && IsOperand(tokens[i])) {
      places[part - 1] = OperandValue(state, tokens[i]);
      ++i;
    }
  }
  // An omitted denominator is still 0 and fails here, while an omitted whole part or numerator
  // passes. With all three operands the length is 8 tokens, without the whole part it is 7.
  return places[0] >= 0 && places[1] >= 0 && places[2] > 0 ? i - start : 0;
}

void ExpandTemplates(EngineState& state, TokenList& tokens) {
  // The size is read anew on each pass because the replacements shorten the list.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (IsDegreeMark(tokens[i]))
      i = ReplaceDegreeGroup(state, tokens, i);
    else if (OperatorCodeOf(tokens[i]) == op::kFraction)
      ReplaceFractionTemplate(state, tokens, i);
  }
}

}  // namespace abacine
