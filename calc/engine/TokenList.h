// An input line read once into tokens, for the steps of an evaluation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/ExpressionLine.h"

namespace abacine {

struct Token {
  TokenKind kind;
  int32_t code;         // Operator: its code; Memory: its number; -1 when malformed; else 0
  std::u16string text;  // Number: its text ("12.5", "pi"); Other: the whole token; else empty
};

using TokenList = std::vector<Token>;

// The tokens of a line (text before the first ":" is dropped).
TokenList ReadTokens(std::u16string_view line);

// The line of the tokens; a malformed operator or memory token is written with code -1.
std::u16string LineText(const TokenList& tokens);

Token OperatorToken(int32_t code);
Token NumberToken(std::u16string text);

// The operator code of an operator token, or -1 for every other token.
inline int32_t OperatorCodeOf(const Token& token) {
  return token.kind == TokenKind::Operator ? token.code : -1;
}

// A number or memory token.
inline bool IsOperand(const Token& token) {
  return token.kind == TokenKind::Number || token.kind == TokenKind::Memory;
}

inline bool IsPi(const Token& token) {
  return token.kind == TokenKind::Number && token.text == u"pi";
}

}  // namespace abacine
