// Joining typed digits into numbers and writing out implicit multiplication.
// One pass gives the same line as rescanning from the start after each change,
// because a change only ever affects the pair at the end of what is built so far.
#include <string>

#include "calc/engine/Evaluate.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {

std::u16string PrepareLine(std::u16string_view line) {
  std::u16string prepared;
  prepared.reserve(line.size() + line.size() / 2);
  std::size_t lastStart = 0;  // start of the last token in `prepared`
  for (std::u16string_view token : SplitTokens(line)) {
    std::u16string_view last = std::u16string_view(prepared).substr(lastStart);
    bool lastNumber = !prepared.empty() && KindOf(last) == TokenKind::Number;
    bool number = KindOf(token) == TokenKind::Number;
    if (lastNumber && number && !IsPi(token)) {
      prepared += TokenArgument(token);
      continue;
    }
    if (lastNumber && (number || OperatorOf(token) == op::kOpen)) prepared += u":O3";
    lastStart = prepared.size();
    prepared += token;
  }
  return prepared;
}

}  // namespace abacine
