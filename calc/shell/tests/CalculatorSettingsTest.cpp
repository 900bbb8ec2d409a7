#include "calc/shell/CalculatorSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "calc/engine/tests/TempFolder.h"
#include "calc/keypad/DataText.h"
#include "calc/shell/DataDirectory.h"

namespace abacine {
namespace {

void ExpectSettings(const CalculatorSettings& s, const int32_t (&expected)[kSettingsFieldCount]) {
  EXPECT_EQ(s.skinCount, expected[0]);
  EXPECT_EQ(s.skinIndex, expected[1]);
  EXPECT_EQ(s.calculationPrecision, expected[2]);
  EXPECT_EQ(s.currencyPrecision, expected[3]);
  EXPECT_EQ(s.scientificSetting ? 1 : 0, expected[4]);
  EXPECT_EQ(s.groupingSetting ? 1 : 0, expected[5]);
  EXPECT_EQ(s.decimalComma, expected[6]);
}

TEST(SettingsTextTest, EveryFieldWrittenAsDecimal) {
  CalculatorSettings s = DefaultSettings(3);
  s.calculationPrecision = 4;
  s.groupingSetting = true;
  EXPECT_EQ(BuildSettingsText(s), u";3;0;4;2;0;1;0;");
  s.scientificSetting = true;
  s.decimalComma = 1;
  s.skinIndex = 2;
  EXPECT_EQ(BuildSettingsText(s), u";3;2;4;2;1;1;1;");
}

TEST(SettingsTextTest, ParsedFieldsWithDefaultsAndRanges) {
  const struct {
    std::u16string_view text;
    int32_t records;  // complete records in the skin record file
    int32_t expected[kSettingsFieldCount];
  } cases[] = {
      {u";3;0;4;2;0;1;0;", 0, {3, 0, 4, 2, 0, 1, 0}},
      {u"anything;5;4;15;0;1;0;1;", 0, {5, 4, 15, 0, 1, 0, 1}},
      {u";2;1;", 0, {2, 1, 10, 2, 0, 0, 0}},               // short: the rest keep the defaults
      {u";2;1;8;3;1;1;1;9;9;", 0, {2, 1, 8, 3, 1, 1, 1}},  // extra fields ignored
      {u"", 0, {3, 0, 10, 2, 0, 0, 0}},
      {u"", 4, {4, 0, 10, 2, 0, 0, 0}},  // the skin count follows the records
      {u"", 9, {5, 0, 10, 2, 0, 0, 0}},
      {u"no fields", 2, {2, 0, 10, 2, 0, 0, 0}},
      {u";3;2", 0, {3, 0, 10, 2, 0, 0, 0}},            // the unterminated field is not read
      {u";0;0;4;2;0;0;0;", 0, {1, 0, 4, 2, 0, 0, 0}},  // count clamped to 1..5
      {u";9;4;4;2;0;0;0;", 0, {5, 4, 4, 2, 0, 0, 0}},
      {u";3;3;4;2;0;0;0;", 0, {3, 0, 4, 2, 0, 0, 0}},  // index outside: skin 0
      {u";3;-1;4;2;0;0;0;", 0, {3, 0, 4, 2, 0, 0, 0}},
      {u";9;7;4;2;0;0;0;", 0, {5, 0, 4, 2, 0, 0, 0}},
      {u";3;0;99;-4;0;0;0;", 0, {3, 0, 15, 0, 0, 0, 0}},  // precisions kept in 0..15
      {u";3;0;4;2;7;-1;2;", 0, {3, 0, 4, 2, 1, 1, 0}},    // non-zero is on; comma only for 1
      {u"; 3 ;x;+4;0x2;;;1;", 0, {3, 0, 4, 0, 0, 0, 1}},  // read as wcstol reads them
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    ExpectSettings(ParseSettingsText(c.text, c.records), c.expected);
  }
}

TEST(StepSkinTest, WrapsAtBothEnds) {
  const struct {
    int32_t index, count;
    bool forward;
    int32_t expected;
  } cases[] = {{0, 3, true, 1}, {2, 3, true, 0},  {0, 3, false, 2}, {1, 3, false, 0},
               {0, 1, true, 0}, {0, 1, false, 0}, {4, 5, true, 0},  {0, 5, false, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(StepSkinIndex(c.index, c.count, c.forward), c.expected)
        << c.index << " of " << c.count << (c.forward ? " forward" : " backward");
  }
}

class SettingsFileTest : public testing::Test {
 protected:
  std::u16string Directory() const { return folder.path().u16string(); }
  std::u16string File() const { return DataPath(Directory(), kSettingsFileName); }
  std::filesystem::path FilePath() const { return folder.path() / "groupnr.dat"; }

  TempFolder folder;
};

TEST_F(SettingsFileTest, MissingFileGivesDefaults) {
  CalculatorSettings s{};
  EXPECT_FALSE(LoadSettings(File(), 2, s));
  ExpectSettings(s, {2, 0, 10, 2, 0, 0, 0});
}

TEST_F(SettingsFileTest, SavedFileIsUtf16WithoutMarkAndLoadsBack) {
  TempFolder::WriteAll(FilePath(), std::string(300, 'x'));  // a longer old file is replaced whole
  CalculatorSettings s = DefaultSettings(4);
  s.skinIndex = 3;
  s.currencyPrecision = 5;
  s.scientificSetting = true;
  ASSERT_TRUE(SaveSettings(File(), s));
  EXPECT_EQ(TempFolder::ReadAll(FilePath()), FileBytesFromText(u";4;3;10;5;1;0;0;"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "groupnr.dat.new"));

  CalculatorSettings back{};
  ASSERT_TRUE(LoadSettings(File(), 0, back));
  ExpectSettings(back, {4, 3, 10, 5, 1, 0, 0});
}

TEST_F(SettingsFileTest, StepSkinSavesOnlyTheNewIndex) {
  CalculatorSettings s = ParseSettingsText(u";3;2;7;4;1;1;1;", 0);
  ASSERT_TRUE(StepSkin(File(), s, true));
  EXPECT_EQ(TempFolder::ReadAll(FilePath()), FileBytesFromText(u";3;0;7;4;1;1;1;"));
  ASSERT_TRUE(StepSkin(File(), s, false));
  EXPECT_EQ(TempFolder::ReadAll(FilePath()), FileBytesFromText(u";3;2;7;4;1;1;1;"));
}

TEST_F(SettingsFileTest, FailedSaveKeepsTheOldFile) {
  const std::string old = FileBytesFromText(u";3;1;4;2;0;0;0;");
  TempFolder::WriteAll(FilePath(), old);
  CalculatorSettings s = DefaultSettings(3);

  // The name beside the file is taken by a folder: nothing can be written there.
  std::filesystem::create_directory(folder.path() / "groupnr.dat.new");
  EXPECT_FALSE(SaveSettings(File(), s));
  EXPECT_EQ(TempFolder::ReadAll(FilePath()), old);
  std::filesystem::remove(folder.path() / "groupnr.dat.new");

  EXPECT_FALSE(SaveSettings(DataPath(Directory(), u"missing\\groupnr.dat"), s));
}

// Saving into a folder that cannot be written fails and the old file stays.
void ExpectReadOnlySaveFails(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / "groupnr.dat";
  const std::string old = TempFolder::ReadAll(file);
  EXPECT_FALSE(SaveSettings(DataPath(directory.u16string(), kSettingsFileName), DefaultSettings(3)));
  EXPECT_EQ(TempFolder::ReadAll(file), old);
  EXPECT_FALSE(std::filesystem::exists(directory / "groupnr.dat.new"));
}

TEST_F(SettingsFileTest, ReadOnlyFolderFailsTheSaveAndKeepsTheOldFile) {
  TempFolder::WriteAll(FilePath(), FileBytesFromText(u";3;1;4;2;0;0;0;"));
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // An administrator writes anyway, and Windows ignores the read-only mark of a folder.
  const bool stillWritable = std::ofstream(folder.path() / "probe").is_open();
  if (!stillWritable) ExpectReadOnlySaveFails(folder.path());
  fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
  if (stillWritable) GTEST_SKIP() << "this folder stays writable for this user";
}

// A folder prepared outside the test that this user cannot write, holding a groupnr.dat
// (under Wine: a Unix folder the Wine user may not write).
TEST(SettingsReadOnlyFolderTest, PreparedFolderFailsTheSaveAndKeepsTheOldFile) {
  const char* prepared = std::getenv("ABACINE_READONLY_FOLDER");
  if (!prepared || !*prepared) GTEST_SKIP() << "ABACINE_READONLY_FOLDER not set";
  ExpectReadOnlySaveFails(std::filesystem::path(prepared));
}

}  // namespace
}  // namespace abacine
