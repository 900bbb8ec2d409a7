// What the keyboard's tool windows share: fonts from a face name and a point size, the
// room above the input panel, the registry as a ToolStore, and the messages to the
// running keyboard client.
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/common/RendezvousBlock.h"
#include "keyboard/tools/shared/ClassIdentifier.h"
#include "keyboard/tools/shared/ToolStore.h"

namespace zendra {

inline constexpr wchar_t kTahomaFace[] = L"Tahoma";

// The screen's vertical pixels per inch, read once per process.
std::int32_t ScreenPixelsPerInch();

// A font of the face and size (height -FontPixelHeight), weight 700 or 400, default
// character set, Swiss family; none when it cannot be made. The caller deletes it.
HFONT MakeFont(const wchar_t* face, std::uint32_t points, bool bold, bool italic);

// The visible desktop that the input panel reports, less the menu bar when there is no
// more room than the menu bar below it.
RECT FitVisibleArea();

// The registry under HKEY_CURRENT_USER.
class RegistryToolStore : public ToolStore {
 public:
  KeyOpenResult OpenOrCreateKey(const std::u16string& keyPath) override { return registry_.OpenOrCreateKey(keyPath); }
  bool ReadNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t* value) override {
    return registry_.ReadNumber(keyPath, name, value);
  }
  bool ReadString(const std::u16string& keyPath, const std::u16string& name, std::u16string* value) override {
    return registry_.ReadString(keyPath, name, value);
  }
  bool WriteNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) override {
    return registry_.WriteNumber(keyPath, name, value);
  }
  bool WriteString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value) override;
  void Flush() override;

 private:
  RegistrySettingsStore registry_;
};

// A class identifier field by field as the platform's CLSID, and back.
CLSID ToClsid(const ClassIdentifier& id);
ClassIdentifier FromClsid(const CLSID& clsid);

// Posts the message of messageWord (both parameters 0) to the client's main window
// when it is live and the number is set. False when nothing was posted.
bool PostToClient(RendezvousWord messageWord);

}  // namespace zendra
