// Command-line options of abacine-keys.
#pragma once

#include <string>
#include <vector>

#include "calc/engine/EngineState.h"

namespace abacine_keys {

struct Options {
  std::string dataDirectory;  // --data; empty: no files
  std::vector<std::string> keys;
};

// Applies the options to the engine state and collects the keys. Returns false
// (with a message in err) for an unknown or malformed option.
bool ParseOptions(const std::vector<std::string>& args, abacine::EngineState& state, Options& options,
                  std::string& err);

}  // namespace abacine_keys
