// Joining typed digits into numbers and writing out implicit multiplication.
#include <string>
#include <vector>

#include "calc/engine/Evaluate.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

// One change of the scan; false when the line has none left.
bool PrepareStep(std::vector<std::u16string>& tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        bool previousNumber = KindOf(tokens[i - 1]) == TokenKind::Number;
        bool currentNumber = KindOf(tokens[i]) == TokenKind::Number;
        if (previousNumber && currentNumber && !IsPi(tokens[i])) {
            tokens[i - 1] += TokenArgument(tokens[i]);
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        bool piAfterNumber = previousNumber && currentNumber;
        bool bracketAfterNumber = previousNumber && OperatorOf(tokens[i]) == op::kOpen;
        if (piAfterNumber || bracketAfterNumber) {
            tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), u":O3");
            return true;
        }
    }
    return false;
}

}  // namespace

std::u16string PrepareLine(std::u16string_view line) {
    std::vector<std::u16string> tokens;
    for (std::u16string_view token : SplitTokens(line)) tokens.emplace_back(token);
    while (PrepareStep(tokens)) {
    }
    std::u16string prepared;
    for (const std::u16string& token : tokens) prepared += token;
    return prepared;
}

}  // namespace abacine
