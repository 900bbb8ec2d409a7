// The client run of zendra-tool's actions and slide commands.
#include "tools/zendra-tool/ClientRun.h"

#include <cstdio>
#include <ctime>

#include "tools/zendra-tool/Output.h"

namespace zendra_tool {
namespace {

// The local date and time, for the date and time actions.
zendra::CivilTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);
  if (t == nullptr) return zendra::CivilTime{1970, 1, 1, 4, 0, 0, 0};
  return zendra::CivilTime{t->tm_year + 1900, t->tm_mon + 1, t->tm_mday, t->tm_wday, t->tm_hour, t->tm_min, t->tm_sec};
}

}  // namespace

ClientRun::ClientRun() {
  log.now = LocalNow();
}

void PrintClientRun(const ClientRun& run) {
  for (const std::u16string& line : run.log.lines) std::printf("%s\n", EscapeText(line).c_str());
  std::printf("%s\n", EscapeText(zendra::StateLine(run.keys)).c_str());
}

bool TakeProduceOption(std::vector<std::string>& args, std::int32_t* produce) {
  if (args.empty() || args[0] != "--produce") return true;
  if (args.size() < 2 || (args[1] != "1" && args[1] != "2")) return false;
  *produce = args[1][0] - '0';
  args.erase(args.begin(), args.begin() + 2);
  return true;
}

}  // namespace zendra_tool
