// zendra-tool rewrite: reads a slide file and saves the store as the slides editor does.
#include <cstdio>
#include <string>
#include <vector>

#include "keyboard/common/SlideFile.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/SlideToolSupport.h"

namespace zendra_tool {
namespace {

int RunRewrite(const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError("rewrite: expected FILE OUT");
  zendra::SlideStore store;
  if (!LoadSlideFileArg(args[0], store)) return 1;
  if (!zendra::WriteSlideFile(store, ArgToText(args[1]))) {
    std::fprintf(stderr, "zendra-tool: cannot write %s\n", args[1].c_str());
    return 1;
  }
  return 0;
}

const ZendraCommand kRewrite("rewrite", "rewrite FILE OUT", RunRewrite);

}  // namespace
}  // namespace zendra_tool
