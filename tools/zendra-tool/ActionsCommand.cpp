// zendra-tool actions: every effect of PerformAction for a list of actions.
#include <string>
#include <vector>

#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/ClientRun.h"
#include "tools/zendra-tool/Command.h"

namespace zendra_tool {
namespace {

int RunActions(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  std::int32_t produce = 1;  // accepted for symmetry with slide; taps do not depend on it
  if (!TakeProduceOption(args, &produce)) return UsageError("actions: --produce takes 1 or 2");
  if (args.empty()) return UsageError("actions: expected CODE:PARAMETER...");
  std::vector<zendra::Action> actions;
  for (const std::string& arg : args) {
    zendra::Action a;
    if (!ParseActionArg(arg, &a.code, &a.parameter)) return UsageError("actions: bad action " + arg);
    actions.push_back(a);
  }
  ClientRun run;
  for (zendra::Action a : actions) zendra::PerformAction(run.out, a.code, a.parameter);
  PrintClientRun(run);
  return 0;
}

const ZendraCommand kActions("actions", "actions [--produce 1|2] ACTION...", RunActions);

}  // namespace
}  // namespace zendra_tool
