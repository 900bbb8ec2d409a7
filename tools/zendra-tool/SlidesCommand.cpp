// zendra-tool slides: the slide store as the client loads it from a file.
#include <string>
#include <vector>

#include "keyboard/common/SlideStore.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/SlideToolSupport.h"

namespace zendra_tool {
namespace {

int RunSlides(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("slides: expected FILE");
  zendra::SlideStore store;
  if (!LoadSlideFileArg(args[0], store)) return 1;
  for (std::int32_t i = store.first; i != zendra::kNoSlide; i = store.slides[i].next) PrintSlide(store.slides[i]);
  return 0;
}

const ZendraCommand kSlides("slides", "slides FILE", RunSlides);

}  // namespace
}  // namespace zendra_tool
