// Test set-up for the engine: a reset state that records message boxes, and
// a short way to press a sequence of keys.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/EngineState.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/LineEditing.h"

namespace abacine::testing {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine(state);
    state.callbacks.context = this;
    state.callbacks.messageBox = [](void* context, const char16_t* text, const char16_t* caption) {
      auto* self = static_cast<EngineFixture*>(context);
      self->boxes.emplace_back(text);
      self->captions.emplace_back(caption);
    };
  }

  // Presses space-separated keys of the engine's key table (EngineKeys.h).
  void Press(const std::string& keys) {
    std::istringstream in(keys);
    for (std::string key; in >> key;) EXPECT_TRUE(PressKey(state, key)) << "unknown key " << key;
  }

  std::u16string_view Line() const { return BufferText(state.line.expressionLine); }
  std::u16string_view Result() const { return BufferText(state.resultText); }
  std::u16string_view Brackets() const { return BufferText(state.line.bracketIndicator); }

  EngineState state{};
  std::vector<std::u16string> boxes;
  std::vector<std::u16string> captions;
};

}  // namespace abacine::testing
