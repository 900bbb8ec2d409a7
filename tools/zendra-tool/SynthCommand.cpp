// zendra-tool synth: the host callback calls the server makes for one action.
#include <cstdio>
#include <string>
#include <vector>

#include "keyboard/server/KeySynthesis.h"
#include "keyboard/server/SynthesisLog.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Command.h"

namespace zendra_tool {
namespace {

// Sets the server flag named by a modifier option; false for any other argument.
bool ApplyModifierOption(const std::string& arg, zendra::ServerState& state) {
  if (arg == "--shift")
    state.serverShift = 1;
  else if (arg == "--control")
    state.serverControl = 1;
  else if (arg == "--alt")
    state.serverAlt = 1;
  else if (arg == "--caps")
    state.serverCapsLock = 1;
  else
    return false;
  return true;
}

int RunSynth(const std::vector<std::string>& args) {
  zendra::SynthesisLog log;
  zendra::ServerState state;
  state.callback = &log;
  std::vector<std::string> numbers;
  for (const std::string& arg : args) {
    if (ApplyModifierOption(arg, state)) continue;
    if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') return UsageError("synth: unknown option " + arg);
    numbers.push_back(arg);
  }
  if (numbers.size() != 2) return UsageError("synth: expected CODE PARAMETER");
  std::uint32_t code = 0, parameter = 0;
  if (!ParseUint32(numbers[0], &code)) return UsageError("synth: bad code " + numbers[0]);
  if (!ParseUint32(numbers[1], &parameter)) return UsageError("synth: bad parameter " + numbers[1]);
  // As the server window takes a posted command: the low 16 bits of each number, and a
  // modifier code sets its flag to the parameter first.
  zendra::HandleServerCommand(state, log, code, parameter);
  for (const std::string& line : log.lines) std::printf("%s\n", line.c_str());
  return 0;
}

const ZendraCommand kSynth("synth", "synth [--shift] [--control] [--alt] [--caps] CODE PARAMETER", RunSynth);

}  // namespace
}  // namespace zendra_tool
