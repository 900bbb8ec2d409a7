// A slide's characters travel to the server as one batch. The client marks each
// character command of a slide in the high half of wParam (the action code stays in
// the low half); the server holds the marked characters and sends them to the host
// in one call when any other command arrives.
#pragma once

#include <cstdint>

namespace zendra {

inline constexpr std::uint32_t kBatchedCharFlag = 0x10000;
inline constexpr std::uint32_t kActionCodeMask = 0xFFFF;

}  // namespace zendra
