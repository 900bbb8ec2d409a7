// The path a sibling program is started from.
#include "keyboard/common/SiblingPath.h"

#include <gtest/gtest.h>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {
namespace {

TEST(SiblingPath, InstallationFolderOrBareName) {
  struct Row {
    bool hasKey;
    const char16_t* folder;  // nullptr: no value
    const char16_t* expected;
  };
  const Row rows[] = {
      {true, u"\\Program Files\\Zendra", u"\\Program Files\\Zendra\\ZendraClient.exe"},
      {true, nullptr, u"ZendraClient.exe"},   // key without the value
      {false, nullptr, u"ZendraClient.exe"},  // no product key at all
      {true, u"", u"ZendraClient.exe"},       // an empty folder is no folder
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    if (r.hasKey) store.AddKey(kProductKeyPath);
    if (r.folder != nullptr) store.SetString(kProductKeyPath, kInstallationDirectoryValue, r.folder);
    std::u16string path;
    EXPECT_TRUE(SiblingPath(store, u"ZendraClient.exe", &path));
    EXPECT_EQ(path, r.expected);
  }
}

// Folder, backslash and "ZendraClient.exe" (16): 242 characters make 259, 243 make 260.
TEST(SiblingPath, LongerThanTheLimitIsRefused) {
  struct Row {
    std::size_t folderLength;
    bool fits;
    std::size_t pathLength;
  };
  for (const Row& r : {Row{242, true, 259}, Row{243, false, 0}}) {
    MemorySettingsStore store;
    store.AddKey(kProductKeyPath);
    store.SetString(kProductKeyPath, kInstallationDirectoryValue, std::u16string(r.folderLength, u'a'));
    std::u16string path;
    EXPECT_EQ(SiblingPath(store, u"ZendraClient.exe", &path), r.fits) << r.folderLength;
    EXPECT_EQ(path.size(), r.pathLength);
  }
}

}  // namespace
}  // namespace zendra
