// A message sink for tests that keeps every message as "caption: text".
#pragma once

#include <string>
#include <vector>

#include "keyboard/common/MessageSink.h"

namespace zendra {

class RecordedMessages : public MessageSink {
 public:
  void ShowMessage(const std::u16string& caption, const std::u16string& text) override {
    shown.push_back(caption + u": " + text);
  }
  std::vector<std::u16string> shown;
};

}  // namespace zendra
