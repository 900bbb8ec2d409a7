// Feeds any bytes to the client's key output as the shared block (the first 48 bytes, as
// another process may have written them) followed by actions (code and parameter bytes).
// Checks that every message posted through the block is a private message to a window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "keyboard/client/ClientEffectLog.h"
#include "keyboard/client/KeyOutput.h"
#include "keyboard/common/ActionCode.h"
#include "keyboard/common/RendezvousBlock.h"

namespace {

using namespace zendra;

class CheckedPosts : public ClientEffectLog {
 public:
  void Post(PostTarget target, std::uint32_t window, std::uint32_t message, std::uint32_t wParam,
            std::uint32_t lParam) override {
    if (window == 0 || message < kFirstPrivateMessage || message > kLastPrivateMessage) std::abort();
    ClientEffectLog::Post(target, window, message, wParam, lParam);
    if (lines.size() > kMaxLines) lines.clear();
  }

 private:
  static constexpr std::size_t kMaxLines = 1000;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kRendezvousBlockSize) return 0;
  alignas(4) unsigned char block[kRendezvousBlockSize];
  for (std::size_t i = 0; i < kRendezvousBlockSize; ++i) block[i] = data[i];
  CheckedPosts effects;
  for (std::size_t w = 0; w < kRendezvousBlockSize / 4; ++w) {
    effects.block[w] = ReadRendezvousWord(block, static_cast<RendezvousWord>(w * 4));
  }
  KeyboardState keys;
  KeyOutputState state;
  KeyOutput out{keys, state, effects};
  for (std::size_t i = kRendezvousBlockSize; i + 1 < size; i += 2) {
    const auto code = static_cast<std::uint16_t>(data[i] % (kActionCodeLast + 1));
    PerformAction(out, code, data[i + 1]);
    if (effects.lines.size() > 1000) effects.lines.clear();
  }
  return 0;
}
