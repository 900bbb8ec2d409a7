// Which stored values make the start-up tool ask the shell for an input method.
#include "keyboard/tools/startup/StartupInputMethod.h"

#include <gtest/gtest.h>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {
namespace {

TEST(StartupInputMethod, OnlyAStoredClassIdentifierIsAskedFor) {
  struct Row {
    bool productKey;
    const char16_t* stored;  // nullptr: no value
    bool asks;
  };
  const Row rows[] = {
      {false, nullptr, false},  // the key would have to be created
      {true, nullptr, false},
      {true, u"", false},
      {true, u"Zendra", false},
      {true, u"{12345678-9ABC-DEF0-0123-456789ABCDEF", false},
      {true, u"{12345678-9abc-def0-0123-456789abcdef}", true},
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    if (r.productKey) store.AddKey(kProductKeyPath);
    if (r.stored) store.SetString(kProductKeyPath, kStartupInputMethodValue, r.stored);
    ClassIdentifier id;
    EXPECT_EQ(StartupInputMethod(store, &id), r.asks) << (r.stored ? "stored" : "none");
    if (r.asks) {
      EXPECT_EQ(FormatClassIdentifier(id), u"{12345678-9ABC-DEF0-0123-456789ABCDEF}");
    }
  }
  MemorySettingsStore numberStore;
  numberStore.SetNumber(kProductKeyPath, kStartupInputMethodValue, 5);
  ClassIdentifier id;
  EXPECT_FALSE(StartupInputMethod(numberStore, &id));
}

}  // namespace
}  // namespace zendra
