// What the slide commands of zendra-tool share: reading a slide file as the client
// does, with its boxes on standard error, and printing slides.
#pragma once

#include <string>

#include "keyboard/common/MessageSink.h"
#include "keyboard/common/SlideStore.h"

namespace zendra_tool {

// Prints each box as "<caption>: <text>" on standard error.
class StderrMessages : public zendra::MessageSink {
 public:
  void ShowMessage(const std::u16string& caption, const std::u16string& text) override;
};

// Parses the file into the store with a fresh parser; boxes go to standard error. False
// for a file that is no slide file (a missing one reads as empty, as in the client).
bool LoadSlideFileArg(const std::string& path, zendra::SlideStore& store);

// "<direction>\t<code>\t<parameter>\t<text>" and a newline on standard output.
void PrintSlide(const zendra::Slide& slide);

}  // namespace zendra_tool
