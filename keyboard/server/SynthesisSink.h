// What key synthesis calls on the outside: the input panel host's key callback, and the
// shell's switch that shows or hides the input panel.
#pragma once

#include <cstdint>

namespace zendra {

// The two key operations of the host's callback.
class SynthesisSink {
 public:
  virtual ~SynthesisSink() = default;
  // A key event with count characters; shiftStates[i] is the flag word of chars[i].
  virtual void SendCharEvents(std::uint32_t key, std::uint32_t keyStateFlags, std::uint32_t count,
                              const std::uint32_t* shiftStates, const char16_t* chars) = 0;
  // A bare key press (kKeyEventSilent) or release (kKeyEventSilentKeyUp).
  virtual void SendVirtualKey(std::uint32_t key, std::uint32_t flags) = 0;
};

// Shows (true) or hides (false) the input panel.
class InputPanelSwitch {
 public:
  virtual ~InputPanelSwitch() = default;
  virtual void ShowInputPanel(bool on) = 0;
};

}  // namespace zendra
