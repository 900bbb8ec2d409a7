// A host callback and panel switch that write every call as one line of text:
// "char key=<k> flags=0x<hex> char=<decimal>", "vkey key=<k> flags=<f>", "sip on"/"sip off".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/server/SynthesisSink.h"

namespace zendra {

class SynthesisLog : public SynthesisSink, public InputPanelSwitch {
 public:
  void SendCharEvents(std::uint32_t key, std::uint32_t keyStateFlags, std::uint32_t count,
                      const std::uint32_t* shiftStates, const char16_t* chars) override;
  void SendVirtualKey(std::uint32_t key, std::uint32_t flags) override;
  void ShowInputPanel(bool on) override;

  std::vector<std::string> lines;
  std::size_t charEventCalls = 0;  // SendCharEvents calls, whatever their character count
};

}  // namespace zendra
