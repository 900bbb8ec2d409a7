// The keyboard state of the client process: which grid is shown, the pending
// accent and the modifiers. All zero at start and whenever the pen-input window is
// created or destroyed.
#pragma once

#include <cstdint>

namespace zendra {

enum AccentMode : std::int32_t {
  kAccentNone = 0,
  kAccentAcute = 1,
  kAccentCircumflex = 2,
  kAccentGrave = 3,
  kAccentUmlaut = 4,
};

struct KeyboardState {
  std::int32_t mode = 0;      // 0 letters grid shown, 1 numbers grid shown
  std::int32_t accent = 0;    // an AccentMode
  std::int32_t capsLock = 0;  // 0 off, 1 on
  std::int32_t shift = 0;
  std::int32_t control = 0;
  std::int32_t alt = 0;
};

}  // namespace zendra
