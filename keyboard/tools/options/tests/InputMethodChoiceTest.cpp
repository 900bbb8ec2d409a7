// The default input method: the stored class identifier matched against the installed
// input methods, and the one stored for a chosen name.
#include "keyboard/tools/options/InputMethodChoice.h"

#include <gtest/gtest.h>

#include "keyboard/common/MemorySettingsStore.h"

#include "keyboard/common/KeyboardSettings.h"

namespace zendra {
namespace {

// Checks both directions of the default input method over an in-memory store: a chosen name is
// stored as a class identifier, and a stored identifier is turned back into a name. Id makes
// distinct identifiers from small numbers, kInstalled holds the candidates, and Stored reads the
// raw text back. Each case starts with a fresh store, so no order of tests matters.
ClassIdentifier Id(std::uint32_t n) {
  ClassIdentifier id;
  id.data1 = n;
  id.data4[7] = static_cast<std::uint8_t>(n);
  return id;
}

// "Zendra" appears twice with different identifiers and once more in lower case, which lets the
// tests tell a first match from a later one and an exact match from a loose one.
const std::vector<InputMethodEntry> kInstalled = {
    {u"Keyboard", Id(1)}, {u"Zendra", Id(2)}, {u"Letters", Id(3)}, {u"Zendra", Id(4)}, {u"zendra", Id(5)}};

// A missing value and a numeric one both read as "(none)".
std::u16string Stored(MemorySettingsStore& store) {
  const MemorySettingsStore::Value* v = store.Find(kProductKeyPath, kStartupInputMethodValue);
  return v && !v->isNumber ? v->text : u"(none)";
}

TEST(InputMethodChoice, ChoosingANameStoresTheFirstSuchClassIdentifier) {
  MemorySettingsStore store;
  ASSERT_TRUE(ChooseStartupInputMethod(store, kInstalled, u"Zendra"));
  EXPECT_EQ(Stored(store), FormatClassIdentifier(Id(2)));
  // The choice is flushed at once, without waiting for the sheet to close.
  EXPECT_EQ(store.flushes, 1);
  ASSERT_TRUE(ChooseStartupInputMethod(store, kInstalled, u"zendra"));  // names are case-sensitive
  EXPECT_EQ(Stored(store), FormatClassIdentifier(Id(5)));
  EXPECT_FALSE(ChooseStartupInputMethod(store, kInstalled, u"ZENDRA"));
  EXPECT_FALSE(ChooseStartupInputMethod(store, {}, u"Zendra"));
  // The two refused choices left the earlier identifier in place.
  EXPECT_EQ(Stored(store), FormatClassIdentifier(Id(5)));
}

TEST(InputMethodChoice, OpeningShowsTheStoredInputMethodsName) {
  struct Row {
    const char16_t* stored;  // nullptr: no value
    const char16_t* shown;
  };
  const std::u16string letters = FormatClassIdentifier(Id(3));
  const std::u16string second = FormatClassIdentifier(Id(4));
  const std::u16string missing = FormatClassIdentifier(Id(9));
  const Row rows[] = {
      {nullptr, u""},
      {letters.c_str(), u"Letters"},
      {second.c_str(), u"Zendra"},  // the second "Zendra" by its own identifier
      {missing.c_str(), u""},       // matches nothing installed
      {u"Zendra", u""},             // not a class identifier
      {u"", u""},
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    // The key exists in every row, so the null row tests a missing value, not a missing key.
    store.AddKey(kProductKeyPath);
    if (r.stored) store.SetString(kProductKeyPath, kStartupInputMethodValue, r.stored);
    EXPECT_EQ(StartupInputMethodText(store, kInstalled), r.shown) << (r.stored ? "stored" : "none");
  }
}

TEST(InputMethodChoice, ChoosingWritesThroughAFailingStoreAsFalse) {
  MemorySettingsStore store;
  store.failWrite = true;
  EXPECT_FALSE(ChooseStartupInputMethod(store, kInstalled, u"Letters"));
  // The refused write leaves no value behind.
  EXPECT_EQ(Stored(store), u"(none)");
}

}  // namespace
}  // namespace zendra
