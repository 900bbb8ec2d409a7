// Helpers of the slide commands.
#include "tools/zendra-tool/SlideToolSupport.h"

#include <cstdio>

#include "keyboard/common/SlideFile.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Output.h"

namespace zendra_tool {

// Escaping keeps a box whose text has line breaks on one line.
void StderrMessages::ShowMessage(const std::u16string& caption, const std::u16string& text) {
  std::fprintf(stderr, "%s: %s\n", EscapeText(caption).c_str(), EscapeText(text).c_str());
}

bool LoadSlideFileArg(const std::string& path, zendra::SlideStore& store) {
  zendra::SlideParser parser;
  StderrMessages messages;
  // Only kNotSlideFile counts as failure; with any other result the caller goes on with what the
  // store holds, even if messages were shown.
  return zendra::ParseSlideFile(parser, store, ArgToText(path), messages) != zendra::SlideFileRead::kNotSlideFile;
}

void PrintSlide(const zendra::Slide& slide) {
  // Tabs inside the text are escaped, so a line always splits into four fields at its tabs.
  std::printf("%u\t%u\t%u\t%s\n", static_cast<unsigned>(slide.direction), static_cast<unsigned>(slide.code),
              static_cast<unsigned>(slide.parameter), EscapeText(slide.text).c_str());
}

}  // namespace zendra_tool
