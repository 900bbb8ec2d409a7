// Loading and saving the editor's slide file on disk.
#include "keyboard/slides/CustomSlides.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/common/tests/RecordedMessages.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

using Lines = std::vector<std::u16string>;

class CustomSlidesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zendra-editor-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Zendra slidefiles");
    settings_.SetString(kProductKeyPath, kInstallationDirectoryValue, dir_.u16string());
    path_ = dir_.u16string() + u"\\Zendra slidefiles\\CustomSlides.txt";
  }
  void TearDown() override {
    std::filesystem::permissions(File("CustomSlides.txt"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path File(const char* name) const { return dir_ / "Zendra slidefiles" / name; }
  std::string Read(const char* name) const {
    std::string bytes;
    files::ReadFileBytes(File(name), bytes);
    return bytes;
  }
  void Write(const char* name, const std::string& bytes) { ASSERT_TRUE(files::WriteFileBytes(File(name), bytes)); }

  std::filesystem::path dir_;
  std::u16string path_;
  MemorySettingsStore settings_;
  RecordedMessages messages_;
  std::error_code ignored_;
};

// Sections in code order, alternatives in their order, a reference, a line break.
const std::string kWritten =
    "\n[NORTH]\n\n&#321;\t\tfirst\nb\t\tb1\nb\t\tb2\n<enter>\t\t&#8364;\xB6two\n"
    "\n[SOUTHWEST]\n\nb\t\tsw\n";

TEST_F(CustomSlidesOnDisk, UnchangedStoreIsWrittenBackInOrder) {
  Write("CustomSlides.txt", "[southwest]\nb sw\n[North]\nb\tb1\n&#321; first\n<enter>\t&#8364;\xB6two\nb b2\n");
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  EXPECT_TRUE(messages_.shown.empty());
  ASSERT_TRUE(SaveCustomSlides(slides, messages_));
  EXPECT_EQ(Read("CustomSlides.txt"), kWritten);
  EXPECT_FALSE(std::filesystem::exists(File("CustomSlides.txt.new")));
  EXPECT_FALSE(std::filesystem::exists(File("CustomSlides.bak")));

  CustomSlides again;
  LoadCustomSlides(again, settings_, messages_);
  ASSERT_TRUE(SaveCustomSlides(again, messages_));
  EXPECT_EQ(Read("CustomSlides.txt"), kWritten);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(CustomSlidesOnDisk, MissingFileLeavesEmptyStoreAndIsCreated) {
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  EXPECT_EQ(messages_.shown, (Lines{u"Zendra: Can't open slide file " + path_ + u". Please reinstall"}));
  EXPECT_EQ(slides.store.first, kNoSlide);
  ASSERT_TRUE(SaveCustomSlides(slides, messages_));
  EXPECT_TRUE(std::filesystem::exists(File("CustomSlides.txt")));
  EXPECT_EQ(Read("CustomSlides.txt"), "");
}

TEST_F(CustomSlidesOnDisk, UnreadableLinesAreReportedOnceAndKeptInTheBackup) {
  std::string file = "[NORTH]\na\t\tgood\n";
  for (int i = 0; i < 8; ++i) file += "<nokey" + std::to_string(i) + ">\t\tx\n";
  file += "b\n";
  Write("CustomSlides.txt", file);
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  ASSERT_EQ(messages_.shown.size(), kMaxReaderBoxes + 1);
  EXPECT_EQ(messages_.shown[0], u"Invalid slide definition: <nokey0>");
  EXPECT_EQ(messages_.shown.back(), u"Zendra Slides: 9 lines of " + path_ +
                                        u" could not be read. They are left out when the slides are saved; the "
                                        u"file as it was is kept as CustomSlides.bak.");
  ASSERT_TRUE(SaveCustomSlides(slides, messages_));
  EXPECT_EQ(Read("CustomSlides.txt"), "\n[NORTH]\n\na\t\tgood\n");
  EXPECT_EQ(Read("CustomSlides.bak"), file);
}

TEST_F(CustomSlidesOnDisk, ReadOnlyFileIsLeftAsItWas) {
  Write("CustomSlides.txt", "[NORTH]\na\t\told\n");
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  AddSlide(slides.store, 2, 7, u'n', u"new");
  std::filesystem::permissions(
      File("CustomSlides.txt"),
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  EXPECT_FALSE(SaveCustomSlides(slides, messages_));
  EXPECT_EQ(messages_.shown, (Lines{u"Zendra: Can't open slide file " + path_ + u". Please reinstall"}));
  EXPECT_EQ(Read("CustomSlides.txt"), "[NORTH]\na\t\told\n");
}

TEST_F(CustomSlidesOnDisk, NoInstallationDirectory) {
  MemorySettingsStore empty;
  CustomSlides slides;
  LoadCustomSlides(slides, empty, messages_);
  EXPECT_FALSE(SaveCustomSlides(slides, messages_));
  EXPECT_EQ(messages_.shown, (Lines{u"Zendra: Can't find installation directory. Please reinstall",
                                    u"Zendra: Can't find installation directory. Please reinstall"}));
}

}  // namespace
}  // namespace zendra
