// The client as zendra-tool runs it: a fresh keyboard state, its output state and the
// recording effects of a simulated device, with the printing of what it did.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/client/ClientEffectLog.h"
#include "keyboard/client/KeyOutput.h"

namespace zendra_tool {

struct ClientRun {
  ClientRun();
  zendra::KeyboardState keys;
  zendra::KeyOutputState state;
  zendra::ClientEffectLog log;
  zendra::KeyOutput out{keys, state, log};
};

// Prints every effect line, then the state line.
void PrintClientRun(const ClientRun& run);

// Takes "--produce 1|2" off the front of args; false for a bad value.
bool TakeProduceOption(std::vector<std::string>& args, std::int32_t* produce);

}  // namespace zendra_tool
