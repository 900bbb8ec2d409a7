// Feeds any bytes to the options reader as the registry's key-value table: records of a
// value name (one of the options, the product key's strings, or a name from the bytes), a
// kind and a number or a string. Checks that every option lands in its range and that the
// fonts and paths made from them stay in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keyboard/common/KeyboardFonts.h"
#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/common/SlideFile.h"

namespace {

using namespace zendra;

constexpr std::int32_t kScreenHeights[] = {240, 320, 640};
constexpr std::int32_t kPixelsPerInch[] = {96, 192};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Number() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return v;
  }
  std::u16string Text() {
    std::u16string text(Byte(), u'\0');
    for (char16_t& c : text) c = static_cast<char16_t>(Byte() | (Byte() << 8));
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Fills the store from the records of the bytes.
void FillStore(Bytes& bytes, MemorySettingsStore& store) {
  store.AddKey(kOptionsKeyPath);
  store.AddKey(kProductKeyPath);
  while (!bytes.Empty()) {
    const std::uint8_t which = bytes.Byte();
    const bool isNumber = (which & 0x80) == 0;
    const std::size_t index = which & 0x7F;
    std::u16string name;
    const char16_t* key = kOptionsKeyPath;
    if (index < kSettingCount) {
      name = kSettingTable[index].name;
    } else if (index == kSettingCount) {
      name = kSlidesFontNameValue;
    } else if (index == kSettingCount + 1) {
      name = kInstallationDirectoryValue;
      key = kProductKeyPath;
    } else {
      name = bytes.Text();
    }
    if (isNumber) {
      store.SetNumber(key, name, bytes.Number());
    } else {
      store.SetString(key, name, bytes.Text());
    }
  }
}

void CheckSettings(const KeyboardSettings& settings) {
  for (const SettingDescriptor& s : kSettingTable) {
    const std::uint32_t v = settings.*s.member;
    if ((s.rule == Rule::Range && (v < s.low || v > s.high)) || (s.rule == Rule::ClampAbove && v > s.high) ||
        (s.rule == Rule::AtLeast && v < s.low)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  MemorySettingsStore store;
  FillStore(bytes, store);
  KeyboardSettings settings;
  LoadKeyboardSettings(store, settings);
  CheckSettings(settings);
  const FontRequest font = SlidesFontRequest(store, settings);
  for (std::int32_t screen : kScreenHeights) {
    for (std::int32_t ppi : kPixelsPerInch) {
      const std::int32_t height = FittedFontPixelHeight(font.points, ppi, screen);
      if (height < 0 || height > screen || (font.points != 0 && height < 1)) std::abort();
    }
  }
  std::u16string directory;
  if (ReadInstallationDirectory(store, &directory) && SlideFileName(settings.useSlidesFor) == nullptr) std::abort();
  return 0;
}
