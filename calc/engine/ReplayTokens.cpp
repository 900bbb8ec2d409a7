// Feeding the expanded token line to the precedence engine, holding prefix
// functions until their bracket closes.
#include <string>
#include <vector>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/OperatorCode.h"
#include "calc/engine/PrecedenceEngine.h"
#include "calc/engine/Templates.h"

namespace abacine {
namespace {

constexpr std::size_t kMaxPendingFunctions = 10;

struct PendingFunction {
  int32_t code;
  int32_t postfix;  // attached postfix code, 0 for none
  int32_t opened;   // brackets opened since it was listed
  int32_t closed;   // brackets closed since it was listed
};

struct Replay {
  EngineState& state;
  std::vector<PendingFunction> functions;
  std::u16string pendingText;
  bool waiting = false;  // pendingText has not been fed yet

  // Feeds `code` with the waiting operand, if any.
  int32_t Feed(int32_t code) {
    double operand = waiting ? ParseNumber(state, pendingText) : 0;
    bool had = waiting;
    pendingText.clear();
    waiting = false;
    return FeedOperator(state, code, had ? &operand : nullptr);
  }

  // An operand token waits: its number text, or a memory at 15 digits.
  void Operand(const Token& token) {
    if (token.kind == TokenKind::Memory)
      pendingText = FormatValue(state, OperandValue(state, token));
    else
      pendingText = token.text;
    waiting = true;
  }

  int32_t List(int32_t code, int32_t postfix) {
    if (functions.size() >= kMaxPendingFunctions) return kErrorBracketOver;
    functions.push_back({code, postfix, 0, 0});
    return kNoError;
  }

  // After a bracket: count it, then apply every function whose bracket is closed.
  int32_t ApplyClosed(int32_t code) {
    for (PendingFunction& f : functions) {
      if (code == op::kOpen) ++f.opened;
      if (code == op::kClose) ++f.closed;
    }
    for (std::size_t i = 0; i < functions.size();) {
      PendingFunction f = functions[i];
      if (f.opened != f.closed) {
        ++i;
        continue;
      }
      functions.erase(functions.begin() + static_cast<std::ptrdiff_t>(i));
      int32_t error = FeedOperator(state, f.code, nullptr);
      if (error == kNoError && f.postfix != 0) error = FeedOperator(state, f.postfix, nullptr);
      if (error != kNoError) return error;
    }
    return kNoError;
  }

  // One operator token at index i; may consume the next token (advances i).
  int32_t Operator(const TokenList& tokens, std::size_t& i) {
    int32_t code = tokens[i].code;
    const OperatorInfo* info = FindOperator(code);
    if (info == nullptr) return kNoError;
    const Token* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
    if (IsBinaryOperator(code) || code == op::kOpen || code == op::kClose) {
      int32_t error = Feed(code);
      return error != kNoError ? error : ApplyClosed(code);
    }
    if (info->cls == OperatorClass::Postfix || info->cls == OperatorClass::ClosingPostfix) return Feed(code);
    if (info->cls != OperatorClass::Prefix) return kNoError;
    const OperatorInfo* nextInfo = next != nullptr ? FindOperator(OperatorCodeOf(*next)) : nullptr;
    if (IsTrigonometric(code) && nextInfo != nullptr &&
        (nextInfo->cls == OperatorClass::Postfix || nextInfo->cls == OperatorClass::ClosingPostfix)) {
      ++i;
      return List(code, nextInfo->code);
    }
    if ((code == op::kTenPower || code == op::kExpPower) && next != nullptr && IsOperand(*next)) {
      ++i;
      Operand(*next);
      return Feed(code);
    }
    return List(code, 0);
  }
};

}  // namespace

int32_t ReplayTokens(EngineState& state, const TokenList& tokens) {
  Replay replay{state, {}, {}, false};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    int32_t error = kNoError;
    if (IsOperand(tokens[i]))
      replay.Operand(tokens[i]);
    else if (tokens[i].kind == TokenKind::Operator)
      error = replay.Operator(tokens, i);
    if (error != kNoError) return state.errorCode = error;
  }
  if (!replay.functions.empty()) return state.errorCode = kErrorOpenFunction;
  int32_t error = replay.Feed(op::kEquals);
  if (error != kNoError) state.errorCode = error;
  return state.errorCode;
}

}  // namespace abacine
