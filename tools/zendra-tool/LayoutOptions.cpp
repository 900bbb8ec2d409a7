// Parsing the LAYOUT OPTIONS into a keyboard state and layout settings.
#include "tools/zendra-tool/LayoutOptions.h"

#include <climits>

#include "tools/zendra-tool/Command.h"

namespace zendra_tool {
namespace {

// A valued option: its name, allowed range and where the value goes.
struct ValueOption {
  const char* name;
  std::int32_t min;
  std::int32_t max;
  // In each row of kValueOptions exactly one of setting and state is non-null, so a parsed value
  // lands in one place. The range includes both ends: --symbols takes 0, 1 and 2 and refuses 3.
  std::int32_t zendra::LayoutSettings::*setting;  // or null
  std::int32_t zendra::KeyboardState::*state;     // or null
};

const ValueOption kValueOptions[] = {
    {"--size", 1, 3, &zendra::LayoutSettings::keyboardSize, nullptr},
    {"--sidebar", 1, 2, &zendra::LayoutSettings::sideBarPosition, nullptr},
    {"--numbers", 1, 2, &zendra::LayoutSettings::numbersLayout, nullptr},
    {"--symbols", 0, 2, &zendra::LayoutSettings::symbols, nullptr},
    {"--arrows", 0, 1, &zendra::LayoutSettings::arrows, nullptr},
    {"--shifting", 1, 2, &zendra::LayoutSettings::shifting, nullptr},
    {"--mode", 0, 1, nullptr, &zendra::KeyboardState::mode},
    {"--accent", 0, 4, nullptr, &zendra::KeyboardState::accent},
};

// A flag: its name and the state member it turns on.
struct FlagOption {
  const char* name;
  std::int32_t zendra::KeyboardState::*state;
};

const FlagOption kFlagOptions[] = {
    {"--caps", &zendra::KeyboardState::capsLock},
    {"--shift", &zendra::KeyboardState::shift},
};

// Negative numbers such as -5 have a digit after the minus and so count as operands, which lets a
// point have negative coordinates. A bare "--" is also an operand.
bool IsOption(const std::string& arg) {
  return arg.size() > 2 && arg[0] == '-' && arg[1] == '-';
}

// Applies one option at args[*i] (moving *i past its value); false with a message.
bool ApplyOption(const std::vector<std::string>& args, std::size_t* i, LayoutOptions* options, std::string* error) {
  const std::string& name = args[*i];
  for (const FlagOption& f : kFlagOptions) {
    if (name == f.name) {
      // A flag has no value, so *i stays on the flag itself.
      options->state.*f.state = 1;
      return true;
    }
  }
  for (const ValueOption& o : kValueOptions) {
    if (name != o.name) continue;
    std::int32_t value = 0;
    // The bound test comes first, so an option that ends the command line is refused without
    // reading past args.
    if (*i + 1 >= args.size() || !ParseInt32(args[*i + 1], &value) || value < o.min || value > o.max) {
      *error = name + " takes a number " + std::to_string(o.min) + ".." + std::to_string(o.max);
      return false;
    }
    // Leaves *i on the value; the loop in ParseLayoutOptions then steps past it. With "--size 2 10
    // 20", i goes from 0 to 1 here and the loop continues at 2, the first operand.
    ++*i;
    if (o.setting != nullptr) options->settings.*o.setting = value;
    if (o.state != nullptr) options->state.*o.state = value;
    return true;
  }
  *error = "unknown option " + name;
  return false;
}

}  // namespace

bool ParseInt32(const std::string& text, std::int32_t* value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  // Refuses both an empty text and a lone minus.
  if (i >= text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Stopping inside the loop keeps v from overflowing on long digit strings. One above INT_MAX
    // must pass here, because -2147483648 is built from the magnitude 2147483648; without the
    // minus that magnitude fails the range test below.
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<std::int32_t>(v);
  return true;
}

bool ParseLayoutOptions(const std::vector<std::string>& args, LayoutOptions* options, std::string* error) {
  *options = LayoutOptions{};
  // Set before the loop so that --size can still replace it.
  options->settings.keyboardSize = zendra::kSizeSmall;
  // Options and operands may be mixed in any order, and the last of a repeated option wins.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (IsOption(args[i])) {
      if (!ApplyOption(args, &i, options, error)) return false;
    } else {
      options->operands.push_back(args[i]);
    }
  }
  return true;
}

bool ParsePointOperands(const std::vector<std::string>& operands, std::int32_t* x, std::int32_t* y,
                        std::string* error) {
  if (operands.size() != 2) {
    *error = "expected the two coordinates X Y";
    return false;
  }
  // When only Y is bad, *x has already been written.
  if (!ParseInt32(operands[0], x) || !ParseInt32(operands[1], y)) {
    *error = "coordinates must be whole numbers";
    return false;
  }
  return true;
}

void BuildKeyboard(const LayoutOptions& options, zendra::LayoutsState* layouts) {
  *layouts = zendra::LayoutsState{};
  zendra::SelectLayouts(*layouts, options.state, options.settings, 1);
}

int HitFromCommandLine(const char* command, const std::vector<std::string>& args, zendra::LayoutsState* layouts,
                       zendra::CellHit* hit) {
  LayoutOptions options;
  std::string error;
  std::int32_t x = 0, y = 0;
  // The operands are looked at only after all options parsed, so error holds the message of the
  // first step that failed.
  if (!ParseLayoutOptions(args, &options, &error) || !ParsePointOperands(options.operands, &x, &y, &error)) {
    return UsageError(std::string(command) + ": " + error);
  }
  // Reached only with a good command line; on a bad one *layouts and *hit keep what the caller had
  // in them.
  BuildKeyboard(options, layouts);
  *hit = zendra::HitTest(*layouts, x, y);
  return 0;
}

}  // namespace zendra_tool
