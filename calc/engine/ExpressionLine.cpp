// Token reading helpers for the input line.
#include "calc/engine/ExpressionLine.h"

#include <algorithm>

namespace abacine {

// Splits, measures and classifies the token text of an input line, where a ':' starts a token and
// the next character gives its kind. SplitTokens, CountTokens and TokenStart agree on the
// boundaries, so a line has as many tokens as ':' characters. OperatorOf and MemoryOf parse a code
// only after KindOf confirms the kind. The views returned point into the caller's text, so they
// must not outlive it or be kept across a change to it.
std::vector<std::u16string_view> SplitTokens(std::u16string_view line) {
  std::vector<std::u16string_view> tokens;
  tokens.reserve(line.size() / 3 + 1);
  const char16_t* text = line.data();
  std::size_t start = line.size();  // no token started yet
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (text[i] != u':') continue;
    if (start < i) tokens.emplace_back(text + start, i - start);
    start = i;
  }
  if (start < line.size()) tokens.emplace_back(text + start, line.size() - start);
  return tokens;
}

int32_t CountTokens(std::u16string_view line) {
  return static_cast<int32_t>(std::count(line.begin(), line.end(), u':'));
}

std::size_t TokenStart(std::u16string_view line, int32_t index) {
  int32_t seen = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != u':') continue;
    // An index equal to the token count never matches, so the caller gets the line's length, which
    // is the place to append.
    if (seen == index) return i;
    ++seen;
  }
  return line.size();
}

TokenKind KindOf(std::u16string_view token) {
  if (token.size() < 2 || token[0] != u':') return TokenKind::Other;
  switch (token[1]) {
    case u'O':
      return TokenKind::Operator;
    case u'D':
      return TokenKind::Number;
    case u'A':
      return TokenKind::Memory;
    default:
      return TokenKind::Other;
  }
}

bool IsOperandToken(std::u16string_view token) {
  TokenKind kind = KindOf(token);
  return kind == TokenKind::Number || kind == TokenKind::Memory;
}

std::u16string_view TokenArgument(std::u16string_view token) {
  return token.size() < 2 ? std::u16string_view() : token.substr(2);
}

namespace {

// Decimal digits without sign; -1 when empty, not all digits or too long.
int32_t ParseCode(std::u16string_view digits) {
  // Six digits reach 999999 at most, so value cannot overflow int32. A sign is refused below,
  // which keeps -1 free as the failure result.
  if (digits.empty() || digits.size() > 6) return -1;
  int32_t value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

int32_t OperatorOf(std::u16string_view token) {
  return KindOf(token) == TokenKind::Operator ? ParseCode(TokenArgument(token)) : -1;
}

int32_t MemoryOf(std::u16string_view token) {
  return KindOf(token) == TokenKind::Memory ? ParseCode(TokenArgument(token)) : -1;
}

bool IsPi(std::u16string_view token) {
  return token == u":Dpi";
}

std::u16string DecimalText(int64_t value) {
  // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
  // fit int64.
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string text;
  // The body runs once even for 0, which gives "0" and not an empty text.
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + rest % 10));
    rest /= 10;
  } while (rest > 0);
  if (value < 0) text.insert(text.begin(), u'-');
  return text;
}

std::u16string_view BufferText(const char16_t* buffer, std::size_t size) {
  std::size_t n = 0;
  while (n < size && buffer[n] != 0) ++n;
  return std::u16string_view(buffer, n);
}

void CopyToBuffer(char16_t* buffer, std::size_t size, std::u16string_view text) {
  if (size == 0) return;
  // One unit is kept for the terminator. Size 0 has to return earlier because size - 1 would wrap
  // around.
  std::size_t n = std::min(text.size(), size - 1);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), buffer);
  std::fill(buffer + n, buffer + size, u'\0');
}

}  // namespace abacine
