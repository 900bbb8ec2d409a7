// abacine-keys: presses keys on the calculator engine and reports its state.
#pragma once

#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace abacine_keys {

using cli::kExitOk;
using cli::kExitUsage;  // unknown key or option

// Runs the arguments (options, then keys); the report goes to `out`, problems to `err`.
// Returns the exit status.
int Run(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace abacine_keys
