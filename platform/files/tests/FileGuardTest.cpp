// Guarded reads and saves: what is kept, what is written, and what the user is told once.
#include "platform/files/FileGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/FileIo.h"
#include "platform/files/tests/FilesFolder.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// Applies only to InspectFile here. The nine bytes of "a;b;c;d;e" exceed it by one, so that case
// comes out Cut although TakesShort would accept the text.
constexpr std::size_t kLimit = 8;

// Stands in for a real reader: one ';' anywhere is enough, and an empty file counts as taken
// whole. Size is not checked here because InspectFile applies the limit before it asks.
bool TakesShort(std::string_view bytes) {
  return bytes.find(';') != std::string_view::npos || bytes.empty();
}

// Ignores the read's result: a missing or unreadable file gives "", so a comparison with non-empty
// text still fails.
std::string Read(const fs::path& file) {
  std::string bytes;
  ReadFileBytes(file, bytes);
  return bytes;
}

// Writes `bytes` and counts the calls.
struct Writer {
  std::string bytes;
  bool fails = false;
  int calls = 0;
  // The returned function holds a pointer to this Writer, which must outlive it. Changes to
  // `bytes` or `fails` show in the next call.
  std::function<bool(const fs::path&)> operator()() {
    return [this](const fs::path& file) {
      ++calls;
      // A failing writer stops before touching the disk, so it leaves no file behind.
      return !fails && WriteFileBytes(file, bytes);
    };
  }
};

TEST(FileGuard, InspectTellsWholeCutAndUnreadable) {
  FilesFolder folder;
  struct Case {
    const char* what;
    const char* bytes;  // null: no file; "/": a folder where the file should be
    Found found;
  } cases[] = {
      {"missing", nullptr, Found::Whole},
      {"empty", "", Found::Whole},
      {"taken", "a;b;", Found::Whole},
      {"refused", "no fields", Found::Cut},
      {"beyond the limit", "a;b;c;d;e", Found::Cut},
      {"cannot be read", "/", Found::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder.path() / c.what;
    // The null test comes first because a std::string must not be built from a null pointer.
    if (c.bytes && std::string(c.bytes) == "/") {
      // A folder exists but yields no bytes as a file, so the read fails with nothing gathered,
      // which InspectFile reports as Unreadable rather than Cut.
      fs::create_directory(file);
    } else if (c.bytes) {
      ASSERT_TRUE(WriteFileBytes(file, c.bytes));
    }
    EXPECT_EQ(InspectFile(file, kLimit, TakesShort), c.found);
  }
}

TEST(FileGuard, AFileReadInPartIsKeptOnceBeforeItIsReplaced) {
  FilesFolder folder;
  const fs::path file = folder.path() / "Length.dat";
  ASSERT_TRUE(WriteFileBytes(file, "the user's text without a field"));
  FileGuard guard;
  NoteFound(guard, file, InspectFile(file, kLimit, TakesShort));
  Writer writer{"first;"};
  ASSERT_TRUE(SaveGuarded(guard, file, writer()));
  EXPECT_EQ(Read(file), "first;");
  // The text is longer than kLimit, yet the backup has all of it, since KeepBackup reads without a
  // limit.
  EXPECT_EQ(Read(folder.path() / "Length.bak"), "the user's text without a field");
  EXPECT_EQ(TakeSaveNotice(guard),
            u"What these files held is kept beside them as .bak, since it could not all be read: Length.dat.");
  // The first save set the entry to Whole, so this one skips the backup; otherwise "first;" would
  // replace the user's text in Length.bak.
  writer.bytes = "second;";
  ASSERT_TRUE(SaveGuarded(guard, file, writer()));
  EXPECT_EQ(Read(file), "second;");
  EXPECT_EQ(Read(folder.path() / "Length.bak"), "the user's text without a field") << "the backup stays";
  EXPECT_EQ(TakeSaveNotice(guard), u"") << "said once";
}

TEST(FileGuard, AFileThatCouldNotBeReadIsNotWrittenUntilItCanBeRead) {
  FilesFolder folder;
  const fs::path file = folder.path() / "memory.mem";
  fs::create_directory(file);  // stands for a file another program holds
  FileGuard guard;
  NoteFound(guard, file, InspectFile(file, kLimit, TakesShort));
  EXPECT_EQ(TakeUnreadNotice(guard),
            u"These files could not be read and are kept as they are: memory.mem. Another program may be using them; "
            u"they are saved over only once they can be read.");
  EXPECT_EQ(TakeUnreadNotice(guard), u"");
  Writer writer{"defaults;"};
  EXPECT_FALSE(SaveGuarded(guard, file, writer()));
  // The refusal comes before the writer is called, and the entry stays Unreadable, so the next
  // save tries the read again.
  EXPECT_EQ(writer.calls, 0);
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(TakeSaveNotice(guard),
            u"These files could not be saved: memory.mem. The folder may be read-only, or another program may be "
            u"using them.");
  // Let go of: what it holds is what the user had, so it is kept before the save.
  fs::remove(file);
  ASSERT_TRUE(WriteFileBytes(file, "user;"));
  ASSERT_TRUE(SaveGuarded(guard, file, writer()));
  EXPECT_EQ(Read(file), "defaults;");
  EXPECT_EQ(Read(folder.path() / "memory.bak"), "user;");
  // The kNotSaved bit was already told above, so only the backup sentence appears.
  EXPECT_EQ(TakeSaveNotice(guard),
            u"What these files held is kept beside them as .bak, since it could not all be read: memory.mem.");
}

TEST(FileGuard, FailedSavesAreToldOnceForEachFile) {
  FilesFolder folder;
  FileGuard guard;
  Writer writer{"x;", true};
  // No NoteFound precedes these saves, so SaveGuarded adds each entry as Whole. memory.mem fails
  // twice a round but has one entry, and names follow the order of first use. In the second round
  // the told bits silence the same failures.
  for (int round = 0; round < 2; ++round) {
    for (const char* name : {"CodeRecord.cod", "memory.mem"})
      EXPECT_FALSE(SaveGuarded(guard, folder.path() / name, writer()));
    for (const char* name : {"memory.mem", "DynaSkin.dat"})
      EXPECT_FALSE(SaveGuarded(guard, folder.path() / name, writer()));
    const std::u16string notice = TakeSaveNotice(guard);
    if (round == 0)
      EXPECT_EQ(notice,
                u"These files could not be saved: CodeRecord.cod, memory.mem, DynaSkin.dat. The folder may be "
                u"read-only, or another program may be using them.");
    else
      EXPECT_EQ(notice, u"");
  }
  writer.fails = false;
  EXPECT_TRUE(SaveGuarded(guard, folder.path() / "CodeRecord.cod", writer()));
  EXPECT_EQ(Read(folder.path() / "CodeRecord.cod"), "x;");
}

}  // namespace
}  // namespace files
