// The commands of zendra-tool. Each command file registers itself with a static
// ZendraCommand object; main() looks the first argument up among them.
#pragma once

#include <string>
#include <vector>

namespace zendra_tool {

// Runs a command on its arguments (those after the command name).
// Returns the exit status: 0 done, 1 failed, 2 bad command line.
using CommandFunction = int (*)(const std::vector<std::string>& args);

struct ZendraCommand {
  ZendraCommand(const char* name, const char* usage, CommandFunction run);
};

// Reports a bad command line on standard error; returns exit status 2.
int UsageError(const std::string& message);

}  // namespace zendra_tool
