// The options in the registry under Wine: round trip, and values out of range or of
// the wrong type.
#include <windows.h>

#include <gtest/gtest.h>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/RegistrySettingsStore_win.h"

namespace zendra {
namespace {

// The options key is a subkey of this one, so deleting the tree under the product key removes
// both.
constexpr wchar_t kProductKey[] = L"Software\\Durnwell Solutions\\Zendra";
constexpr wchar_t kOptionsKey[] = L"Software\\Durnwell Solutions\\Zendra\\Options";

// Starts and ends every test without the product key.
struct RegistryFixture : ::testing::Test {
  // This works on the real current-user hive of the account that runs the tests. The result is
  // ignored, because the key may well be missing and that is the state wanted here.
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey); }

  // Writes a raw value without going through the store, so a test can choose a type and size of
  // its own. The size is in bytes and is taken as given, even where it cuts a string short. ASSERT
  // needs a function that returns void, and a failed one leaves only this helper, not the test
  // that called it.
  static void Put(const wchar_t* key, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(k, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(k);
  }
  static void PutNumber(const wchar_t* name, DWORD value) { Put(kOptionsKey, name, REG_DWORD, &value, sizeof(value)); }

  RegistrySettingsStore store;
};

TEST_F(RegistryFixture, EmptyRegistryGivesDefaultsAndCreatesTheOptionsKey) {
  KeyboardSettings s;
  // Assigned before the load, so the comparison below also covers a field that a missing value
  // must set back to its default.
  s.keyboardSize = 1;
  LoadKeyboardSettings(store, s);
  const KeyboardSettings defaults;
  for (const SettingDescriptor& d : kSettingTable) EXPECT_EQ(s.*d.member, defaults.*d.member);
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kOptionsKey, 0, KEY_READ, &k), ERROR_SUCCESS);
  if (k) RegCloseKey(k);
  // Starts non-empty to show that a failed read clears the output instead of leaving the old text.
  std::u16string text = u"left over";
  EXPECT_FALSE(ReadSlidesFontName(store, &text));
  EXPECT_TRUE(text.empty());
}

TEST_F(RegistryFixture, SetOptionWritesDwordsThatLoadBack) {
  KeyboardSettings written;
  // The names must be in the setting table, since FindSetting's result is dereferenced below
  // without a check. 4294967295 is the largest DWORD and has to come back without being cut or
  // turned negative.
  const std::pair<const char16_t*, std::uint32_t> values[] = {
      {u"Keyboard size", 1},     {u"Produce key at down or up", 2}, {u"Arrows", 0},
      {u"Symbols", 2},           {u"Slide distance", 4294967295u},  {u"Slide step", 5},
      {u"Slides font size", 12}, {u"Slides font bold", 1}};
  for (const auto& v : values) ASSERT_TRUE(SetOption(store, written, v.first, v.second));
  // A second object, so the values compared can only have come through the registry and not from
  // what SetOption did to the first.
  KeyboardSettings loaded;
  LoadKeyboardSettings(store, loaded);
  for (const auto& v : values) EXPECT_EQ(loaded.*FindSetting(v.first)->member, v.second);
  // The size goes in as the capacity of the buffer and comes out as the bytes stored. RRF_RT_ANY
  // lets any type through, so the type check sees what was really written.
  DWORD type = 0, data = 0, size = sizeof(data);
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kOptionsKey, L"Slide step", RRF_RT_ANY, &type, &data, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(size, 4u);
}

TEST_F(RegistryFixture, OutOfRangeValuesAreClampedAndOtherTypesKeepTheDefault) {
  // Limits at both ends: 7 comes down to 3, 5 comes down to 1 and 9 goes up to 10, while the
  // largest DWORD is a valid slide step and stays.
  PutNumber(L"Keyboard size", 7);
  PutNumber(L"Arrows", 5);
  PutNumber(L"Slide distance", 9);
  PutNumber(L"Slide step", 4294967295u);
  Put(kOptionsKey, L"Symbols", REG_SZ, L"2", 4);  // text, not a number
  const unsigned long long wide = 1;
  // Eight bytes holding 1. The expected default is 2, so a reader that took the low four bytes
  // would be noticed.
  Put(kOptionsKey, L"Side bar position", REG_QWORD, &wide, sizeof(wide));
  const unsigned char shortValue[2] = {1, 0};
  Put(kOptionsKey, L"Numbers layout", REG_BINARY, shortValue, sizeof(shortValue));
  const DWORD one = 1;
  Put(kOptionsKey, L"Shifting", REG_BINARY, &one, sizeof(one));  // four bytes, still not a DWORD
  KeyboardSettings s;
  LoadKeyboardSettings(store, s);
  EXPECT_EQ(s.keyboardSize, 3u);
  EXPECT_EQ(s.arrows, 1u);
  EXPECT_EQ(s.slideDistance, 10u);
  EXPECT_EQ(s.slideStep, 4294967295u);
  EXPECT_EQ(s.symbols, 0u);
  EXPECT_EQ(s.sideBarPosition, 2u);
  EXPECT_EQ(s.numbersLayout, 2u);
  EXPECT_EQ(s.shifting, 1u);
}

TEST_F(RegistryFixture, StringValues) {
  std::u16string text;
  EXPECT_FALSE(ReadInstallationDirectory(store, &text));  // no product key: created, none
  EXPECT_FALSE(ReadInstallationDirectory(store, &text));  // key without the value

  const wchar_t folder[] = L"C:\\Program Files\\Zendra";
  // The size counts the terminator, which must not turn up in the text read back.
  Put(kProductKey, L"Installation directory", REG_SZ, folder, sizeof(folder));
  EXPECT_TRUE(ReadInstallationDirectory(store, &text));
  EXPECT_EQ(text, u"C:\\Program Files\\Zendra");

  // Stored without its terminator, and with an odd byte count.
  Put(kOptionsKey, L"Slides font name", REG_SZ, L"Tahoma", 12);
  EXPECT_TRUE(ReadSlidesFontName(store, &text));
  EXPECT_EQ(text, u"Tahoma");
  // Eleven bytes are five whole characters and half of the sixth. Only the first five are
  // compared, so the test leaves open what becomes of the odd byte.
  Put(kOptionsKey, L"Slides font name", REG_SZ, L"Tahoma", 11);
  EXPECT_TRUE(ReadSlidesFontName(store, &text));
  EXPECT_EQ(text.substr(0, 5), u"Tahom");

  // The text still holds the font name from the read before, so finding it empty proves that a
  // value of the wrong type clears it.
  const DWORD number = 5;
  Put(kProductKey, L"Startup Input Method", REG_DWORD, &number, sizeof(number));
  EXPECT_FALSE(ReadStartupInputMethod(store, &text));
  EXPECT_TRUE(text.empty());
}

TEST_F(RegistryFixture, WriteStringStoresTheTextWithItsTerminatorAndReadsBack) {
  struct Row {
    const char16_t* key;
    const char16_t* name;
    std::u16string text;
  };
  // The order matters: the empty font name must come after "Courier New", because the read after
  // the loop expects the last one written.
  const Row rows[] = {
      {kProductKeyPath, kStartupInputMethodValue, u"{12345678-9ABC-DEF0-0123-456789ABCDEF}"},  // key created
      {kOptionsKeyPath, kSlidesFontNameValue, u"Courier New"},
      {kOptionsKeyPath, kSlidesFontNameValue, u""},  // replaces the value before it
      {kOptionsKeyPath, u"Text", u"\u00e9t\u00e9 \u4e2d"},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(store.WriteString(r.key, r.name, r.text));
    std::u16string back = u"left over";
    EXPECT_TRUE(store.ReadString(r.key, r.name, &back));
    EXPECT_EQ(back, r.text);
    // The Win32 calls take wchar_t, a type distinct from char16_t though equally wide on Windows,
    // so the names are copied unit by unit.
    const std::wstring key(r.key, r.key + std::char_traits<char16_t>::length(r.key));
    const std::wstring name(r.name, r.name + std::char_traits<char16_t>::length(r.name));
    DWORD type = 0, size = 0;
    // Without a buffer the call reports just type and size. RRF_NOEXPAND keeps an expandable
    // string from being expanded, so the type seen is the stored one.
    ASSERT_EQ(
        RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size),
        ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // "Courier New" has 11 characters and takes 24 bytes; the empty text still takes 2.
    EXPECT_EQ(size, (r.text.size() + 1) * sizeof(wchar_t));
  }
  store.Flush();
  std::u16string back;
  // An empty value that exists reads as success, unlike a missing one, which gives false.
  EXPECT_TRUE(ReadSlidesFontName(store, &back));
  EXPECT_EQ(back, u"");
}

TEST_F(RegistryFixture, WriteStringRefusesTextLongerThanAReadTakes) {
  ASSERT_TRUE(store.WriteString(kOptionsKeyPath, kSlidesFontNameValue, u"Tahoma"));
  EXPECT_TRUE(store.WriteString(kOptionsKeyPath, u"Longest", std::u16string(32766, u'x')));
  // Aimed at the value that already holds "Tahoma", so the last read shows that a refused write
  // leaves the old text in place. The limit is 32766 characters, or 32767 with the terminator.
  EXPECT_FALSE(store.WriteString(kOptionsKeyPath, kSlidesFontNameValue, std::u16string(32767, u'x')));
  std::u16string back;
  EXPECT_TRUE(store.ReadString(kOptionsKeyPath, u"Longest", &back));
  EXPECT_EQ(back.size(), 32766u);
  EXPECT_TRUE(ReadSlidesFontName(store, &back));
  EXPECT_EQ(back, u"Tahoma");
}

}  // namespace
}  // namespace zendra
