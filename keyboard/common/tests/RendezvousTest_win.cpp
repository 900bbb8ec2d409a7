// The rendezvous block shared by two processes, and the check of the windows its words
// name before anything is posted to them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/common/tests/RecordedMessages.h"

namespace zendra {
namespace {

// Tells the child process from an ordinary run of this program. Only its presence counts, not its
// value.
constexpr wchar_t kChildVariable[] = L"ZENDRA_RENDEZVOUS_CHILD";
constexpr std::uint32_t kParentWord = 0x1234ABCD;
constexpr std::uint32_t kChildWord = 0x00005678;
constexpr DWORD kChildTimeoutMs = 60000;

// Runs this test program again with only the child's test.
DWORD RunChild() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  // The path is quoted because it may contain spaces. The filter keeps the child from running the
  // parent's test and starting a child of its own.
  std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=RendezvousChild.*";
  // A child gets a copy of the environment when it is created, so the variable is set just before
  // and removed straight after. If it stayed, the child's test would also run in this process.
  SetEnvironmentVariableW(kChildVariable, L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line, so it gets the string's own buffer. No handles
  // are inherited: the child has to open the block itself.
  BOOL ok = CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  SetEnvironmentVariableW(kChildVariable, nullptr);
  if (!ok) return 0xFFFFFFFF;
  // If the wait times out, the exit code reads as STILL_ACTIVE, 259, so the parent's check for 0
  // fails.
  WaitForSingleObject(process.hProcess, kChildTimeoutMs);
  DWORD code = 0xFFFFFFFF;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// The second process: it sees what the first wrote and writes a word of its own.
TEST(RendezvousChild, SeesTheFirstProcessWord) {
  // With no buffer the call returns the size needed, which is 0 only when the variable is not set.
  if (GetEnvironmentVariableW(kChildVariable, nullptr, 0) == 0) GTEST_SKIP() << "run by the parent test";
  RecordedMessages log;
  ASSERT_TRUE(OpenRendezvousBlock(log));
  ASSERT_EQ(GetRendezvousWord(kRendezvousServerWindow), kParentWord);  // not zero-filled again
  SetRendezvousWord(kRendezvousClientWindow, kChildWord);
}

// The order matters: this process must hold the block and have written its word before the child
// starts, since the child checks that word first and stops without writing if it differs.
TEST(Rendezvous, TwoProcessesShareTheBlock) {
  RecordedMessages log;
  ASSERT_TRUE(OpenRendezvousBlock(log));
  EXPECT_TRUE(OpenRendezvousBlock(log));  // once per process
  EXPECT_TRUE(log.shown.empty());
  SetRendezvousWord(kRendezvousServerWindow, kParentWord);
  SetRendezvousWord(kRendezvousClientWindow, 0);
  // Exit code 0 is not proof enough, as a skipped test gives it too. The child's word, cleared
  // just before, shows that the child ran and reached the same block.
  EXPECT_EQ(RunChild(), 0u);
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientWindow), kChildWord);
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerWindow), kParentWord);
  SetRendezvousWord(kRendezvousServerWindow, 0);
  SetRendezvousWord(kRendezvousClientWindow, 0);
}

// Window handles have 32 significant bits even in a 64-bit process, so a 32-bit word can carry
// one. Word 0 stands for no window.
TEST(Rendezvous, WindowHandlesRoundTripThroughAWord) {
  HWND desktop = GetDesktopWindow();
  EXPECT_EQ(WindowFromWord(WordFromWindow(desktop)), desktop);
  EXPECT_EQ(WindowFromWord(0), nullptr);
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// If the class is already registered, RegisterClassW fails and the window is made from the
// existing class. The window is never shown, and the caller destroys it.
HWND MakeWindow(const wchar_t* className) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  return CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

// A message of the number posted to window, if one is waiting; 0 otherwise.
bool Received(HWND window, UINT message, WPARAM* wParam) {
  MSG msg{};
  // The filter takes this one number and leaves other messages queued. A null window means any
  // window of this thread, and also messages posted to the thread itself, so the null row would
  // catch those. When nothing is waiting, *wParam is untouched.
  if (!PeekMessageW(&msg, window, message, message, PM_REMOVE)) return false;
  *wParam = msg.wParam;
  return true;
}

TEST(Rendezvous, NothingIsPostedToAWindowThatIsNotOurs) {
  HWND server = MakeWindow(kServerWindowClass);
  HWND stranger = MakeWindow(L"SomeoneElsesWindow");
  HWND gone = MakeWindow(kClientWindowClass);
  ASSERT_TRUE(server && stranger && gone);
  // The handle keeps its value but no longer names a window, like a word left behind by a program
  // that has ended.
  DestroyWindow(gone);

  EXPECT_EQ(CheckedWindow(WordFromWindow(server), kServerWindowClass), server);
  EXPECT_EQ(CheckedWindow(WordFromWindow(server), kClientWindowClass), nullptr);  // the wrong one of ours
  EXPECT_EQ(CheckedWindow(WordFromWindow(stranger), kServerWindowClass), nullptr);
  EXPECT_EQ(CheckedWindow(WordFromWindow(gone), kClientWindowClass), nullptr);
  EXPECT_EQ(CheckedWindow(0, kServerWindowClass), nullptr);

  SetRendezvousWord(kRendezvousServerCommandMsg, kServerCommandMsg);
  WPARAM wParam = 0;
  struct Row {
    HWND window;
    std::uint32_t message;
    bool posted;
  };
  // A post needs both a window of the expected class and a private message number, so each failing
  // row spoils just one of the two.
  const Row rows[] = {{server, kServerCommandMsg, true},
                      {stranger, kServerCommandMsg, false},
                      {server, 0, false},  // no message number published
                      {nullptr, kServerCommandMsg, false}};
  for (const Row& r : rows) {
    SetRendezvousWord(kRendezvousServerWindow, WordFromWindow(r.window));
    SetRendezvousWord(kRendezvousServerCommandMsg, r.message);
    EXPECT_EQ(PostThroughBlock(kRendezvousServerWindow, kRendezvousServerCommandMsg, kServerWindowClass, 7, 97),
              r.posted);
    // This also takes the message off the queue, so a later row cannot mistake it for its own.
    EXPECT_EQ(Received(r.window, kServerCommandMsg, &wParam), r.posted);
  }
  // The 7 comes from the first row, the only one that posts; the later rows leave wParam as it
  // was.
  EXPECT_EQ(wParam, 7u);
  // The words are cleared before the windows go, so the shared block does not name a destroyed
  // window.
  SetRendezvousWord(kRendezvousServerWindow, 0);
  SetRendezvousWord(kRendezvousServerCommandMsg, 0);
  DestroyWindow(server);
  DestroyWindow(stranger);
}

}  // namespace
}  // namespace zendra
