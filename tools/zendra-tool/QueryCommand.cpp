// zendra-tool query: the slides of a file that a filter selects, in store order.
#include <string>
#include <vector>

#include "keyboard/common/SlideStore.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/SlideToolSupport.h"

namespace zendra_tool {
namespace {

int RunQuery(const std::vector<std::string>& args) {
  if (args.size() != 4) return UsageError("query: expected FILE DIRECTION CODE PARAMETER");
  // The numbers are checked before the file is opened, so a bad one gives status 2 whatever the
  // file holds. Direction may use 32 bits, the other two only 16: 70000 passes as a direction but
  // not as a code.
  std::uint32_t direction = 0;
  std::uint16_t code = 0, parameter = 0;
  if (!ParseUint32(args[1], &direction)) return UsageError("query: bad direction " + args[1]);
  if (!ParseUint16(args[2], &code)) return UsageError("query: bad code " + args[2]);
  if (!ParseUint16(args[3], &parameter)) return UsageError("query: bad parameter " + args[3]);
  zendra::SlideStore store;
  if (!LoadSlideFileArg(args[0], store)) return 1;
  // NextSlide is given only the store, so the filter has to be set here before the first call.
  // When nothing matches, the loop prints nothing and the status is still 0.
  zendra::BeginSlideQuery(store, direction, code, parameter);
  for (std::int32_t i = zendra::NextSlide(store); i != zendra::kNoSlide; i = zendra::NextSlide(store)) {
    PrintSlide(*zendra::GetSlide(store, i));
  }
  return 0;
}

const ZendraCommand kQuery("query", "query FILE DIRECTION CODE PARAMETER", RunQuery);

}  // namespace
}  // namespace zendra_tool
