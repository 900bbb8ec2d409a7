// zendra-tool slide: a slide text performed from a cell, with the cell's pen-down output
// first when it is produced there.
#include <string>
#include <vector>

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/SlideOutput.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/ClientRun.h"
#include "tools/zendra-tool/Command.h"

namespace zendra_tool {
namespace {

int RunSlide(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  zendra::PenSettings pen;
  if (!TakeProduceOption(args, &pen.produceKey)) return UsageError("slide: --produce takes 1 or 2");
  if (args.size() != 2) return UsageError("slide: expected CODE:PARAMETER TEXT");
  zendra::Action cell;
  if (!ParseActionArg(args[0], &cell.code, &cell.parameter)) return UsageError("slide: bad action " + args[0]);
  ClientRun run;
  const std::int32_t atDown = zendra::ProducedAtDown(cell.code, pen);
  if (atDown == 1) zendra::PerformAction(run.out, cell.code, cell.parameter);
  zendra::PerformSlide(run.out, cell.code, atDown, ArgToText(args[1]));
  PrintClientRun(run);
  return 0;
}

const ZendraCommand kSlide("slide", "slide [--produce 1|2] CODE:PARAMETER TEXT", RunSlide);

}  // namespace
}  // namespace zendra_tool
