// Command-line options of abacine-keys.
#pragma once

#include <string>
#include <vector>

#include "calc/engine/EngineState.h"
#include "platform/CommandLine.h"

namespace abacine_keys {

extern const cli::Program kProgram;

struct Options {
  std::string answer;         // what --help or --version prints; the keys are not run
  std::string dataDirectory;  // --data; empty: no files
  std::vector<std::string> keys;
};

// Applies the options to the engine state and collects the keys; stops at --help or
// --version with their text in options.answer. Returns false (with a message in err)
// for an unknown or malformed option.
bool ParseOptions(const std::vector<std::string>& args, abacine::EngineState& state, Options& options,
                  std::string& err);

}  // namespace abacine_keys
