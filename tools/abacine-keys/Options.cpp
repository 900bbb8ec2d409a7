// Options of abacine-keys, applied to the engine before any key.
#include "tools/abacine-keys/Options.h"

#include <cstdint>

#include "calc/engine/FormatSettings.h"
#include "platform/CommandLine.h"

namespace abacine_keys {

// Reads the arguments from left to right, writing format and angle options straight into the
// engine state and gathering the data folder and the keys for the caller. TakesValue and IsFlag
// decide whether a name is known and whether the next argument belongs to it; ApplyOption then
// carries it out. A new option therefore has to be entered both in one of those lists and in
// ApplyOption, besides the usage text here.
const cli::Program kProgram{"abacine-keys",
                            "usage: abacine-keys [OPTION]... KEY...\n"
                            "Presses the keys on the calculator engine and prints its state.\n"
                            "Options: --precision N, --currency-precision N, --scientific, --comma, --grouping,\n"
                            "  --angle deg|rad|grad, --data DIR (load and save CodeRecord.cod and memory.mem there),\n"
                            "  --help, --version.\n"
                            "Keys: 0..9 . ( ) + - * / = ans pi dms frac op:N back ldel clear swap cursor:N mem:N\n"
                            "  mcall madd mstore mclear hist:K ifrac1 ifrac2.\n"};

namespace {

// A precision 0..15; false for anything else.
bool ParsePrecision(const std::string& text, int32_t& value) {
  // Two digits at most keep n below 100, so it cannot overflow; "07" gives 7, while "007" is
  // refused.
  if (text.empty() || text.size() > 2) return false;
  int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n > abacine::kMaxPrecision) return false;
  // Written only after all checks, so a refused text leaves the old precision. For "12", n goes 1,
  // then 1 * 10 + 2 = 12.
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
  // The flags are tested before the null check because they come without a value; every branch
  // after that check may dereference it.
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

bool TakesValue(const std::string& name) {
  return name == "--precision" || name == "--currency-precision" || name == "--angle" || name == "--data";
}

bool IsFlag(const std::string& name) {
  return name == "--scientific" || name == "--comma" || name == "--grouping";
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, abacine::EngineState& state, Options& options,
                  std::string& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is the minus key. Options may also follow keys: "7 --comma" equals "--comma 7",
    // since keys are only collected here.
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      options.keys.push_back(arg);
      continue;
    }
    // Later arguments are not looked at, though earlier options have already been applied.
    if (cli::StandardOption(kProgram, arg, options.answer)) return true;
    if (!TakesValue(arg) && !IsFlag(arg)) {
      err += cli::UnknownOption(kProgram, arg);
      return false;
    }
    const std::string* value = nullptr;
    // The next argument is taken whatever it looks like, so "--data --comma" names a folder
    // "--comma". At the end of the line value stays null and ApplyOption refuses the option.
    if (TakesValue(arg) && i + 1 < args.size()) value = &args[++i];
    if (!ApplyOption(arg, value, state, options)) {
      err += "abacine-keys: bad option " + arg + (value ? " " + *value : std::string()) + "\n";
      return false;
    }
  }
  return true;
}

}  // namespace abacine_keys
