// DynaSkin.dat: the byte layout, round trips and records that are short, long or hold
// values out of range.
#include "calc/keypad/DynaSkinFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "calc/engine/EngineState.h"
#include "calc/engine/tests/TempFolder.h"

namespace abacine {
namespace {

// Overwrites four bytes in place, low byte first; at + 3 must lie inside bytes. Going through
// uint32_t makes the shifts well defined for negative values, so -1 becomes four FF bytes.
void PutInt32At(std::string& bytes, std::size_t at, int32_t value) {
  auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Gives the assignments, shift layer, group and one name values that differ from a cleared state,
// so a field that is not saved or loaded shows up in the tests.
DynamicButtons Sample() {
  DynamicButtons b{};
  ClearDynamicButtons(b);
  b.assignment[2][3] = 13;
  b.assignment[4][29] = 33;
  b.assignment[0][14] = kFunctionShiftOn;
  b.shiftLayer = true;
  b.currentGroup = 1;
  std::u16string_view finance = u"Finance";
  std::copy(finance.begin(), finance.end(), b.groupNames[1]);
  // The cleared state already holds a default name here; without the terminator its remaining
  // characters would follow "Finance".
  b.groupNames[1][finance.size()] = u'\0';
  return b;
}

TEST(DynaSkinFile, BytesFollowTheRecordLayout) {
  std::string bytes = DynaSkinBytes(Sample(), kAngleRadians);
  ASSERT_EQ(bytes.size(), kDynaSkinFileBytes);
  // group 2, slot 3 at 4 * (2 * 30 + 3); little-endian
  EXPECT_EQ(bytes[4 * 63], 13);
  EXPECT_EQ(bytes[4 * 63 + 1], 0);
  // Slots are numbered on across the groups: group 4, slot 29 is 4 * 30 + 29 = 149, the last of
  // 150.
  EXPECT_EQ(bytes[4 * 149], 33);
  EXPECT_EQ(bytes[kDynaShiftOffset], 1);
  EXPECT_EQ(bytes[kDynaGroupOffset], 1);
  EXPECT_EQ(bytes[kDynaAngleOffset], 2);
  // name 1 starts 40 bytes into the names; zero padding after it
  EXPECT_EQ(bytes[kDynaNamesOffset + 40], 'F');
  EXPECT_EQ(bytes[kDynaNamesOffset + 41], 0);
  // "Finance" has 7 characters of 2 bytes each, so offset 14 within the name is its terminator.
  EXPECT_EQ(bytes[kDynaNamesOffset + 40 + 14], 0);
  EXPECT_EQ(bytes[kDynaNamesOffset], 'c');  // "custom keys0"
}

TEST(DynaSkinFile, FileRoundTripRestoresEveryField) {
  TempFolder folder;
  auto file = folder.path() / "DynaSkin.dat";
  ASSERT_TRUE(SaveDynamicButtons(file, Sample(), kAngleRadians));
  EXPECT_EQ(std::filesystem::file_size(file), kDynaSkinFileBytes);
  DynamicButtons loaded{};
  ClearDynamicButtons(loaded);
  // Starts with another angle than the saved one, so the check below proves that the load set it.
  int32_t angle = kAngleDegrees;
  ASSERT_TRUE(LoadDynamicButtons(file, loaded, angle));
  EXPECT_EQ(angle, kAngleRadians);
  EXPECT_EQ(loaded.assignment[2][3], 13);
  EXPECT_EQ(loaded.assignment[4][29], 33);
  EXPECT_EQ(loaded.assignment[0][14], kFunctionShiftOn);
  EXPECT_TRUE(loaded.shiftLayer);
  EXPECT_EQ(loaded.currentGroup, 1);
  EXPECT_EQ(GroupName(loaded, 1), u"Finance");
  EXPECT_EQ(GroupName(loaded, 4), u"custom keys4");
}

TEST(DynaSkinFile, MissingFileKeepsTheState) {
  TempFolder folder;
  // Starts from the sample, not from a cleared state, so a failed load that reset the buttons
  // would be noticed.
  DynamicButtons b = Sample();
  int32_t angle = kAngleRadians;
  EXPECT_FALSE(LoadDynamicButtons(folder.path() / "DynaSkin.dat", b, angle));
  EXPECT_EQ(b.assignment[2][3], 13);
  EXPECT_EQ(angle, kAngleRadians);
}

TEST(DynaSkinFile, RecordsOfAnotherLengthAreRefusedWhole) {
  std::string good = DynaSkinBytes(Sample(), kAngleRadians);
  // 600 bytes is exactly the assignment table, 5 groups * 30 slots * 4 bytes, so a reader that
  // accepted it would fill the buttons and lack the rest. The other sizes are empty, one byte off
  // either way, and doubled.
  for (std::size_t size :
       {std::size_t{0}, std::size_t{600}, kDynaSkinFileBytes - 1, kDynaSkinFileBytes + 1, kDynaSkinFileBytes * 2}) {
    std::string bytes = good;
    bytes.resize(size, '\x07');
    DynamicButtons b{};
    ClearDynamicButtons(b);
    int32_t angle = kAngleDegrees;
    EXPECT_FALSE(ParseDynaSkin(bytes, b, angle)) << size;
    // The outputs must be untouched after a refusal, with no part of the record taken over.
    EXPECT_EQ(b.assignment[2][3], kFunctionEmpty) << size;
    EXPECT_EQ(angle, kAngleDegrees) << size;
  }
  // The file reader sees a longer file as longer, not as its first 809 bytes.
  TempFolder folder;
  auto file = folder.path() / "DynaSkin.dat";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is loaded.
  std::ofstream(file, std::ios::binary) << good << "tail";
  DynamicButtons b{};
  ClearDynamicButtons(b);
  int32_t angle = kAngleDegrees;
  EXPECT_FALSE(LoadDynamicButtons(file, b, angle));
}

// Unlike a wrong length, a bad value does not refuse the record: it is replaced on its own, and
// good entries such as slot 3 of group 2 survive.
TEST(DynaSkinFile, ValuesOutOfRangeReadAsSafeOnes) {
  std::string bytes = DynaSkinBytes(Sample(), kAngleRadians);
  PutInt32At(bytes, 0, kFunctionCount);  // one past the table
  PutInt32At(bytes, 4, -1);
  PutInt32At(bytes, 8, INT32_MIN);
  // Groups run from 0 to 4, so 5 is the first invalid one and reads as 0.
  PutInt32At(bytes, kDynaGroupOffset, 5);
  PutInt32At(bytes, kDynaAngleOffset, 7);
  // Any nonzero shift byte tested here, 1 or 2, reads as true.
  bytes[kDynaShiftOffset] = '\x02';
  // Sets the low byte of all 20 characters of name 0; the high bytes are already 0. The reader has
  // to end the name itself, which leaves 19 characters.
  for (std::size_t i = 0; i < 40; i += 2) bytes[kDynaNamesOffset + i] = 'x';  // no terminator
  DynamicButtons b{};
  ClearDynamicButtons(b);
  int32_t angle = kAngleDegrees;
  ASSERT_TRUE(ParseDynaSkin(bytes, b, angle));
  EXPECT_EQ(b.assignment[0][0], kFunctionEmpty);
  EXPECT_EQ(b.assignment[0][1], kFunctionEmpty);
  EXPECT_EQ(b.assignment[0][2], kFunctionEmpty);
  EXPECT_EQ(b.assignment[2][3], 13);
  EXPECT_EQ(b.currentGroup, 0);
  EXPECT_EQ(angle, kAngleDegrees);
  EXPECT_TRUE(b.shiftLayer);
  EXPECT_EQ(GroupName(b, 0), std::u16string(19, u'x'));
}

TEST(DynaSkinFile, SaveIntoAMissingFolderReportsFailure) {
  TempFolder folder;
  // Saving does not create the folder; it returns false.
  EXPECT_FALSE(SaveDynamicButtons(folder.path() / "missing" / "DynaSkin.dat", Sample(), kAngleDegrees));
}

}  // namespace
}  // namespace abacine
