// zendra-tool sizes: the keyboard sizes with the screen width each needs, or the
// largest size a screen of the given width holds (what tools/start-keyboard.sh stores).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "keyboard/common/KeyboardSizes.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Command.h"

namespace zendra_tool {
namespace {

int RunSizes(const std::vector<std::string>& args) {
  if (args.empty()) {
    for (const zendra::KeyboardSizeRow& row : zendra::kKeyboardSizes) {
      std::printf("size=%d min-width=%d\n", static_cast<int>(row.size), static_cast<int>(row.minScreenWidth));
    }
    return 0;
  }
  std::uint16_t width = 0;
  if (args.size() != 1 || !ParseUint16(args[0], &width)) return UsageError("sizes: bad screen width");
  std::printf("%d\n", static_cast<int>(zendra::LargestSizeFor(width)));
  return 0;
}

const ZendraCommand kSizes("sizes", "sizes [SCREEN-WIDTH]", RunSizes);

}  // namespace
}  // namespace zendra_tool
