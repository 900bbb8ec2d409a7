// Reading the token form of an input line (":O<code>", ":D<text>", ":A<n>").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace abacine {

enum class TokenKind { Operator, Number, Memory, Other };

// The tokens of a line, each starting with its ":" (text before the first ":" is dropped).
std::vector<std::u16string_view> SplitTokens(std::u16string_view line);

// Number of ":" characters.
int32_t CountTokens(std::u16string_view line);

// Offset of the start of token `index` (0-based), or the line's length when there is none.
std::size_t TokenStart(std::u16string_view line, int32_t index);

TokenKind KindOf(std::u16string_view token);

// A number or memory token.
bool IsOperandToken(std::u16string_view token);

// The argument after ":X".
std::u16string_view TokenArgument(std::u16string_view token);

// The operator code of an ":O" token, or -1 for other tokens and malformed codes.
int32_t OperatorOf(std::u16string_view token);

// The memory number of an ":A" token, or -1.
int32_t MemoryOf(std::u16string_view token);

bool IsPi(std::u16string_view token);

// Decimal text of value ("-" and digits).
std::u16string DecimalText(int64_t value);

// Text of a zero-terminated fixed buffer.
std::u16string_view BufferText(const char16_t* buffer, std::size_t size);

// Copies text into a fixed buffer of `size` units, cut at size - 1, terminated.
void CopyToBuffer(char16_t* buffer, std::size_t size, std::u16string_view text);

template <std::size_t N>
std::u16string_view BufferText(const char16_t (&buffer)[N]) {
  return BufferText(buffer, N);
}

template <std::size_t N>
void CopyToBuffer(char16_t (&buffer)[N], std::u16string_view text) {
  CopyToBuffer(buffer, N, text);
}

}  // namespace abacine
