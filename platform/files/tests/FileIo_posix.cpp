// The safe replace when the saving process dies or the disk fills: the target stays whole.
// A child process saves; the test kills it, or limits the size of the files it may write.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/FileIo.h"
#include "platform/files/tests/FilesFolder.h"

namespace files {
namespace {

constexpr std::size_t kOldBytes = 1u << 20;
constexpr std::size_t kNewBytes = 2u << 20;
constexpr useconds_t kKillAfter[] = {0, 2000, 10000, 40000};  // microseconds into the saving
constexpr rlim_t kDiskRoom = 64u * 1024;                      // bytes a file may grow to

std::string ReadAll(const std::filesystem::path& file) {
  std::string bytes;
  ReadFileBytes(file, bytes);
  return bytes;
}

// The exit status of the child, or -1 if it did not exit by itself.
int WaitFor(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(SafeWriteCrash, KilledSaveLeavesTheOldOrTheNewFileWhole) {
  FilesFolder folder;
  const std::string oldBytes(kOldBytes, 'o');
  const std::string newBytes(kNewBytes, 'n');
  ASSERT_TRUE(WriteFileBytes(folder.File(), oldBytes));
  for (useconds_t delay : kKillAfter) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {  // saves one and then the other until it is killed
        SafeWriteFile(folder.File(), newBytes);
        SafeWriteFile(folder.File(), oldBytes);
      }
    }
    usleep(delay);
    kill(child, SIGKILL);
    EXPECT_EQ(WaitFor(child), -1);
    const std::string now = ReadAll(folder.File());
    EXPECT_TRUE(now == oldBytes || now == newBytes) << "killed after " << delay << " us: " << now.size() << " bytes";
  }
  // The next save succeeds over whatever the killed one left beside the file.
  EXPECT_EQ(SafeWriteFile(folder.File(), "after"), SafeWriteResult::Written);
  EXPECT_EQ(ReadAll(folder.File()), "after");
}

TEST(SafeWriteCrash, FullDiskFailsAndKeepsTheOldFile) {
  FilesFolder folder;
  ASSERT_TRUE(WriteFileBytes(folder.File(), "old contents"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing past the limit fails with EFBIG, as a write to a full disk fails.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit room{kDiskRoom, kDiskRoom};
    setrlimit(RLIMIT_FSIZE, &room);
    _exit(static_cast<int>(SafeWriteFile(folder.File(), std::string(kNewBytes, 'n'))));
  }
  EXPECT_EQ(WaitFor(child), static_cast<int>(SafeWriteResult::CantWrite));
  EXPECT_EQ(ReadAll(folder.File()), "old contents");
  EXPECT_FALSE(std::filesystem::exists(SideFilePath(folder.File())));
}

}  // namespace
}  // namespace files
