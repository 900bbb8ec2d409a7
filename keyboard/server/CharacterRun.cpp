// Gathering the waiting character commands into one key event.
#include "keyboard/server/CharacterRun.h"

#include <algorithm>

#include "keyboard/common/ActionCode.h"
#include "keyboard/server/KeySynthesis.h"
#include "platform/sip/KeyEventFlags.h"

namespace zendra {
namespace {

constexpr std::uint32_t kLow16Bits = 0xFFFF;
constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDeleteCharacter = 0x7F;
constexpr std::uint32_t kNoKey = 0;  // a run's characters come from many keys

struct Command {
  std::uint16_t code;
  std::uint16_t parameter;
};

Command Decode(std::uint32_t wParam, std::uint32_t lParam) {
  return {static_cast<std::uint16_t>(wParam & kLow16Bits), static_cast<std::uint16_t>(lParam & kLow16Bits)};
}

// A character command that SendCharacter would type as itself, with no key of its own pressed.
bool JoinsRun(const ServerState& state, Command command) {
  const char16_t c = command.parameter;
  return command.code == kActionChar && state.callback != nullptr && state.serverControl == 0 && state.serverAlt == 0 &&
         c >= kFirstPrintable && c != kDeleteCharacter;
}

struct CharacterRun {
  char16_t chars[kCharacterRunMax];
  std::uint32_t shifts[kCharacterRunMax];  // the flag word of each character
  std::size_t length = 0;
};

// The run's press with all its characters, then their release; a lone character
// goes with its own key.
void SendRun(const ServerState& state, CharacterRun& run) {
  const std::size_t count = run.length;
  run.length = 0;
  if (count == 1) return SendCharacter(state, run.chars[0]);
  const std::uint32_t qualifiers = ModifierQualifiers(state);
  const auto n = static_cast<std::uint32_t>(count);
  for (const std::uint32_t flags : {kKeyStateDownFlag | qualifiers, kKeyShiftNoCharacterFlag | qualifiers}) {
    std::fill(run.shifts, run.shifts + count, flags);
    state.callback->SendCharEvents(kNoKey, flags, n, run.shifts, run.chars);
  }
}

}  // namespace

void HandleServerCommands(ServerState& state, InputPanelSwitch& panel, std::uint32_t wParam, std::uint32_t lParam,
                          WaitingCommands& waiting) {
  Command command = Decode(wParam, lParam);
  if (!JoinsRun(state, command)) return HandleServerCommand(state, panel, wParam, lParam);
  // The modifier flags stay as they are: a modifier command ends the run.
  CharacterRun run;
  for (;;) {
    if (run.length == kCharacterRunMax) SendRun(state, run);
    run.chars[run.length++] = static_cast<char16_t>(command.parameter);
    if (!waiting.TakeNext(wParam, lParam)) break;
    command = Decode(wParam, lParam);
    if (!JoinsRun(state, command)) {
      SendRun(state, run);
      return HandleServerCommand(state, panel, wParam, lParam);
    }
  }
  SendRun(state, run);
}

}  // namespace zendra
