// The server's key synthesis state: the registered host callback and the modifier flags
// that mirror the client's toggles.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/common/SlideFile.h"
#include "keyboard/server/SynthesisSink.h"

namespace zendra {

// Characters of a slide held until the host gets them in one call; room for the longest
// slide text.
inline constexpr std::size_t kCharacterBatchMax = kMaxSlideLineLength;

struct CharacterBatch {
  char16_t chars[kCharacterBatchMax] = {};
  std::uint32_t shifts[kCharacterBatchMax] = {};  // the flag word of each character, filled when sent
  std::size_t length = 0;
};

struct ServerState {
  SynthesisSink* callback = nullptr;  // none until the host registers one; not owned
  std::int32_t serverShift = 0;
  std::int32_t serverControl = 0;
  std::int32_t serverAlt = 0;
  std::int32_t serverCapsLock = 0;
  CharacterBatch batch;  // held under the modifier flags above, which only change after a flush
};

}  // namespace zendra
