// The category files as units mode reads and writes them: start-up, the category list's
// choice (the category left keeps its units) and a data folder without units.
#include "calc/units/UnitFiles.h"

#include <gtest/gtest.h>

#include "calc/engine/tests/TempFolder.h"
#include "calc/keypad/DataText.h"
#include "platform/files/FileIo.h"

namespace abacine {
namespace {

// Exercises loading, switching and saving of categories against real files in a temporary folder.
// SetUp writes a list of two categories and a record for each, and the tests then reach these
// files through the same naming function that they hand to the code under test.
class UnitFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitCategories list{};
    ParseUnitList(u";Length;Speed;", list);
    ASSERT_TRUE(SaveUnitList(files(kUnitListFileName), list));
    for (const char16_t* name : {u"Length", u"Speed"}) {
      UnitCategory record{};
      // The unit names are made from the category name, as in "Length 0", so a test can tell which
      // record was loaded.
      NewUnitCategory(record, name);
      ASSERT_TRUE(SaveUnitCategory(files(CategoryFileName(name)), record));
    }
  }

  TempFolder folder;
  // Holds a pointer to the fixture, so it must not be used after the fixture is gone.
  DataFileNamer files = [this](const std::u16string& name) { return folder.path() / std::filesystem::path(name); };
  UnitsState units{};
};

TEST_F(UnitFilesTest, StartUpLoadsTheFirstCategoryAndNamesTheTab) {
  LoadUnitFiles(units, files);
  EXPECT_EQ(units.list.count, 2);
  EXPECT_EQ(units.list.current, 0);
  EXPECT_EQ(units.categoryName, u"Length");
  EXPECT_EQ(std::u16string(units.record.unitNames[0]), u"Length 0");
}

TEST_F(UnitFilesTest, ChoosingACategoryKeepsTheUnitsOfTheOneLeft) {
  LoadUnitFiles(units, files);
  // Changed in memory only: the 4 can come back below only if ChooseCategory saves Length before
  // it loads Speed.
  units.record.toUnit = 4;
  ASSERT_TRUE(ChooseCategory(units, 1, files));
  EXPECT_EQ(units.categoryName, u"Speed");
  EXPECT_EQ(std::u16string(units.record.unitNames[0]), u"Speed 0");
  ASSERT_TRUE(ChooseCategory(units, 0, files));
  EXPECT_EQ(units.record.toUnit, 4);

  // With two categories 2 is the first index past the end; a refused choice leaves the current one
  // in place.
  EXPECT_FALSE(ChooseCategory(units, 2, files));
  EXPECT_FALSE(ChooseCategory(units, -1, files));
  EXPECT_EQ(units.categoryName, u"Length");
}

// Does not use the fixture, whose SetUp would write a list.
TEST(UnitFiles, WithoutAListEveryFactorIsOneAndTheTabIsEmpty) {
  TempFolder folder;
  UnitsState units{};
  LoadUnitFiles(units, [&](const std::u16string& name) { return folder.path() / std::filesystem::path(name); });
  EXPECT_EQ(units.list.count, 0);
  EXPECT_TRUE(units.categoryName.empty());
  // The state started as zeros, so the 1 shows that loading fills in a usable record even without
  // files.
  EXPECT_EQ(units.record.factors[0], 1.0);
  EXPECT_FALSE(SaveCurrentCategory(units, [](const std::u16string&) { return std::filesystem::path(); }));
}

}  // namespace
}  // namespace abacine

namespace abacine {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::string bytes;
  files::ReadFileBytes(file, bytes);
  return bytes;
}

// A category file the reader takes only in part is kept as "<name>.bak" before the
// category is written; one it takes whole is simply written.
TEST_F(UnitFilesTest, ACategoryReadOnlyInPartIsKeptBeforeItIsReplaced) {
  struct Case {
    const char* what;
    std::u16string text;
    bool kept;
  } cases[] = {
      {"no field at all", u"0 1 2 0 Metre 1 -- Kilometre 1000 --", true},
      {"100 000 fields",
       u";" +
           [] {
             std::u16string t;
             for (int i = 0; i < 100000; ++i) t += u"9;";
             return t;
           }(),
       true},
      {"as the calculator writes it", u";0;0;0;0;Metre;1;--;Kilometre;1000;--;", false},
      {"empty fields past the 64th", u";0;0;0;0;Metre;1;--;" + std::u16string(70, u';'), false},
      {"a unit name too long", u";0;0;0;0;" + std::u16string(30, u'M') + u";1;--;", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string original = FileBytesFromText(c.text);
    ASSERT_TRUE(files::WriteFileBytes(files(u"Length.dat"), original));
    std::filesystem::remove(files(u"Length.bak"));
    files::FileGuard guard;
    units = UnitsState{};
    units.guard = &guard;
    LoadUnitFiles(units, files);
    ASSERT_TRUE(SaveCurrentCategory(units, files));
    EXPECT_EQ(std::filesystem::exists(files(u"Length.bak")), c.kept);
    if (c.kept) {
      EXPECT_EQ(ReadBytes(files(u"Length.bak")), original);
    }
    EXPECT_EQ(TakeSaveNotice(guard).empty(), !c.kept);
  }
}

}  // namespace
}  // namespace abacine
