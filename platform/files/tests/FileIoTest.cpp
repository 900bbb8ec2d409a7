// Whole-file reads and writes and the crash-safe replace, on both toolchains.
#include "platform/files/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/tests/FilesFolder.h"

namespace files {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(file, bytes)) << file;
  return bytes;
}

TEST(FileBytes, WhatIsWrittenIsReadBack) {
  const std::string cases[] = {"", "one line\r\n", std::string("\0\xFF\x80 binary", 10), std::string(200000, 'x')};
  FilesFolder folder;
  for (const std::string& bytes : cases) {
    ASSERT_TRUE(WriteFileBytes(folder.File(), "longer contents that the next write replaces"));
    ASSERT_TRUE(WriteFileBytes(folder.File(), bytes));
    EXPECT_EQ(Read(folder.File()), bytes) << bytes.size() << " bytes";
  }
}

TEST(FileBytes, MissingFileOrFolderFails) {
  FilesFolder folder;
  std::string bytes = "stale";
  EXPECT_FALSE(ReadFileBytes(folder.path() / "missing", bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(WriteFileBytes(folder.path() / "missing" / "file", "x"));
}

TEST(FileBytes, LimitRefusesLargerFiles) {
  FilesFolder folder;
  ASSERT_TRUE(WriteFileBytes(folder.File(), std::string(200000, 'x')));
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(folder.File(), bytes, 200000));
  EXPECT_EQ(bytes.size(), 200000u);
  EXPECT_FALSE(ReadFileBytes(folder.File(), bytes, 199999));
}

// A UTF-16 name with the "\" separators the programs use and letters outside ASCII.
TEST(FileBytes, Utf16PathWithBackslashes) {
  FilesFolder folder;
  const fs::path sub = folder.path() / fs::path(u"f\u00e4cher");
  fs::create_directory(sub);
  const std::u16string path = folder.path().u16string() + u"\\f\u00e4cher\\\u20ac \u0141.txt";
  ASSERT_TRUE(WriteFileBytes(NativePath(path), "euro"));
  EXPECT_EQ(Read(sub / fs::path(u"\u20ac \u0141.txt")), "euro");
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(NativePath(path), bytes));
  EXPECT_EQ(bytes, "euro");
}

// What the folder holds before a safe write, and what it holds afterwards.
struct SafeWriteCase {
  const char* name;
  const char* before;  // the target's contents; null: no target
  bool sideIsFolder;   // a folder has taken the name of the file beside the target
  bool readOnly;       // the target may not be written
  const char* target;  // relative to the folder
  SafeWriteResult result;
  const char* after;  // the target's contents; null: no target
};

const SafeWriteCase kSafeWriteCases[] = {
    {"replaces a longer file", "old contents, longer", false, false, "file", SafeWriteResult::Written, "new"},
    {"creates a missing file", nullptr, false, false, "file", SafeWriteResult::Written, "new"},
    {"missing folder", nullptr, false, false, "missing/file", SafeWriteResult::CantCreate, nullptr},
    {"side name taken", "old", true, false, "file", SafeWriteResult::CantCreate, "old"},
    {"read-only target", "old", false, true, "file", SafeWriteResult::ReadOnly, "old"},
};

TEST(SafeWriteFile, Cases) {
  for (const SafeWriteCase& c : kSafeWriteCases) {
    SCOPED_TRACE(c.name);
    FilesFolder folder;
    const fs::path target = folder.path() / c.target;
    if (c.before) {
      ASSERT_TRUE(WriteFileBytes(target, c.before));
    }
    if (c.sideIsFolder) fs::create_directory(SideFilePath(target));
    if (c.readOnly) {
      fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    }
    EXPECT_EQ(SafeWriteFile(target, "new"), c.result);
    if (c.after) {
      EXPECT_EQ(Read(target), c.after);
    } else {
      EXPECT_FALSE(fs::exists(target));
    }
    EXPECT_EQ(fs::is_directory(SideFilePath(target)), c.sideIsFolder);
    if (!c.sideIsFolder) {
      EXPECT_FALSE(fs::exists(SideFilePath(target)));
    }
  }
}

TEST(SafeWriteFile, EmptyBytesLeaveAnEmptyFile) {
  FilesFolder folder;
  ASSERT_TRUE(WriteFileBytes(folder.File(), std::string(100000, 'o')));
  ASSERT_EQ(SafeWriteFile(folder.File(), ""), SafeWriteResult::Written);
  EXPECT_EQ(fs::file_size(folder.File()), 0u);
}

}  // namespace
}  // namespace files
