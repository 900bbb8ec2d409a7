// Error codes of the engine and the fixed text the display shows for each.
#pragma once

#include <cstdint>
#include <string_view>

namespace abacine {

constexpr int32_t kNoError = 0;
constexpr int32_t kFirstMessageCode = 3;  // codes from here on show a message
constexpr int32_t kLastMessageCode = 31;

// The codes the engine raises; the other codes of 3..31 only have their message.
constexpr int32_t kErrorZero = 5;             // x^1/y with y = 0
constexpr int32_t kErrorInvert = 6;           // 1/x of 0
constexpr int32_t kErrorAtanh = 7;            // atanh of 1
constexpr int32_t kErrorOpenFunction = 11;    // prefix function with its bracket still open
constexpr int32_t kErrorDivideZero = 15;      // division by 0
constexpr int32_t kErrorTooManyPending = 17;  // a fourth pending operand on one level
constexpr int32_t kErrorBracketUnder = 18;    // ")" with no open bracket
constexpr int32_t kErrorBracketOver = 19;     // a tenth nested "("
constexpr int32_t kErrorInputTooLong = 21;    // the input line is full
// "Error": a line the syntax check rejects, or a value outside a function's domain.
constexpr int32_t kErrorInvalid = 28;

// The message of code 3..31; empty for every other code.
std::u16string_view ErrorMessage(int32_t code);

}  // namespace abacine
