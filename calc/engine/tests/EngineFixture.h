// Test set-up for the engine: a reset state that records message boxes, and
// a short way to press a sequence of keys.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

  // Presses space-separated keys: digits, ".", "(", ")", "+ - * /", "=", "pi",
  // "ans", "dms", "frac", "back", "op:N" and "cursor:N".
  void Press(const std::string& keys) {
    std::istringstream in(keys);
    for (std::string key; in >> key;) PressOne(key);
  }

  std::u16string_view Line() const { return BufferText(state.line.expressionLine); }
  std::u16string_view Result() const { return BufferText(state.resultText); }
  std::u16string_view Brackets() const { return BufferText(state.line.bracketIndicator); }

  EngineState state{};
  std::vector<std::u16string> boxes;
  std::vector<std::u16string> captions;

 private:
  void PressOne(const std::string& key) {
    constexpr std::string_view kOperators = "+-*/";  // codes 1..4
    if (key.size() == 1 && kOperators.find(key[0]) != std::string_view::npos) {
      InsertOperator(state, static_cast<int32_t>(kOperators.find(key[0]) + 1));
    } else if (key == "=") {
      Evaluate(state);
    } else if (key == "pi") {
      InsertPi(state);
    } else if (key == "ans") {
      RecallAnswer(state);
    } else if (key == "dms") {
      InsertDegreeMarks(state);
    } else if (key == "frac") {
      InsertFractionTemplate(state);
    } else if (key == "back") {
      Backspace(state);
    } else if (key.rfind("op:", 0) == 0) {
      InsertOperator(state, std::stoi(key.substr(3)));
    } else if (key.rfind("cursor:", 0) == 0) {
      state.line.cursorFromEnd = std::stoi(key.substr(7));
    } else {
      InsertKeyText(state, std::u16string(key.begin(), key.end()));
    }
  }
};

}  // namespace abacine::testing
