// What every command-line tool of the system answers the same way: "--help" prints the
// usage on standard output, "--version" the version, and an unknown option names
// itself and the usage on standard error with exit status 2.
#pragma once

#include <string>

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

struct Program {
  const char* name;   // as it is called, e.g. "abacine-keys"
  const char* usage;  // the usage text, whole lines ending in "\n"
};

// "--help" or "--version": the text for standard output and true; else false.
bool StandardOption(const Program& program, const std::string& arg, std::string& out);

// "<name> <version>\n".
std::string VersionText(const Program& program);

// "<name>: unknown option <option>\n" followed by the usage, for standard error.
std::string UnknownOption(const Program& program, const std::string& option);

}  // namespace cli
