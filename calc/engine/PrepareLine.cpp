// Joining typed digits into numbers and writing out implicit multiplication.
// One pass gives the same line as rescanning from the start after each change,
// because a change only ever affects the pair at the end of what is built so far.
#include <utility>

#include "calc/engine/Evaluate.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {

TokenList PrepareLine(TokenList tokens) {
  TokenList prepared;
  prepared.reserve(tokens.size() + tokens.size() / 2);
  for (Token& token : tokens) {
    bool lastNumber = !prepared.empty() && prepared.back().kind == TokenKind::Number;
    bool number = token.kind == TokenKind::Number;
    if (lastNumber && number && !IsPi(token)) {
      prepared.back().text += token.text;
      continue;
    }
    if (lastNumber && (number || OperatorCodeOf(token) == op::kOpen)) prepared.push_back(OperatorToken(op::kMultiply));
    prepared.push_back(std::move(token));
  }
  return prepared;
}

}  // namespace abacine
