// The library's error boxes and the process-wide keep-loaded flag that brackets them.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/common/MessageSink.h"

namespace zendra {

// An OK box with the set-foreground style and no owner; the keep-loaded flag is 0
// while it is open.
void ShowErrorBox(const char16_t* text, const char16_t* caption);

// 1, except while one of the library's boxes (or the keyboard menu) is open.
std::int32_t KeepLoadedFlag();
void SetKeepLoadedFlag(std::int32_t value);

// A MessageSink that shows ShowErrorBox boxes.
class ErrorBoxSink : public MessageSink {
 public:
  void ShowMessage(const std::u16string& caption, const std::u16string& text) override;
};

}  // namespace zendra
