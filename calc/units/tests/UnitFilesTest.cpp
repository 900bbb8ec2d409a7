// The category files as units mode reads and writes them: start-up, the category list's
// choice (the category left keeps its units) and a data folder without units.
#include "calc/units/UnitFiles.h"

#include <gtest/gtest.h>

#include "calc/engine/tests/TempFolder.h"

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
