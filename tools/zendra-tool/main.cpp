// zendra-tool: a command-line window onto the keyboard's core.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

void PrintUsage() {
  std::fputs("usage:\n", stderr);
  for (const Entry& e : Commands()) std::fprintf(stderr, "  zendra-tool %s\n", e.usage);
}

}  // namespace

// Only the pointers are stored, so both strings must live until exit, as literals do.
ZendraCommand::ZendraCommand(const char* name, const char* usage, CommandFunction run) {
  Commands().push_back(Entry{name, usage, run});
}

// Returns the exit status so that a command can fail with `return UsageError(...)`.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "zendra-tool: %s\n", message.c_str());
  return 2;
}

}  // namespace zendra_tool

int main(int argc, char** argv) {
  using namespace zendra_tool;
  if (argc < 2) {
    PrintUsage();
    return 2;
  }
  for (const Entry& e : Commands()) {
    // With argc 2 the range is empty and the command gets no arguments; the first entry with a
    // matching name wins.
    if (std::strcmp(e.name, argv[1]) == 0) return e.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  UsageError(std::string("unknown command ") + argv[1]);
  PrintUsage();
  return 2;
}
