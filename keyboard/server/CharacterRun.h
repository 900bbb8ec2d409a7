// A run of character commands waiting in the server's queue, sent to the host at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/common/SlideFile.h"
#include "keyboard/server/ServerState.h"

namespace zendra {

// Characters sent in one key event at most: the longest slide text.
inline constexpr std::size_t kCharacterRunMax = kMaxSlideLineLength;

// The commands posted behind the one being handled, taken in the order posted.
class WaitingCommands {
 public:
  virtual ~WaitingCommands() = default;
  // Takes the next waiting command off the queue; false when none waits.
  virtual bool TakeNext(std::uint32_t& wParam, std::uint32_t& lParam) = 0;
};

// HandleServerCommand for a posted command. A character that types as itself takes
// the characters of the same kind waiting right behind it (a slide's, or taps that came
// faster than the server): they go to the host in one key event, a lone one as
// SendCharacter sends it. The first other command taken is handled after them.
void HandleServerCommands(ServerState& state, InputPanelSwitch& panel, std::uint32_t wParam, std::uint32_t lParam,
                          WaitingCommands& waiting);

}  // namespace zendra
