// Reporting from the engine to the window code.
#include "calc/engine/EngineState.h"

namespace abacine {

void ShowEngineMessage(const EngineState& state, const char16_t* text) {
  if (state.callbacks.messageBox) state.callbacks.messageBox(state.callbacks.context, text, u"Error");
}

}  // namespace abacine
