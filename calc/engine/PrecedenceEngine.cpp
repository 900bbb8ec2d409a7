// The precedence engine. Each level keeps its pending operands in slots 0..count-1
// and its running value (the incoming operand) in slot 3.
#include "calc/engine/PrecedenceEngine.h"

#include "calc/engine/ErrorCode.h"
#include "calc/engine/Functions.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

constexpr int kIncoming = kLevelSlots - 1;
constexpr int kPowerClass = 2;

BracketLevel& Level(EngineState& state) {
  return state.engine.levels[state.engine.currentLevel];
}

void ClearLevel(BracketLevel& level) {
  for (ValueRecord& slot : level.slots) slot = ClearedValueRecord();
  level.count = 0;
}

// x p y through the engine's binary operations; the first error recorded is kept.
double Binary(EngineState& state, double x, int32_t code, double y) {
  int32_t earlier = state.errorCode;
  double value = ApplyBinary(state, x, code, y);
  if (earlier != kNoError) state.errorCode = earlier;
  return value;
}

// Reduces pending pairs whose class is minClass or higher into the running value.
void Reduce(EngineState& state, int32_t minClass) {
  BracketLevel& level = Level(state);
  double& x = level.slots[kIncoming].value;
  while (level.count > 0 && BinaryClass(level.slots[level.count - 1].operatorCode) >= minClass) {
    const ValueRecord& v = level.slots[--level.count];
    x = Binary(state, v.value, v.operatorCode, x);
  }
}

int32_t AppendBinary(EngineState& state, int32_t code) {
  Reduce(state, BinaryClass(code));
  BracketLevel& level = Level(state);
  if (level.count >= kMaxPending) return kErrorTooManyPending;
  ValueRecord& slot = level.slots[level.count++];
  slot = level.slots[kIncoming];
  slot.operatorCode = code;
  slot.numberType = kRealNumber;
  return kNoError;
}

// A function of the running value; a pending power is completed first.
int32_t ApplyToRunning(EngineState& state, int32_t code) {
  BracketLevel& level = Level(state);
  if (level.count > 0 && BinaryClass(level.slots[level.count - 1].operatorCode) == kPowerClass) {
    Reduce(state, kPowerClass);
  }
  double& x = level.slots[kIncoming].value;
  double out = 0;
  int32_t error = ApplyFunction(state, code, x, &out);
  x = out;
  return error;
}

// "%f": v x 0.01 of the last pending operand v, which stays pending.
int32_t ApplyPercentRent(EngineState& state) {
  BracketLevel& level = Level(state);
  double& x = level.slots[kIncoming].value;
  if (level.count > 0) {
    double v = level.slots[level.count - 1].value;
    x = ApplyFunction(op::kPercentRent, x, state.angleUnit, &v).value;
  }
  return kNoError;
}

bool ClosesValue(int32_t code) {
  const OperatorInfo* info = FindOperator(code);
  if (info == nullptr) return false;
  switch (info->cls) {
    case OperatorClass::CloseBracket:
    case OperatorClass::Postfix:
    case OperatorClass::ClosingPostfix:
    case OperatorClass::Prefix:
      return true;
    default:
      return false;
  }
}

int32_t OpenBracket(EngineState& state, const double* operand) {
  if (operand != nullptr || ClosesValue(state.engine.previousOperator)) {
    int32_t error = FeedOperator(state, op::kMultiply, operand);
    if (error != kNoError) return error;
  }
  if (state.engine.currentLevel + 1 >= kBracketLevels) return kErrorBracketOver;
  ++state.engine.currentLevel;
  ClearLevel(Level(state));
  return kNoError;
}

int32_t CloseBracket(EngineState& state) {
  Reduce(state, 0);
  if (state.engine.currentLevel == 0) return kErrorBracketUnder;
  double value = Level(state).slots[kIncoming].value;
  ClearLevel(Level(state));
  --state.engine.currentLevel;
  ValueRecord& incoming = Level(state).slots[kIncoming];
  incoming.value = value;
  incoming.entryState = kEntryCarried;
  return kNoError;
}

int32_t Dispatch(EngineState& state, int32_t code, const double* operand) {
  if (BinaryClass(code) >= 0) return AppendBinary(state, code);
  if (code == op::kPercentRent) return ApplyPercentRent(state);
  if (code == op::kOpen) return OpenBracket(state, operand);
  if (code == op::kClose) return CloseBracket(state);
  if (code == op::kEquals) {
    Reduce(state, 0);
    return kNoError;
  }
  if (ClosesValue(code)) return ApplyToRunning(state, code);
  return kNoError;
}

// The result record: the last pending operand of the level, or its running value.
void UpdateResult(EngineState& state) {
  BracketLevel& level = Level(state);
  ValueRecord r = level.count > 0 ? level.slots[level.count - 1] : level.slots[kIncoming];
  r.operatorCode = 0;
  r.numberType = kRealNumber;
  state.engine.result = r;
}

}  // namespace

void ResetPrecedenceEngine(EngineState& state) {
  for (BracketLevel& level : state.engine.levels) ClearLevel(level);
  state.engine.currentLevel = 0;
  state.engine.currentOperator = 0;
  state.engine.previousOperator = 0;
  state.engine.entryState = kEntryCarried;
  state.errorCode = kNoError;
  state.line.bracketIndicator[0] = u'\0';
}

int32_t FeedOperator(EngineState& state, int32_t code, const double* operand) {
  ValueRecord& incoming = Level(state).slots[kIncoming];
  // A "(" hands its operand to the multiplication in front of the bracket.
  if (operand != nullptr && code != op::kOpen) {
    incoming.value = *operand;
    incoming.entryState = kEntryTyped;
  } else if (code != op::kOpen) {
    incoming.entryState = kEntryCarried;
  }
  state.engine.entryState = operand != nullptr ? kEntryTyped : kEntryCarried;
  state.engine.currentOperator = code;
  int32_t error = Dispatch(state, code, operand);
  state.engine.previousOperator = code;
  UpdateResult(state);
  return error;
}

}  // namespace abacine
