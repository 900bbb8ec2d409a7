// memory.mem: exact layout, round trip, short, long and damaged files, safe replacement.
#include "calc/engine/MemoryFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/engine/Memories.h"
#include "calc/engine/tests/TempFolder.h"

namespace abacine {
namespace {

// Saves memories to a file in a temporary folder, reads them back and checks the bytes between.
// The file holds twelve slots of 40 bytes, then three 32-bit button values, 492 bytes in all.
// SaveMemories goes through a second file name so that a failed save leaves the old file whole,
// and LoadMemories copes with missing, short, long and damaged files. Values are copied out of the
// byte string here, which avoids reading at an unaligned address.
template <typename T>
T ReadAt(const std::string& bytes, std::size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

class MemoryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetMemories(saved);
    // Slot k holds 1.5 * (k + 1), from 1.5 in slot 0 to 18 in slot 11, so a shifted slot shows up
    // at once.
    for (int32_t k = 0; k < kMemorySlotCount; ++k) saved.slots[k].value = 1.5 * (k + 1);
    saved.slots[3].entryState = kEntryTyped;
    saved.buttons = MemoryButtons{kMemoryButtonB, 4, 8};
    ResetMemories(loaded);
    // These values differ from the saved ones, so a test can tell what a load left untouched.
    loaded.slots[kUnitsSlot].value = -99;
    loaded.buttons = MemoryButtons{kMemoryButtonA, 1, 2};
  }
  TempFolder folder;
  // The initializer uses folder, so folder has to be declared first.
  std::filesystem::path file = folder.path() / kMemoryFileName;
  MemoryState saved, loaded;
};

TEST_F(MemoryFileTest, WritesTheStoredLayout) {
  ASSERT_TRUE(SaveMemories(file, saved));
  std::string bytes = TempFolder::ReadAll(file);
  ASSERT_EQ(bytes.size(), 492u);
  EXPECT_EQ(ReadAt<double>(bytes, 0), 1.5);
  // Slot 3 starts at byte 120; the entry state is 8 bytes into a record and the number type 32.
  EXPECT_EQ(ReadAt<int32_t>(bytes, 3 * 40 + 8), kEntryTyped);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 3 * 40 + 32), kRealNumber);
  EXPECT_EQ(ReadAt<double>(bytes, 11 * 40), 18.0);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 480), kMemoryButtonB);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 484), 4);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 488), 8);
  // After a successful save the temporary name must be gone.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "memory.mem.new"));
}

TEST_F(MemoryFileTest, RoundTripSelectsTheActiveButtonsMemory) {
  ASSERT_TRUE(SaveMemories(file, saved));
  ASSERT_TRUE(LoadMemories(file, loaded));
  EXPECT_EQ(std::memcmp(loaded.slots, saved.slots, sizeof saved.slots), 0);
  EXPECT_EQ(loaded.buttons.indexA, 4);
  EXPECT_EQ(loaded.buttons.indexB, 8);
  // The current memory is not in the file: button b is active and bound to 8, so 8 is selected.
  EXPECT_EQ(loaded.currentMemory, 8);
}

// A missing file counts as success. The slots up to "Ans" are zeroed, while slot 11 and the
// buttons keep their values, and the current memory becomes 1 through button a.
TEST_F(MemoryFileTest, MissingFileIsCreatedEmptyAndClearsTheMemories) {
  loaded.slots[5].value = 3;
  EXPECT_TRUE(LoadMemories(file, loaded));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(loaded.slots[5].value, 0);
  EXPECT_EQ(loaded.slots[5].numberType, 0);  // all-zero bytes
  EXPECT_EQ(loaded.slots[kAnswerSlot].value, 0);
  EXPECT_EQ(loaded.slots[kUnitsSlot].value, -99);  // slot 11 keeps its value
  EXPECT_EQ(loaded.buttons.indexB, 2);
  EXPECT_EQ(loaded.currentMemory, 1);
}

// 100 bytes cover slots 0 and 1 and the first 20 bytes of slot 2. Its value 4.5 is therefore read,
// but its number type at offset 32 is not and becomes 0. Bytes beyond 492 are ignored.
TEST_F(MemoryFileTest, ShortAndLongFilesReadOnlyWhatFits) {
  ASSERT_TRUE(SaveMemories(file, saved));
  std::string full = TempFolder::ReadAll(file);
  TempFolder::WriteAll(file, full.substr(0, 100));  // two slots and half of the third
  ASSERT_TRUE(LoadMemories(file, loaded));
  EXPECT_EQ(loaded.slots[1].value, 3.0);
  EXPECT_EQ(loaded.slots[2].value, 4.5);
  EXPECT_EQ(loaded.slots[2].numberType, 0);
  EXPECT_EQ(loaded.slots[3].value, 0);
  EXPECT_EQ(loaded.slots[kUnitsSlot].value, -99);
  EXPECT_EQ(loaded.buttons.indexA, 1);

  TempFolder::WriteAll(file, full + std::string(5000, '\x7f'));
  ASSERT_TRUE(LoadMemories(file, loaded));
  EXPECT_EQ(std::memcmp(loaded.slots, saved.slots, sizeof saved.slots), 0);
  EXPECT_EQ(loaded.buttons.indexB, 8);
}

// Saving writes the buttons as they are; the repair happens on loading. An unknown active button
// becomes a, and indices outside the range become 0.
TEST_F(MemoryFileTest, DamagedButtonBlockIsRepaired) {
  saved.buttons = MemoryButtons{7, 1000, -3};
  ASSERT_TRUE(SaveMemories(file, saved));
  ASSERT_TRUE(LoadMemories(file, loaded));
  EXPECT_EQ(loaded.buttons.activeButton, kMemoryButtonA);
  EXPECT_EQ(loaded.buttons.indexA, 0);
  EXPECT_EQ(loaded.buttons.indexB, 0);
  EXPECT_EQ(loaded.currentMemory, 0);
}

TEST_F(MemoryFileTest, SaveReplacesTheOldFileOrLeavesItWhole) {
  TempFolder::WriteAll(file, "old contents");
  ASSERT_TRUE(SaveMemories(file, saved));
  EXPECT_EQ(std::filesystem::file_size(file), 492u);

  // The temporary name cannot be written: the save fails and the file stays.
  std::filesystem::create_directory(folder.path() / "memory.mem.new");
  saved.slots[0].value = 77;
  EXPECT_FALSE(SaveMemories(file, saved));
  // The first slot still reads 1.5, not 77, so the failed save did not touch the old file.
  EXPECT_EQ(ReadAt<double>(TempFolder::ReadAll(file), 0), 1.5);

  // A missing folder is not created; the save reports failure.
  EXPECT_FALSE(SaveMemories(folder.path() / "missing" / kMemoryFileName, saved));
}

}  // namespace
}  // namespace abacine
