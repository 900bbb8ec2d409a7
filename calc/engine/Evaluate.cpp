// The "=" key and the engine's start-up reset.
#include "calc/engine/Evaluate.h"

#include "calc/engine/ErrorCode.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/History.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/PrecedenceEngine.h"

namespace abacine {

// Sets the engine to its starting state and runs the evaluation of a line. The reset wipes the
// whole record but carries the callbacks over, so the link to the window survives. Evaluate works
// on a token copy of the line: it is prepared, checked, expanded and replayed, in that order, and
// FinishEvaluation then publishes the result.
void ResetEngine(EngineState& state) {
  EngineCallbacks callbacks = state.callbacks;
  state = EngineState{};
  state.callbacks = callbacks;
  state.angleUnit = kAngleRadians;
  state.format = DefaultFormatSettings();
  ResetMemories(state.memory);
  ResetHistory(state.history);
  state.line.selectionAnchorX = -1;
  ClearAll(state);
}

// Steps after the replay: precision, result text, "Ans" and the history.
static void FinishEvaluation(EngineState& state, std::u16string_view backup) {
  // Replaces the precision used during the calculation and must be set before the result is
  // formatted below.
  state.format.workingPrecision = state.unitsMode ? state.format.currencyPrecision : state.format.calculationPrecision;
  CopyToBuffer(state.resultText, FormatValue(state, state.engine.result.value));
  state.fractionResult = state.engine.result;
  state.memory.slots[kAnswerSlot] = state.engine.result;
  if (state.unitsMode) state.memory.slots[kUnitsSlot] = state.engine.result;
  CopyToBuffer(state.line.expressionLine, backup);
  PushHistory(state);
}

void Evaluate(EngineState& state) {
  state.line.firstVisibleToken = 0;
  std::u16string backup(BufferText(state.line.expressionLine));
  // An empty line leaves the previous result text on display.
  if (backup.empty()) return;
  state.resultText[0] = u'\0';
  TokenList tokens = PrepareLine(ReadTokens(backup));
  if (!CheckSyntax(state, tokens)) {
    // Leaving here keeps the answer memory and the history as they were; only the result text has
    // been emptied.
    state.errorCode = kErrorInvalid;
    return;
  }
  ResetPrecedenceEngine(state);
  state.format.workingPrecision = kEvaluationPrecision;
  ExpandTemplates(state, tokens);
  ReplayTokens(state, tokens);
  FinishEvaluation(state, backup);
}

}  // namespace abacine
