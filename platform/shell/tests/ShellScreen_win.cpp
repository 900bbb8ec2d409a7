// The menu bar strip follows the stored "MenuBarHeight" on a larger screen; values that
// are no heights give the default.
#include "platform/shell/ShellScreen_win.h"

#include <gtest/gtest.h>

namespace {

// Points HKEY_CURRENT_USER at a scratch key for the test's lifetime.
class ScratchUserKey {
 public:
  ScratchUserKey() {
    RegCreateKeyExW(HKEY_CURRENT_USER, kScratch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
    if (key_) RegOverridePredefKey(HKEY_CURRENT_USER, key_);
  }
  ~ScratchUserKey() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    if (key_) RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
  }
  bool ok() const { return key_ != nullptr; }

 private:
  static constexpr wchar_t kScratch[] = L"Software\\HandheldTests\\ShellScreen";
  HKEY key_ = nullptr;
};

void Store(DWORD type, DWORD value) {
  HKEY sip = nullptr;
  ASSERT_EQ(
      RegCreateKeyExW(HKEY_CURRENT_USER, L"ControlPanel\\Sip", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &sip, nullptr),
      ERROR_SUCCESS);
  RegSetValueExW(sip, L"MenuBarHeight", 0, type, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(sip);
}

TEST(ShellMenuBar, StoredHeightOrTheDefault) {
  RECT screen = ShellScreenRect();
  if (screen.right <= 320 && screen.bottom <= 320) GTEST_SKIP() << "a small screen always has 23";
  ScratchUserKey scratch;
  ASSERT_TRUE(scratch.ok());
  EXPECT_EQ(ShellMenuBarHeight(), 52);  // nothing stored
  struct Case {
    DWORD type, value;
    int expected;
  } cases[] = {
      {REG_DWORD, 30, 30},     {REG_DWORD, 1, 1},           {REG_DWORD, 0x7FFF, 0x7FFF}, {REG_DWORD, 0, 52},
      {REG_DWORD, 0x8000, 52}, {REG_DWORD, 0xFFFFFFFF, 52}, {REG_BINARY, 30, 52},
  };
  for (const Case& c : cases) {
    Store(c.type, c.value);
    EXPECT_EQ(ShellMenuBarHeight(), c.expected) << c.type << " " << c.value;
  }
  Store(REG_DWORD, 40);
  RECT bar = ShellMenuBarRect();
  EXPECT_EQ(bar.bottom - bar.top, 40);
  EXPECT_EQ(bar.bottom, screen.bottom);
  Store(REG_DWORD, 0x7FFF);  // taller than the screen: the whole screen, never above it
  EXPECT_EQ(ShellMenuBarRect().top, 0);
}

}  // namespace
