/*
 * Checks how the data folder's name is obtained from a registry value, which value types may
 * supply it, and how file paths are built on it. When the registry cannot supply a name, an error
 * text takes its place and is joined to file names like any folder.
 */
#include "calc/shell/DataDirectory.h"

#include <gtest/gtest.h>

#include "calc/keypad/DataText.h"

namespace abacine {
namespace {

TEST(DataDirectoryTest, ErrorTextsStandInForTheFolder) {
  EXPECT_EQ(DataDirectoryOpenError(), u"error0");
  // This code yields a bare text; other codes append the second argument in hexadecimal and the
  // third in decimal.
  EXPECT_EQ(DataDirectoryQueryError(kRegistryMoreData, 0x1234, 100), u"error2");
  EXPECT_EQ(DataDirectoryQueryError(2, 0xC0DE, 100), u"error1;C0DE;100;path");
  EXPECT_EQ(DataDirectoryQueryError(5, 0, 0), u"error1;0;0;path");
  // The largest arguments give 7 + 16 + 1 + 10 + 5 = 39 characters, which must fit the folder
  // name's limit.
  const std::u16string longest = DataDirectoryQueryError(5, 0xFFFFFFFFFFFFFFFFull, 4294967295u);
  EXPECT_EQ(longest, u"error1;FFFFFFFFFFFFFFFF;4294967295;path");
  EXPECT_LE(longest.size(), static_cast<size_t>(kDataDirectoryLength));
}

TEST(DataDirectoryTest, ValueReadUpToItsTerminatorAndAtMost49Characters) {
  const std::u16string folder49(49, u'd');
  const struct {
    // The explicit length of 10 keeps the characters after the embedded terminator.
    std::u16string value;
    std::u16string expected;
  } cases[] = {
      {std::u16string(u"\\Data\0junk", 10), u"\\Data"},
      {folder49 + u'\0', folder49},
      {folder49 + u'e', folder49},  // 100 bytes without a terminator
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(DataDirectoryFromValue(FileBytesFromText(c.value)), c.expected);
}

TEST(DataDirectoryTest, OnlyStringValuesNameTheFolder) {
  const struct {
    uint32_t type;
    bool names;
  } cases[] = {{0, false} /* REG_NONE */,   {1, true} /* REG_SZ */,     {2, true} /* REG_EXPAND_SZ */,
               {3, false} /* REG_BINARY */, {4, false} /* REG_DWORD */, {7, false} /* REG_MULTI_SZ */,
               {11, false} /* REG_QWORD */, {0xFFFFFFFF, false} /* any */};
  for (const auto& c : cases) EXPECT_EQ(IsDataDirectoryType(c.type), c.names) << c.type;
}

TEST(DataDirectoryTest, PathsJoinWithABackslash) {
  EXPECT_EQ(DataPath(u"\\My Documents\\Abacine", u"groupnr.dat"), u"\\My Documents\\Abacine\\groupnr.dat");
  EXPECT_EQ(DataPath(u"error0", u"memory.mem"), u"error0\\memory.mem");
}

}  // namespace
}  // namespace abacine
