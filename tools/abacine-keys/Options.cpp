// Options of abacine-keys, applied to the engine before any key.
#include "tools/abacine-keys/Options.h"

#include <cstdint>

#include "calc/engine/FormatSettings.h"

namespace abacine_keys {
namespace {

// A precision 0..15; false for anything else.
bool ParsePrecision(const std::string& text, int32_t& value) {
  // Two characters keep n at 99 or less, so it cannot overflow. "05" is accepted as 5, while "005"
  // is refused for its length and "-1" for its sign.
  if (text.empty() || text.size() > 2) return false;
  int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n > abacine::kMaxPrecision) return false;
  // Written only after every check, so a refused value leaves the setting as it was.
  value = n;
  return true;
}

bool ParseAngle(const std::string& text, int32_t& unit) {
  if (text == "deg")
    unit = abacine::kAngleDegrees;
  else if (text == "rad")
    unit = abacine::kAngleRadians;
  else if (text == "grad")
    unit = abacine::kAngleGrads;
  else
    return false;
  return true;
}

// One option with its value (if it takes one); false when it is unknown or malformed.
bool ApplyOption(const std::string& name, const std::string* value, abacine::EngineState& state, Options& options) {
  abacine::FormatSettings& format = state.format;
  // The options without a value are tested first, because value is null for them. The null test
  // that follows guards the dereferences below it and also refuses unknown names, which never get
  // a value.
  if (name == "--scientific")
    format.scientificSetting = 1;
  else if (name == "--comma")
    format.decimalComma = 1;
  else if (name == "--grouping")
    format.groupingSetting = 1;
  else if (value == nullptr)
    return false;
  else if (name == "--precision")
    return ParsePrecision(*value, format.calculationPrecision);
  else if (name == "--currency-precision")
    return ParsePrecision(*value, format.currencyPrecision);
  else if (name == "--angle")
    return ParseAngle(*value, state.angleUnit);
  else if (name == "--data")
    options.dataDirectory = *value;
  else
    return false;
  return true;
}

// Must list the same names as the branches after the null test in ApplyOption; a name missing here
// would be refused there.
bool TakesValue(const std::string& name) {
  return name == "--precision" || name == "--currency-precision" || name == "--angle" || name == "--data";
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, abacine::EngineState& state, Options& options,
                  std::string& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A single "-" is a key, so only two dashes mark an option. Options may stand between keys,
    // yet they all take effect before the first key is pressed.
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      options.keys.push_back(arg);
      continue;
    }
    const std::string* value = nullptr;
    // The next argument is taken whatever it looks like: "--data --comma" names a folder
    // "--comma". As the last argument, the option keeps a null value and is refused.
    if (TakesValue(arg) && i + 1 < args.size()) value = &args[++i];
    if (!ApplyOption(arg, value, state, options)) {
      err += "abacine-keys: bad option " + arg + (value ? " " + *value : std::string()) + "\n";
      return false;
    }
  }
  return true;
}

}  // namespace abacine_keys
