// The calculator's one process state and the pen handling's view of it.
#include "calc/shell/CalculatorState_win.h"

namespace abacine {

CalculatorState& Calculator() {
  static CalculatorState calculator;
  return calculator;
}

KeypadContext PenContext(CalculatorState& c) {
  return KeypadContext{c.engine, c.layout, c.pen, c.popup, c.popupItems, c.dynamic, c.effects, c.unitsPen};
}

}  // namespace abacine
