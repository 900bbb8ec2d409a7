// zendra-tool hit [LAYOUT OPTIONS] X Y: the cell under a point and its action.
#include <cstdio>

#include "keyboard/client/HitTest.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/LayoutOptions.h"
#include "tools/zendra-tool/Output.h"

namespace zendra_tool {
namespace {

int RunHit(const std::vector<std::string>& args) {
  zendra::LayoutsState layouts;
  zendra::CellHit hit;
  if (const int status = HitFromCommandLine("hit", args, &layouts, &hit)) return status;
  if (!hit.found) {
    std::puts("none");
    return 0;
  }
  const zendra::Panel& panel = layouts.panels[hit.panel];
  std::printf("%s cell=%d code=%u param=%u\n", EscapeText(panel.layoutName).c_str(), static_cast<int>(hit.cell),
              static_cast<unsigned>(hit.action.code), static_cast<unsigned>(hit.action.parameter));
  return 0;
}

const ZendraCommand kHit("hit", "hit [LAYOUT OPTIONS] X Y", RunHit);

}  // namespace
}  // namespace zendra_tool
