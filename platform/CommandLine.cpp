#include "platform/CommandLine.h"

namespace cli {

std::string VersionText(const Program& program) {
  return std::string(program.name) + " " + HH_VERSION + "\n";
}

bool StandardOption(const Program& program, const std::string& arg, std::string& out) {
  if (arg == "--help") {
    out += program.usage;
    return true;
  }
  if (arg == "--version") {
    out += VersionText(program);
    return true;
  }
  return false;
}

std::string UnknownOption(const Program& program, const std::string& option) {
  return std::string(program.name) + ": unknown option " + option + "\n" + program.usage;
}

}  // namespace cli
