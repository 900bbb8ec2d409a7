// The category list and category files: exact texts, round trips, limits, damaged
// fields and the file names of categories.
#include "calc/units/UnitCategory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "calc/engine/NumberFormat.h"
#include "calc/engine/tests/TempFolder.h"
#include "calc/keypad/DataText.h"

namespace abacine {
namespace {

// Pins down the semicolon-separated texts of the category list and of single categories: what the
// readers accept, how they repair bad fields and what is written back. After the first semicolon a
// category text has four numbers (base unit, from unit, to unit, input box), then name, rate and
// date for each of twenty units. Most tests work on strings in memory; the last one goes through
// files in a temporary folder. Long inputs are built by repeating a short piece.
std::u16string Repeat(std::u16string_view piece, int times) {
  std::u16string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST(UnitList, ReadsNamesAfterThePreambleAndWritesThemBack) {
  UnitCategories list{};
  // A name counts only between two semicolons: the text before the first is skipped, and
  // "trailing" is dropped because nothing closes it.
  ParseUnitList(u"anything;Length;Mass;trailing", list);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(std::u16string_view(list.names[0]), u"Length");
  EXPECT_EQ(std::u16string_view(list.names[1]), u"Mass");
  EXPECT_EQ(UnitListText(list), u";Length;Mass;");
}

TEST(UnitList, KeepsAtMostAHundredNamesOfFortyNineCharacters) {
  UnitCategories list{};
  ParseUnitList(u";" + Repeat(u"n;", 130), list);
  EXPECT_EQ(list.count, kMaxCategories);
  // Parsing into a list that is already full starts it over instead of appending.
  ParseUnitList(u";" + std::u16string(80, u'a') + u";", list);
  EXPECT_EQ(std::u16string_view(list.names[0]), std::u16string(49, u'a'));
}

TEST(UnitList, AddRefusesEmptyDuplicateSeparatorAndOverflow) {
  UnitCategories list{};
  ParseUnitList(u";Length;Mass;", list);
  EXPECT_EQ(AddCategory(list, u""), AddCategoryResult::Empty);
  EXPECT_EQ(AddCategory(list, u"Mass"), AddCategoryResult::Duplicate);
  // A semicolon inside a name would split it into two categories when the list is read back.
  EXPECT_EQ(AddCategory(list, u"a;b"), AddCategoryResult::Separator);
  EXPECT_EQ(list.count, 2);
  // Names are compared as the file system compares their files: "mass" would write Mass.dat.
  for (std::u16string_view sameFile : {u"mass", u"MASS", u"lEnGtH"})
    EXPECT_EQ(AddCategory(list, sameFile), AddCategoryResult::Duplicate);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(AddCategory(list, u"Mass2"), AddCategoryResult::Added);
  // The added category becomes the current one; index 2 follows Length and Mass.
  EXPECT_EQ(list.current, 2);
  EXPECT_EQ(AddCategory(list, std::u16string(40, u's')), AddCategoryResult::Added);
  // An added name is cut to 29 characters, although a name read from a list file may have 49.
  EXPECT_EQ(std::u16string_view(list.names[3]), std::u16string(29, u's'));
  // The reader keeps repeated names, so a hundred times "n" fills the list.
  ParseUnitList(u";" + Repeat(u"n;", 100), list);
  EXPECT_EQ(AddCategory(list, u"Speed"), AddCategoryResult::Full);
}

TEST(CategoryFileName, StaysInsideTheDataFolder) {
  // A character that may not stand in a file name becomes % and its code in four hex digits, so /
  // (hex 2F) gives %002F. Windows device names get a leading %, in either case and also before an
  // extension, as in Nul.x; Console only starts like one and stays as it is.
  struct Case {
    std::u16string_view name, file;
  } cases[] = {
      {u"Length", u"Length.dat"},
      {u"Speed km/h", u"Speed km%002Fh.dat"},
      {u"..\\..\\x", u"..%005C..%005Cx.dat"},
      {u"..", u"...dat"},
      {u"a:b*?\"<>|", u"a%003Ab%002A%003F%0022%003C%003E%007C.dat"},
      {u"100%", u"100%0025.dat"},
      {u"tab\there", u"tab%0009here.dat"},
      {u"con", u"%con.dat"},
      {u"COM1", u"%COM1.dat"},
      {u"Nul.x", u"%Nul.x.dat"},
      {u"Console", u"Console.dat"},
  };
  for (const Case& c : cases) {
    std::u16string file = CategoryFileName(c.name);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(file.find_first_of(u"\\/:"), std::u16string::npos);
  }
  // The % sign is escaped as well; without that, both names would give a%002Fb.dat and share one
  // file.
  EXPECT_NE(CategoryFileName(u"a/b"), CategoryFileName(u"a%002Fb"));
}

TEST(UnitCategoryFile, ReadsTheDocumentedFieldsAndWritesTheSameText) {
  // Two units are given, and eighteen empty ones make up the twenty.
  std::u16string text = u";0;2;3;0;Metre;1;--;Kilometre;1000;2007:12:2;" + Repeat(u";;;", 18);
  UnitCategory r{};
  ParseUnitCategory(text, r);
  EXPECT_EQ(r.baseUnit, 0);
  // The from and to units are kept although units 2 and 3 have no name here.
  EXPECT_EQ(r.fromUnit, 2);
  EXPECT_EQ(r.toUnit, 3);
  EXPECT_EQ(r.inputBox, 0);
  EXPECT_EQ(std::u16string_view(r.unitNames[1]), u"Kilometre");
  EXPECT_EQ(r.factors[1], 1000.0);
  EXPECT_EQ(std::u16string_view(r.dateTexts[1]), u"2007:12:2");
  EXPECT_EQ(std::u16string_view(r.valueTexts[2]), u"1");  // empty reads as factor 1
  EXPECT_EQ(r.factors[2], 1.0);
  EXPECT_EQ(std::u16string_view(r.dateTexts[2]), u"");
  // The written text differs from the one read only in the eighteen empty rates, which come out as
  // 1.
  EXPECT_EQ(UnitCategoryText(r), u";0;2;3;0;Metre;1;--;Kilometre;1000;2007:12:2" + Repeat(u";;1;", 18) + u";");
}

TEST(UnitCategoryFile, UnusableRatesReadAsOne) {
  // In turn: zero, negative, not a number, empty, beyond the range of a double, infinite, and so
  // small that a double holds it only with reduced precision.
  const std::u16string_view rates[] = {u"0", u"-3", u"abc", u"", u"1e999", u"Infinity", u"1e-320"};
  for (std::u16string_view rate : rates) {
    UnitCategory r{};
    ParseUnitCategory(u";0;0;0;0;u;" + std::u16string(rate) + u";--;", r);
    EXPECT_EQ(r.factors[0], 1.0) << std::string(rate.begin(), rate.end());
    EXPECT_EQ(std::u16string_view(r.valueTexts[0]), u"1");
  }
  UnitCategory r{};
  ParseUnitCategory(u";0;0;0;0;u;2.5e3;--;", r);  // files may hold exponents
  EXPECT_EQ(r.factors[0], 2500.0);
}

TEST(UnitCategoryFile, DamagedFieldsAreBoundedAndCleaned) {
  // The rate has 61 characters. Its value must survive although the text has to be shortened, so
  // the stored text is parsed again below and compared with 1e60.
  std::u16string longRate = u"1" + std::u16string(60, u'0');  // 1e60, longer than its buffer
  // All four numbers are bad: -4 and 25 are outside the units, x is no number and 7 is no input
  // box, so each reads as 0. The name is cut from 45 to 29 characters, and the date has month 13,
  // so it becomes "--".
  std::u16string text = u";-4;25;x;7;" + std::u16string(45, u'N') + u";" + longRate + u";2007:13:1;" +
                        u"b;2;not a date;c;3;" + std::u16string(70, u'9') + u";";
  // Three units came before these thirty, so seventeen of them fill units 3 to 19 and the rest are
  // ignored.
  text += Repeat(u"x;1;--;", 30);  // units beyond 20 and fields beyond 64
  UnitCategory r{};
  ParseUnitCategory(text, r);
  EXPECT_EQ(r.baseUnit, 0);
  EXPECT_EQ(r.fromUnit, 0);
  EXPECT_EQ(r.toUnit, 0);
  EXPECT_EQ(r.inputBox, 0);
  EXPECT_EQ(std::u16string_view(r.unitNames[0]), std::u16string(29, u'N'));
  EXPECT_DOUBLE_EQ(r.factors[0], 1e60);
  EXPECT_DOUBLE_EQ(ParseNumber(std::u16string_view(r.valueTexts[0]), 0.0), 1e60);
  EXPECT_EQ(std::u16string_view(r.dateTexts[0]), u"--");
  EXPECT_EQ(std::u16string_view(r.dateTexts[1]), u"--");
  EXPECT_EQ(std::u16string_view(r.dateTexts[2]), u"--");
  EXPECT_EQ(std::u16string_view(r.unitNames[19]), u"x");
  // However much was read, the written text has the fixed number of fields.
  EXPECT_EQ(SplitFields(UnitCategoryText(r)).size(), static_cast<std::size_t>(kCategoryFields));
}

TEST(UnitCategoryFile, NewCategoryNamesItsUnits) {
  UnitCategory r{};
  NewUnitCategory(r, u"Speed");
  EXPECT_EQ(std::u16string_view(r.unitNames[0]), u"Speed 0");
  EXPECT_EQ(std::u16string_view(r.unitNames[19]), u"Speed 19");
  for (int u = 0; u < kMaxUnits; ++u) {
    EXPECT_EQ(r.factors[u], 1.0);
    EXPECT_EQ(std::u16string_view(r.valueTexts[u]), u"1");
    EXPECT_EQ(std::u16string_view(r.dateTexts[u]), u"--");
  }
  EXPECT_EQ(NamedUnitCount(r), 20);
  NewUnitCategory(r, std::u16string(29, u'L'));  // "<name> 19" is cut to the buffer
  EXPECT_EQ(std::u16string_view(r.unitNames[19]).size(), 29u);
}

TEST(UnitCategoryFile, FilesRoundTripAndMissingFilesAreEmpty) {
  TempFolder folder;
  UnitCategory r{};
  NewUnitCategory(r, u"Speed");
  // Values other than the defaults show that these fields really pass through the file.
  r.toUnit = 3;
  r.inputBox = 1;
  ASSERT_TRUE(SaveUnitCategory(folder.path() / "Speed.dat", r));
  UnitCategory back{};
  LoadUnitCategory(folder.path() / "Speed.dat", back);
  EXPECT_EQ(UnitCategoryText(back), UnitCategoryText(r));
  EXPECT_EQ(back.inputBox, 1);

  // The record still holds Speed from the load above, so this shows that a missing file clears the
  // names and sets the rates to 1 instead of leaving old data.
  LoadUnitCategory(folder.path() / "Missing.dat", back);
  EXPECT_EQ(NamedUnitCount(back), 0);
  EXPECT_EQ(back.factors[7], 1.0);

  UnitCategories list{};
  ParseUnitList(u";Length;Speed;", list);
  ASSERT_TRUE(SaveUnitList(folder.path() / "unitList.dat", list));
  // Binary mode turns off line-end translation, so the comparison sees the bytes as they are on
  // disk.
  std::ifstream in(folder.path() / "unitList.dat", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, FileBytesFromText(u";Length;Speed;"));  // no byte-order mark
  UnitCategories loaded{};
  LoadUnitList(folder.path() / "unitList.dat", loaded);
  EXPECT_EQ(loaded.count, 2);
  // The list held two names before, and a missing file empties it.
  LoadUnitList(folder.path() / "none.dat", loaded);
  EXPECT_EQ(loaded.count, 0);
}

}  // namespace
}  // namespace abacine
