// zendra-tool key [LAYOUT OPTIONS] X Y: the pressed rectangle of the key under a point.
#include <cstdio>

#include "keyboard/client/HitTest.h"
#include "keyboard/client/Keys.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/LayoutOptions.h"

namespace zendra_tool {
namespace {

int RunKey(const std::vector<std::string>& args) {
  zendra::LayoutsState layouts;
  zendra::CellHit hit;
  if (const int status = HitFromCommandLine("key", args, &layouts, &hit)) return status;
  if (!hit.found) {
    std::puts("none");
    return 0;
  }
  const zendra::PixelRect r = zendra::KeyRectangle(layouts.panels[hit.panel], hit.cell);
  std::printf("%d %d %d %d\n", static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
              static_cast<int>(r.bottom));
  return 0;
}

const ZendraCommand kKey("key", "key [LAYOUT OPTIONS] X Y", RunKey);

}  // namespace
}  // namespace zendra_tool
