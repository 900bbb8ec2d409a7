// zendra-tool: a command-line window onto the keyboard's core.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "tools/zendra-tool/Command.h"

namespace zendra_tool {
namespace {

struct Entry {
  const char* name;
  const char* usage;
  CommandFunction run;
};

// The list is built on first call, so command objects constructed before main, in whatever order
// their files initialize, can already add to it.
std::vector<Entry>& Commands() {
  static std::vector<Entry> commands;
  return commands;
}

std::string UsageText() {
  std::string text = "usage:\n";
  for (const Entry& e : Commands()) text += std::string("  zendra-tool ") + e.usage + "\n";
  return text + "  zendra-tool --help | --version\n";
}

void PrintUsage() {
  std::fputs(UsageText().c_str(), stderr);
}

}  // namespace

// Only the pointers are stored, so both strings must live until exit, as literals do.
ZendraCommand::ZendraCommand(const char* name, const char* usage, CommandFunction run) {
  Commands().push_back(Entry{name, usage, run});
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "zendra-tool: %s\n", message.c_str());
  PrintUsage();
  return cli::kExitUsage;
}

}  // namespace zendra_tool

int main(int argc, char** argv) {
  using namespace zendra_tool;
  if (argc < 2) {
    PrintUsage();
    return cli::kExitUsage;
  }
  const std::string usage = UsageText();
  const cli::Program program{"zendra-tool", usage.c_str()};
  std::string answer;
  if (cli::StandardOption(program, argv[1], answer)) {
    std::fputs(answer.c_str(), stdout);
    return cli::kExitOk;
  }
  if (std::strncmp(argv[1], "--", 2) == 0) {
    std::fputs(cli::UnknownOption(program, argv[1]).c_str(), stderr);
    return cli::kExitUsage;
  }
  for (const Entry& e : Commands()) {
    if (std::strcmp(e.name, argv[1]) == 0) return e.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  return UsageError(std::string("unknown command ") + argv[1]);
}
