// zendra-tool recognize [--distance D] [--step S] [--slide-to-choice 0|1] X0 Y0 X1 Y1:
// the slide a movement makes, if any. D and S are accepted as the options loader would.
#include <cstdio>

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/SlideRecognition.h"
#include "keyboard/common/KeyboardSettings.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/LayoutOptions.h"

namespace zendra_tool {
namespace {

// An unsigned 32-bit option value (any the registry can hold) with the loader's
// acceptance rule for that value name.
bool ParseSetting(const std::string& text, const char16_t* valueName, std::uint32_t* value) {
  std::uint32_t v = 0;
  if (!ParseUint32(text, &v)) return false;
  const zendra::SettingDescriptor* setting = zendra::FindSetting(valueName);
  *value = setting != nullptr ? zendra::AcceptSetting(*setting, v) : v;
  return true;
}

// Applies one option at args[*i]; false with a message.
bool ApplyOption(const std::vector<std::string>& args, std::size_t* i, zendra::PenSettings* s, std::string* error) {
  const std::string& name = args[*i];
  const bool hasValue = *i + 1 < args.size();
  const std::string value = hasValue ? args[*i + 1] : std::string();
  bool ok = hasValue;
  if (name == "--distance") {
    ok = ok && ParseSetting(value, zendra::kOptionSlideDistance, &s->slideDistance);
  } else if (name == "--step") {
    ok = ok && ParseSetting(value, zendra::kOptionSlideStep, &s->slideStep);
  } else if (name == "--slide-to-choice") {
    ok = ok && (value == "0" || value == "1");
    if (ok) s->slideToChoice = value == "1" ? 1 : 0;
  } else {
    *error = "unknown option " + name;
    return false;
  }
  if (!ok) *error = name + " takes a number";
  ++*i;
  return ok;
}

int RunRecognize(const std::vector<std::string>& args) {
  zendra::PenSettings settings;
  std::vector<std::int32_t> coordinates;
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::int32_t v = 0;
    if (args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
      if (!ApplyOption(args, &i, &settings, &error)) return UsageError("recognize: " + error);
    } else if (ParseInt32(args[i], &v)) {
      coordinates.push_back(v);
    } else {
      return UsageError("recognize: coordinates must be whole numbers");
    }
  }
  if (coordinates.size() != 4) return UsageError("recognize: expected X0 Y0 X1 Y1");
  const zendra::SlideGesture g = zendra::RecognizeSlide(zendra::PenPoint{coordinates[0], coordinates[1]},
                                                        zendra::PenPoint{coordinates[2], coordinates[3]}, settings);
  if (!g.found) {
    std::puts("none");
  } else {
    std::printf("direction=%u step=%d\n", static_cast<unsigned>(g.direction), static_cast<int>(g.step));
  }
  return 0;
}

const ZendraCommand kRecognize("recognize", "recognize [--distance D] [--step S] [--slide-to-choice 0|1] X0 Y0 X1 Y1",
                               RunRecognize);

}  // namespace
}  // namespace zendra_tool
