// Packing of actions into one 32-bit word.
#include "keyboard/common/ActionCode.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

// The low 16 bits hold the code and the high 16 the parameter: code 7 with parameter 0x61 gives
// 0x00610007. The all-ones row fills both halves to their limit.
TEST(ActionCode, PacksCodeLowParameterHigh) {
  struct Row {
    Action action;
    std::uint32_t word;
  };
  const Row rows[] = {
      {{kActionChar, 0x61}, 0x00610007u},
      {{kActionFunctionKey, 24}, 0x00180011u},
      {{kActionSpace, 0}, 44u},
      {{0xFFFF, 0xFFFF}, 0xFFFFFFFFu},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(PackAction(r.action), r.word);
    EXPECT_EQ(UnpackAction(r.word), r.action);
  }
}

}  // namespace
}  // namespace zendra
