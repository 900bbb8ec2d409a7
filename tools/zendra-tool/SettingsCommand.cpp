// zendra-tool settings: the options as they load from a store holding the given values.
#include <cstdio>
#include <string>
#include <vector>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"
#include "tools/zendra-tool/ArgParse.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/Output.h"

namespace zendra_tool {
namespace {

// Puts one NAME=VALUE into the options key; false for an unknown name or a bad number.
bool StoreArgument(const std::string& arg, zendra::MemorySettingsStore& store) {
  // Splits at the first '=', so a value may contain more of them: "A=B=C" is name A with value
  // "B=C".
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos) return false;
  const std::u16string name = ArgToText(arg.substr(0, eq));
  const std::string value = arg.substr(eq + 1);
  // The font name is stored as a string, so it is handled before the number check, which would
  // refuse most font names.
  if (name == zendra::kSlidesFontNameValue) {
    store.SetString(zendra::kOptionsKeyPath, name, ArgToText(value));
    return true;
  }
  std::uint32_t number = 0;
  if (zendra::FindSetting(name) == nullptr || !ParseUint32(value, &number)) return false;
  store.SetNumber(zendra::kOptionsKeyPath, name, number);
  return true;
}

int RunSettings(const std::vector<std::string>& args) {
  zendra::MemorySettingsStore store;
  for (const std::string& arg : args) {
    // The first bad argument ends the command before anything is printed.
    if (!StoreArgument(arg, store)) return UsageError("settings: bad value " + arg);
  }
  zendra::KeyboardSettings settings;
  zendra::LoadKeyboardSettings(store, settings);
  std::u16string fontName;
  zendra::ReadSlidesFontName(store, &fontName);
  // Prints a line for each row of the table, in table order, whether or not the command line gave
  // that name a value.
  for (const zendra::SettingDescriptor& s : zendra::kSettingTable) {
    std::printf("%s=%u\n", EscapeText(s.name).c_str(), static_cast<unsigned>(settings.*s.member));
    // The font name is read apart from the KeyboardSettings members, so its line is slotted in
    // after the slideStep row.
    if (s.member == &zendra::KeyboardSettings::slideStep) {
      std::printf("%s=%s\n", EscapeText(zendra::kSlidesFontNameValue).c_str(), EscapeText(fontName).c_str());
    }
  }
  return 0;
}

const ZendraCommand kSettings("settings", "settings [NAME=VALUE]...", RunSettings);

}  // namespace
}  // namespace zendra_tool
