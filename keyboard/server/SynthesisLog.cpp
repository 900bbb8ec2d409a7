// Text lines for the host calls of key synthesis.
#include "keyboard/server/SynthesisLog.h"

#include <cstdio>

namespace zendra {

void SynthesisLog::SendCharEvents(std::uint32_t key, std::uint32_t keyStateFlags, std::uint32_t count,
                                  const std::uint32_t* shiftStates, const char16_t* chars) {
  // One line per character, with the shift state that goes with it.
  (void)keyStateFlags;
  ++charEventCalls;
  for (std::uint32_t i = 0; i < count; ++i) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "char key=%u flags=0x%x char=%u", static_cast<unsigned>(key),
                  static_cast<unsigned>(shiftStates[i]), static_cast<unsigned>(chars[i]));
    lines.emplace_back(buf);
  }
}

void SynthesisLog::SendVirtualKey(std::uint32_t key, std::uint32_t flags) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "vkey key=%u flags=%u", static_cast<unsigned>(key), static_cast<unsigned>(flags));
  lines.emplace_back(buf);
}

void SynthesisLog::ShowInputPanel(bool on) {
  lines.emplace_back(on ? "sip on" : "sip off");
}

}  // namespace zendra
