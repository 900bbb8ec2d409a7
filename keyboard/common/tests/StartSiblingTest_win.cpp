// Starting a sibling program under Wine: from the installation folder, by its bare
// name, and the box when it is missing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/common/StartSibling_win.h"
#include "keyboard/common/tests/RecordedMessages.h"
#include "platform/WideText.h"

namespace zendra {
namespace {

// This test program's folder and file name: a program that is there and ends at once
// when asked only to list its tests.
struct Self {
  std::u16string folder, name;
};

Self ThisProgram() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring full = path;
  const std::size_t slash = full.find_last_of(L"\\/");
  return Self{wide::fromWide(full.substr(0, slash)), wide::fromWide(full.substr(slash + 1))};
}

TEST(StartSibling, FromTheInstallationFolder) {
  const Self self = ThisProgram();
  MemorySettingsStore store;
  store.AddKey(kProductKeyPath);
  store.SetString(kProductKeyPath, kInstallationDirectoryValue, self.folder);
  RecordedMessages log;
  EXPECT_TRUE(StartSibling(store, log, self.name.c_str(), u"x --gtest_list_tests"));
  EXPECT_TRUE(log.shown.empty());
}

TEST(StartSibling, ByItsBareNameWithoutAFolder) {
  const Self self = ThisProgram();
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  SetCurrentDirectoryW(wide::toWide(self.folder).c_str());
  MemorySettingsStore store;
  RecordedMessages log;
  EXPECT_TRUE(StartSibling(store, log, self.name.c_str(), u"x --gtest_list_tests"));
  SetCurrentDirectoryW(previous);
  EXPECT_TRUE(log.shown.empty());
}

TEST(StartSibling, MissingProgramShowsTheBox) {
  const Self self = ThisProgram();
  MemorySettingsStore store;
  store.AddKey(kProductKeyPath);
  store.SetString(kProductKeyPath, kInstallationDirectoryValue, self.folder);
  RecordedMessages log;
  EXPECT_FALSE(StartSibling(store, log, u"ZendraNoSuchProgram.exe", nullptr));
  ASSERT_EQ(log.shown.size(), 1u);
  EXPECT_EQ(log.shown[0], u"Zendra: Some program components are missing. Please reinstall Zendra");
}

}  // namespace
}  // namespace zendra
