// The server's key synthesis state: the registered host callback and the modifier flags
// that mirror the client's toggles.
#pragma once

#include <cstdint>

#include "keyboard/server/SynthesisSink.h"

namespace zendra {

struct ServerState {
  SynthesisSink* callback = nullptr;  // none until the host registers one; not owned
  std::int32_t serverShift = 0;
  std::int32_t serverControl = 0;
  std::int32_t serverAlt = 0;
  std::int32_t serverCapsLock = 0;
};

}  // namespace zendra
