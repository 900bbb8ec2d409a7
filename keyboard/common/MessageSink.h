// Where the core's message boxes go: the window code shows an OK box with the
// set-foreground style (bracketed by the keep-loaded flag); tests and tools record them.
#pragma once

#include <string>

namespace zendra {

// Captions of the library's boxes.
inline const char16_t kDurnwellCaption[] = u"Durnwell";
inline const char16_t kZendraCaption[] = u"Zendra";

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(const std::u16string& caption, const std::u16string& text) = 0;
};

}  // namespace zendra
