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

// Gives each test its own folder, named after the test, and settings that name it as the
// installation directory, so that loading and saving work on real files there.
class CustomSlidesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zendra-editor-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since a stray backup would upset the
    // checks.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Zendra slidefiles");
    settings_.SetString(kProductKeyPath, kInstallationDirectoryValue, dir_.u16string());
    // Written with backslashes, as the expected messages show it; access to the disk goes through
    // File instead.
    path_ = dir_.u16string() + u"\\Zendra slidefiles\\CustomSlides.txt";
  }
  void TearDown() override {
    // Gives back the write permission that ReadOnlyFileIsLeftAsItWas takes away, because Windows
    // does not delete a read-only file. The error code absorbs the failure in tests that leave no
    // such file.
    std::filesystem::permissions(File("CustomSlides.txt"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path File(const char* name) const { return dir_ / "Zendra slidefiles" / name; }
  std::string Read(const char* name) const {
    std::string bytes;
    // The result is dropped, so an empty string from Read does not prove that the file exists.
    files::ReadFileBytes(File(name), bytes);
    return bytes;
  }
  // A failed ASSERT in a helper leaves only the helper; the test itself runs on.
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

// Every save keeps the version it replaces as CustomSlides.bak, one generation.
TEST_F(CustomSlidesOnDisk, UnchangedStoreIsWrittenBackInOrderAndThePreviousVersionKept) {
  // Out of order on purpose: sections swapped, names in mixed case, separators of one space or one
  // tab. Saving sorts the sections and keys and writes two tabs, while b1 stays before b2.
  const std::string original = "[southwest]\nb sw\n[North]\nb\tb1\n&#321; first\n<enter>\t&#8364;\xB6two\nb b2\n";
  Write("CustomSlides.txt", original);
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  EXPECT_TRUE(messages_.shown.empty());
  ASSERT_TRUE(SaveCustomSlides(slides, messages_));
  EXPECT_EQ(Read("CustomSlides.txt"), kWritten);
  // Neither .new file may be left behind by a successful save.
  EXPECT_FALSE(std::filesystem::exists(File("CustomSlides.txt.new")));
  EXPECT_FALSE(std::filesystem::exists(File("CustomSlides.bak.new")));
  EXPECT_EQ(Read("CustomSlides.bak"), original);

  CustomSlides again;
  LoadCustomSlides(again, settings_, messages_);
  AddSlide(again.store, 1, 7, u'c', u"new");
  ASSERT_TRUE(SaveCustomSlides(again, messages_));
  // The backup now holds the output of the first save, no longer the original text.
  EXPECT_EQ(Read("CustomSlides.bak"), kWritten);
  EXPECT_NE(Read("CustomSlides.txt"), kWritten);
  EXPECT_TRUE(messages_.shown.empty());
}

// A file an editor saved as UTF-16, or one with NUL bytes, is not read as an empty slide
// file: the editor says why and saves over it only when the user agrees.
TEST_F(CustomSlidesOnDisk, FileThatIsNoSlideFileIsSavedOverOnlyWhenAgreed) {
  const struct {
    const char* name;
    // Built with an explicit length, because a plain literal would end at its first NUL.
    std::string bytes;
    const char16_t* message;
  } cases[] = {
      {"UTF-16 little-endian", std::string("\xFF\xFE[\0N\0]\0\n\0", 10), u"it holds UTF-16 text."},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0[\0N\0]\0\n", 10), u"it holds UTF-16 text."},
      {"NUL bytes", std::string("[NORTH]\na\t\tx\0y\n", 16), u"it holds NUL bytes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the backup of the previous case, so that the check after the refused save speaks for
    // this case alone.
    std::filesystem::remove(File("CustomSlides.bak"));
    Write("CustomSlides.txt", c.bytes);
    RecordedMessages messages;
    CustomSlides slides;
    LoadCustomSlides(slides, settings_, messages);
    const std::u16string why = u"CustomSlides.txt is not a slide file: " + std::u16string(c.message);
    EXPECT_EQ(messages.shown, (Lines{u"Zendra Slides: " + why}));
    EXPECT_EQ(slides.store.first, kNoSlide);
    EXPECT_EQ(OverwriteQuestion(slides), why +
                                             u" Save the slides over it? The file as it is now is kept as "
                                             u"CustomSlides.bak.");
    AddSlide(slides.store, 1, 7, u'a', u"new");
    // Without the third argument the save is refused, and neither the file nor a backup is
    // touched.
    EXPECT_FALSE(SaveCustomSlides(slides, messages));
    EXPECT_EQ(Read("CustomSlides.txt"), c.bytes);
    EXPECT_FALSE(std::filesystem::exists(File("CustomSlides.bak")));
    // The argument true is the user's agreement; the backup then holds the foreign bytes
    // unchanged.
    ASSERT_TRUE(SaveCustomSlides(slides, messages, true));
    EXPECT_EQ(Read("CustomSlides.txt"), "\n[NORTH]\n\na\t\tnew\n");
    EXPECT_EQ(Read("CustomSlides.bak"), c.bytes);
    // Still the one message from loading: neither the refused save nor the agreed one adds
    // another.
    EXPECT_EQ(messages.shown.size(), 1u);
  }
}

TEST_F(CustomSlidesOnDisk, MissingFileLeavesEmptyStoreAndIsCreated) {
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  EXPECT_EQ(messages_.shown, (Lines{u"Zendra: Can't open slide file " + path_ + u". Please reinstall"}));
  EXPECT_EQ(slides.store.first, kNoSlide);
  ASSERT_TRUE(SaveCustomSlides(slides, messages_));
  // Checked apart from the content, which would read as empty either way.
  EXPECT_TRUE(std::filesystem::exists(File("CustomSlides.txt")));
  // A store without slides writes no section headers, so the file has no bytes at all.
  EXPECT_EQ(Read("CustomSlides.txt"), "");
}

TEST_F(CustomSlidesOnDisk, UnreadableLinesAreReportedOnceAndKeptInTheBackup) {
  std::string file = "[NORTH]\na\t\tgood\n";
  for (int i = 0; i < 8; ++i) file += "<nokey" + std::to_string(i) + ">\t\tx\n";
  // A key without text is the ninth unreadable line, after the eight with unknown key names.
  file += "b\n";
  Write("CustomSlides.txt", file);
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  // Single messages stop at kMaxReaderBoxes; one more follows with the count of all 9 lines.
  ASSERT_EQ(messages_.shown.size(), kMaxReaderBoxes + 1);
  EXPECT_EQ(messages_.shown[0], u"Invalid slide definition: <nokey0>");
  EXPECT_EQ(messages_.shown.back(), u"Zendra Slides: 9 lines of " + path_ +
                                        u" could not be read. They are left out when the slides are saved; the "
                                        u"file as it was is kept as CustomSlides.bak.");
  // Needs no agreement, unlike a file that is no slide file: some lines were read, and the rest
  // survive in the backup.
  ASSERT_TRUE(SaveCustomSlides(slides, messages_));
  EXPECT_EQ(Read("CustomSlides.txt"), "\n[NORTH]\n\na\t\tgood\n");
  EXPECT_EQ(Read("CustomSlides.bak"), file);
}

TEST_F(CustomSlidesOnDisk, ReadOnlyFileIsLeftAsItWas) {
  Write("CustomSlides.txt", "[NORTH]\na\t\told\n");
  CustomSlides slides;
  LoadCustomSlides(slides, settings_, messages_);
  // Makes the store differ from the file, so that a write that got through would show in the last
  // check.
  AddSlide(slides.store, 2, 7, u'n', u"new");
  // All three write permissions have to go, since Windows knows only a single read-only attribute
  // for the file.
  std::filesystem::permissions(
      File("CustomSlides.txt"),
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  EXPECT_FALSE(SaveCustomSlides(slides, messages_));
  // The load succeeded without a message, so this one comes from the save.
  EXPECT_EQ(messages_.shown, (Lines{u"Zendra: Can't open slide file " + path_ + u". Please reinstall"}));
  EXPECT_EQ(Read("CustomSlides.txt"), "[NORTH]\na\t\told\n");
}

TEST_F(CustomSlidesOnDisk, NoInstallationDirectory) {
  MemorySettingsStore empty;
  CustomSlides slides;
  LoadCustomSlides(slides, empty, messages_);
  EXPECT_FALSE(SaveCustomSlides(slides, messages_));
  // The same message twice: once from loading, once from saving.
  EXPECT_EQ(messages_.shown, (Lines{u"Zendra: Can't find installation directory. Please reinstall",
                                    u"Zendra: Can't find installation directory. Please reinstall"}));
}

}  // namespace
}  // namespace zendra
