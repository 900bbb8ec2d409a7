// Loading and saving the keyboard's options through a settings store.
#include "keyboard/common/KeyboardSettings.h"

#include <gtest/gtest.h>

#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {
namespace {

// Reads an option by its registry name. The result of FindSetting is used unchecked, so the name
// must be in kSettingTable with the exact spelling and case.
std::uint32_t Member(const KeyboardSettings& s, const char16_t* name) {
  return s.*FindSetting(name)->member;
}

// Two members are moved off their defaults first, to show that loading puts a default back where
// the value is missing and does not just leave the member alone. The load also creates the key.
TEST(KeyboardSettings, EmptyStoreGivesDefaultsAndCreatesTheKey) {
  MemorySettingsStore store;
  KeyboardSettings s;
  s.keyboardSize = 1;
  s.slideDistance = 99;
  LoadKeyboardSettings(store, s);
  const KeyboardSettings defaults;
  for (const SettingDescriptor& d : kSettingTable) EXPECT_EQ(s.*d.member, defaults.*d.member) << d.name[0];
  EXPECT_EQ(s.keyboardSize, 3u);
  EXPECT_EQ(s.slideDistance, 30u);
  EXPECT_EQ(s.slideStep, 20u);
  EXPECT_TRUE(store.HasKey(kOptionsKeyPath));
  // The string starts filled to show that a failed read empties it.
  std::u16string font = u"left over";
  EXPECT_FALSE(ReadSlidesFontName(store, &font));
  EXPECT_TRUE(font.empty());
}

// Each row stores one value in a fresh store, so nothing carries over. What happens to a value out
// of range depends on the option: "Keyboard size" 7 falls back to the default 3, but "Slide
// distance" 9 rises to its lower limit 10, not to its default 30. That distance has no upper
// limit, and the font options are taken as stored: bold 7 stays 7.
TEST(KeyboardSettings, AcceptanceRules) {
  struct Row {
    const char16_t* name;
    std::uint32_t stored;
    std::uint32_t loaded;
  };
  const Row rows[] = {
      {u"Keyboard size", 0, 3},
      {u"Keyboard size", 1, 1},
      {u"Keyboard size", 2, 2},
      {u"Keyboard size", 7, 3},
      {u"Keyboard size", 0xFFFFFFFFu, 3},
      {u"Produce key at down or up", 0, 1},
      {u"Produce key at down or up", 2, 2},
      {u"Produce key at down or up", 3, 1},
      {u"Side bar position", 0, 2},
      {u"Side bar position", 1, 1},
      {u"Side bar position", 3, 2},
      {u"Numbers layout", 1, 1},
      {u"Numbers layout", 0, 2},
      {u"Numbers layout", 9, 2},
      {u"Shifting", 2, 2},
      {u"Shifting", 0, 1},
      {u"Shifting", 3, 1},
      {u"Arrows", 0, 0},
      {u"Arrows", 1, 1},
      {u"Arrows", 5, 1},
      {u"Symbols", 2, 2},
      {u"Symbols", 3, 0},
      {u"Symbols", 0x80000000u, 0},
      {u"Use slides for", 1, 1},
      {u"Use slides for", 2, 2},
      {u"Use slides for", 3, 0},
      {u"Slide to choice", 0, 0},
      {u"Slide to choice", 2, 1},
      {u"Slide distance", 9, 10},
      {u"Slide distance", 10, 10},
      {u"Slide distance", 0, 10},
      {u"Slide distance", 500, 500},
      {u"Slide step", 4, 5},
      {u"Slide step", 5, 5},
      {u"Slide step", 0xFFFFFFFFu, 0xFFFFFFFFu},
      {u"Slides font size", 0xFFFFFFFFu, 0xFFFFFFFFu},
      {u"Slides font bold", 7, 7},
      {u"Slides font italic", 1, 1},
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    store.SetNumber(kOptionsKeyPath, r.name, r.stored);
    KeyboardSettings s;
    LoadKeyboardSettings(store, s);
    EXPECT_EQ(Member(s, r.name), r.loaded)
        << std::string(r.name, r.name + std::char_traits<char16_t>::length(r.name)) << " stored " << r.stored;
  }
}

// The font options differ from the others when their value is missing: the member keeps what it
// held, here 12 and 1, where "Keyboard size" would return to its default.
TEST(KeyboardSettings, MissingFontValuesKeepTheMember) {
  MemorySettingsStore store;
  store.SetNumber(kOptionsKeyPath, u"Slides font bold", 1);
  KeyboardSettings s;
  s.slidesFontSize = 12;
  s.slidesFontItalic = 1;
  LoadKeyboardSettings(store, s);
  EXPECT_EQ(s.slidesFontSize, 12u);
  EXPECT_EQ(s.slidesFontItalic, 1u);
  EXPECT_EQ(s.slidesFontBold, 1u);
}

// The result comes from neither the stored 1 nor the earlier 2: when the key cannot be opened,
// every value counts as missing. The size goes to its default 3, and the font size keeps its 8.
TEST(KeyboardSettings, UnopenableKeyKeepsDefaults) {
  MemorySettingsStore store;
  store.SetNumber(kOptionsKeyPath, u"Keyboard size", 1);
  store.failOpen = true;
  KeyboardSettings s;
  s.keyboardSize = 2;
  s.slidesFontSize = 8;
  LoadKeyboardSettings(store, s);
  EXPECT_EQ(s.keyboardSize, 3u);
  EXPECT_EQ(s.slidesFontSize, 8u);
}

// The text "1" is not converted to a number. If it were, the size would load as 1 and not as the
// default 3.
TEST(KeyboardSettings, StringWhereANumberBelongsCountsAsMissing) {
  MemorySettingsStore store;
  store.SetString(kOptionsKeyPath, u"Keyboard size", u"1");
  KeyboardSettings s;
  LoadKeyboardSettings(store, s);
  EXPECT_EQ(s.keyboardSize, 3u);
}

TEST(KeyboardSettings, SetOptionChangesMemoryThenStore) {
  MemorySettingsStore store;
  KeyboardSettings s;
  EXPECT_TRUE(SetOption(store, s, u"Symbols", 2));
  EXPECT_EQ(s.symbols, 2u);
  ASSERT_NE(store.Find(kOptionsKeyPath, u"Symbols"), nullptr);
  EXPECT_EQ(store.Find(kOptionsKeyPath, u"Symbols")->number, 2u);

  // A failed write does not undo the change in memory and does not make SetOption return false.
  // True means that the name is a known option, not that its value was stored.
  store.failWrite = true;
  EXPECT_TRUE(SetOption(store, s, u"Keyboard size", 1));
  EXPECT_EQ(s.keyboardSize, 1u);
  EXPECT_EQ(store.Find(kOptionsKeyPath, u"Keyboard size"), nullptr);

  // SetOption takes only the names in kSettingTable. "Slides font name" holds a string and is read
  // by its own function, and the lower-case "keyboard size" fails because names match by exact
  // case.
  EXPECT_FALSE(SetOption(store, s, u"Slides font name", 1));
  EXPECT_FALSE(SetOption(store, s, u"keyboard size", 1));
  EXPECT_EQ(s.keyboardSize, 1u);
}

// The three readers share one contract, so each row runs the same steps on its own key and value
// name: an absent key, an absent value, a string, a number, and a key that cannot be opened.
TEST(KeyboardSettings, StringValues) {
  using Reader = bool (*)(SettingsStore&, std::u16string*);
  struct Row {
    Reader read;
    const char16_t* key;
    const char16_t* name;
  };
  const Row rows[] = {
      {ReadInstallationDirectory, kProductKeyPath, kInstallationDirectoryValue},
      {ReadSlidesFontName, kOptionsKeyPath, kSlidesFontNameValue},
      {ReadStartupInputMethod, kProductKeyPath, kStartupInputMethodValue},
  };
  for (const Row& r : rows) {
    std::u16string value;
    MemorySettingsStore absent;
    EXPECT_FALSE(r.read(absent, &value));
    EXPECT_TRUE(absent.HasKey(r.key));     // created, and so nothing is read
    EXPECT_FALSE(r.read(absent, &value));  // now it exists but holds no value

    MemorySettingsStore present;
    present.SetString(r.key, r.name, u"\\Program Files\\Zendra");
    EXPECT_TRUE(r.read(present, &value));
    EXPECT_EQ(value, u"\\Program Files\\Zendra");

    // A number under the right name is refused and not turned into text.
    MemorySettingsStore wrongType;
    wrongType.SetNumber(r.key, r.name, 5);
    EXPECT_FALSE(r.read(wrongType, &value));

    // The key and its string are still in the store, so this failure comes from the open alone.
    // The caller is left with an empty string.
    present.failOpen = true;
    EXPECT_FALSE(r.read(present, &value));
    EXPECT_TRUE(value.empty());
  }
}

}  // namespace
}  // namespace zendra
