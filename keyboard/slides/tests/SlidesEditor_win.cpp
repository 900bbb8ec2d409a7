// ZendraSlides.exe driven with window messages from another process, the slide file
// checked afterwards; and the file chooser with and without the file kit's library.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/common/RendezvousBlock.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/slides/SlidesEditor_win.h"
#include "keyboard/slides/SlidesResources.h"
#include "platform/WideText.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

// Runs the slide editor as a separate process, drives it with window messages and compares the
// slide file's bytes once it has exited. The fixture points the registry at a folder under the
// temp path, so the editor started afterwards works on a file the test wrote. Commands are posted
// and return at once, so the tests poll a shared rendezvous word for the editor's topmost window
// before they take the next step. The file chooser test starts no editor: it calls ChooseFile in
// this process and switches the DLL directory between two libraries and none.
constexpr wchar_t kProductKey[] = L"Software\\Durnwell Solutions\\Zendra";
constexpr wchar_t kOptionsKey[] = L"Software\\Durnwell Solutions\\Zendra\\Options";
constexpr DWORD kWaitStep = 50;
// 400 polls of 50 ms let a wait last about 20 seconds before it gives up with null.
constexpr int kWaitSteps = 400;

std::wstring TempFolder(const wchar_t* name) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends its result with a backslash, so the name is appended directly. A folder left
  // by an earlier run makes CreateDirectoryW fail, which is ignored, and is used again.
  std::wstring folder = std::wstring(temp) + name;
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

void PutString(const wchar_t* key, const wchar_t* name, const std::wstring& value) {
  HKEY k = nullptr;
  // A failed ASSERT leaves only this helper, not its caller. Called from SetUp it still counts as
  // a fatal failure, so the test body does not run.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
            ERROR_SUCCESS);
  // The size is in bytes and includes the closing null, as REG_SZ requires: "ab" gives (2 + 1) * 2
  // = 6.
  RegSetValueExW(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(k);
}

void PutNumber(const wchar_t* key, const wchar_t* name, DWORD value) {
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(k, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(k);
}

// The editor's topmost window once it is another than `before`, or null.
HWND WaitForTopWindow(HWND before) {
  for (int i = 0; i < kWaitSteps; ++i) {
    // Read afresh on each pass, because the editor's topmost window changes as dialogs open and
    // close. Passing the current window as `before` waits for the next one, in either direction.
    HWND top = CheckedWindow(GetRendezvousWord(kRendezvousSlidesEditorWindow), L"#32770");
    if (top != nullptr && top != before && IsWindowVisible(top)) return top;
    Sleep(kWaitStep);
  }
  return nullptr;
}

// A message box of the editor with this caption once it is shown (its text set), or null.
HWND WaitForBox(const wchar_t* caption) {
  for (int i = 0; i < kWaitSteps; ++i) {
    HWND box = FindWindowW(L"#32770", caption);
    if (box && IsWindowVisible(box)) return box;
    Sleep(kWaitStep);
  }
  return nullptr;
}

std::wstring BoxText(HWND box) {
  wchar_t text[256] = {};
  // 0xFFFF is the identifier Windows gives the text control of a message box. Text beyond 255
  // characters is cut.
  GetDlgItemTextW(box, 0xFFFF, text, 256);
  return text;
}

int ItemCount(HWND list) {
  // This message carries no pointers, so it works on a list view in another process; messages that
  // pass an item structure would not.
  return static_cast<int>(SendMessageW(GetDlgItem(list, IDC_SLIDES), LVM_GETITEMCOUNT, 0, 0));
}

void Command(HWND window, int id, int notification = 0, HWND control = nullptr) {
  // Posted, not sent: a command that opens a modal dialog or a message box would keep SendMessageW
  // from returning until that window closes.
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(control));
}

PROCESS_INFORMATION StartEditor() {
  // CreateProcessW may write to its command line, so this is a local array and not a pointer to a
  // literal.
  wchar_t command[] = L"ZendraSlides.exe";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. The
  // caller owns both handles and closes them.
  EXPECT_TRUE(
      CreateProcessW(ZENDRA_SLIDES_EXE, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  return process;
}

// A string value of the current user's registry, and whether it was there.
bool GetString(const wchar_t* key, const wchar_t* name, std::wstring* value) {
  wchar_t text[MAX_PATH] = {};
  // In bytes, and one character short of the buffer, so the zeroed last character remains as a
  // terminator.
  DWORD size = sizeof text - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return false;
  *value = text;
  return true;
}

class SlidesEditorProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before PutString below overwrites the value. The result also tells TearDown
    // whether to restore the value or delete it.
    hadDirectory_ = GetString(kProductKey, L"Installation directory", &oldDirectory_);
    folder_ = TempFolder(L"zendra-slides-editor");
    CreateDirectoryW((folder_ + L"\\Zendra slidefiles").c_str(), nullptr);
    file_ = wide::fromWide(folder_ + L"\\Zendra slidefiles\\CustomSlides.txt");
    PutString(kProductKey, L"Installation directory", folder_);
    PutNumber(kOptionsKey, L"Use slides for", 0);
    // Clears any window an earlier editor left here, so that WaitForTopWindow(nullptr) cannot take
    // it for the new one.
    SetRendezvousWord(kRendezvousSlidesEditorWindow, 0);
  }
  // The installation directory as it was, for whoever uses this prefix next.
  void TearDown() override {
    DeleteFileW(wide::toWide(file_).c_str());
    if (hadDirectory_) {
      PutString(kProductKey, L"Installation directory", oldDirectory_);
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kProductKey, L"Installation directory");
    }
  }
  bool hadDirectory_ = false;
  std::wstring oldDirectory_;
  std::wstring folder_;
  std::u16string file_;
};

// How many main windows of the editor are open.
int EditorWindows() {
  int count = 0;
  // A lambda with captures cannot become a callback pointer, so the count travels through the
  // LPARAM. Returning TRUE keeps the enumeration going past a match.
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t title[32] = {};
        wchar_t name[16] = {};
        GetWindowTextW(window, title, 32);
        GetClassNameW(window, name, 16);
        if (IsWindowVisible(window) && std::wstring(title) == L"Zendra Slides" && std::wstring(name) == L"#32770")
          ++*reinterpret_cast<int*>(found);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(SlidesEditorProcess, TwoStartsAtOnceGiveOneEditor) {
  ASSERT_TRUE(files::WriteFileBytes(files::NativePath(file_), "\n[NORTH]\n\na\t\tfirst\n"));
  PROCESS_INFORMATION first = StartEditor();
  PROCESS_INFORMATION second = StartEditor();
  HWND main = WaitForTopWindow(nullptr);
  ASSERT_NE(main, nullptr);
  HANDLE both[2] = {first.hProcess, second.hProcess};
  // One of the two ends by itself; the other keeps the one window.
  const DWORD ended = WaitForMultipleObjects(2, both, FALSE, 15000);
  ASSERT_TRUE(ended == WAIT_OBJECT_0 || ended == WAIT_OBJECT_0 + 1);
  // Leaves a wrongly opened second window time to appear before the count.
  Sleep(500);
  EXPECT_EQ(EditorWindows(), 1);
  PostMessageW(main, WM_COMMAND, IDOK, 0);
  // A process handle stays signalled after exit, so waiting for both also works for the one that
  // ended earlier.
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 20000), WAIT_OBJECT_0);
  for (const PROCESS_INFORMATION& p : {first, second}) {
    CloseHandle(p.hThread);
    CloseHandle(p.hProcess);
  }
}

// A one-letter field of the editor shows the widest character of its font (Tahoma bold
// of the points, made here again: the editor's font belongs to its process) whole.
bool HoldsWidestCharacter(HWND field, std::uint32_t points) {
  HFONT font = MakeFont(kTahomaFace, points, true, false);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  const bool measured = GetTextMetricsW(dc, &metrics) && metrics.tmMaxCharWidth > 0;
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  RECT client{};
  return field && measured && GetClientRect(field, &client) && client.right - client.left >= metrics.tmMaxCharWidth;
}

TEST_F(SlidesEditorProcess, AddsASlideThroughTheDialogsAndSavesAtExit) {
  ASSERT_TRUE(files::WriteFileBytes(files::NativePath(file_), "\n[NORTH]\n\na\t\tfirst\n\n[EAST]\n\na\t\teast\n"));
  PROCESS_INFORMATION editor = StartEditor();
  HWND main = WaitForTopWindow(nullptr);
  ASSERT_NE(main, nullptr);

  // A second start brings the running editor forward and ends at once.
  PROCESS_INFORMATION second = StartEditor();
  EXPECT_EQ(WaitForSingleObject(second.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(second.hThread);
  CloseHandle(second.hProcess);

  Command(main, IDC_DEFINE_LETTER);
  HWND list = WaitForTopWindow(main);
  ASSERT_NE(list, nullptr);
  wchar_t letter[4] = {};
  GetDlgItemTextW(list, IDC_LIST_LETTER, letter, 4);
  EXPECT_STREQ(letter, L"a");
  EXPECT_EQ(ItemCount(list), 2);
  EXPECT_TRUE(HoldsWidestCharacter(GetDlgItem(list, IDC_LIST_LETTER), 10));

  // Add with an empty text is refused; Cancel leaves the list as it was.
  Command(list, IDC_CMD_ADD);
  HWND definition = WaitForTopWindow(list);
  ASSERT_NE(definition, nullptr);
  Command(definition, IDOK);
  HWND box = WaitForBox(L"Cannot save");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(BoxText(box), L"Slide expansion text is empty.");
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  Sleep(300);
  Command(definition, IDCANCEL);
  ASSERT_EQ(WaitForTopWindow(definition), list);

  // South east, a leading blank, a reference and a line break.
  Command(list, IDC_CMD_ADD);
  definition = WaitForTopWindow(list);
  ASSERT_NE(definition, nullptr);
  EXPECT_TRUE(HoldsWidestCharacter(GetDlgItem(definition, IDC_DEF_KEY), 9));
  HWND combo = GetDlgItem(definition, IDC_DEF_DIRECTION);
  SendMessageW(combo, CB_SETCURSEL, 3, 0);
  Command(definition, IDC_DEF_DIRECTION, CBN_SELCHANGE, combo);
  SetDlgItemTextW(definition, IDC_DEF_TEXT, L" &#8364;x\r\ny");
  Command(definition, IDOK);
  ASSERT_EQ(WaitForTopWindow(definition), list);
  EXPECT_EQ(ItemCount(list), 3);

  Command(list, IDOK);
  ASSERT_EQ(WaitForTopWindow(list), main);
  Command(main, IDOK);
  ASSERT_EQ(WaitForSingleObject(editor.hProcess, 20000), WAIT_OBJECT_0);
  CloseHandle(editor.hThread);
  CloseHandle(editor.hProcess);

  std::string written;
  ASSERT_TRUE(files::ReadFileBytes(files::NativePath(file_), written));
  EXPECT_EQ(written, "\n[NORTH]\n\na\t\tfirst\n\n[EAST]\n\na\t\teast\n\n[SOUTHEAST]\n\na\t\t<space>&#8364;x\xB6y\n");
}

// ---- file chooser -------------------------------------------------------------------

bool gOpenDialogSeen = false;

// The open dialog blocks ChooseFile but runs a message loop on this thread, which dispatches this
// timer. It fires again until a visible dialog is found, then cancels that dialog and stops
// itself. A timer callback has no argument for caller data, hence the global flag.
void CALLBACK CancelOpenDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        gOpenDialogSeen = true;
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return FALSE;
      },
      0);
  if (gOpenDialogSeen) KillTimer(nullptr, timer);
}

TEST(FileChooser, KitLibraryWithAndWithoutTheFunctionAndThePlatformDialog) {
  SetEnvironmentVariableW(L"TGETFILE_CHOICE", L"\\Windows\\calc.exe");
  SetDllDirectoryW(TGETFILE_WITH_EXPORT);
  EXPECT_EQ(ChooseFile(), u"\\Windows\\calc.exe");
  SetEnvironmentVariableW(L"TGETFILE_CHOICE", nullptr);
  EXPECT_EQ(ChooseFile(), u"");  // the kit cancelled
  SetDllDirectoryW(TGETFILE_WITHOUT_EXPORT);
  SetEnvironmentVariableW(L"TGETFILE_CHOICE", L"\\Windows\\calc.exe");
  // The library loads but lacks the function, and the answer is empty without the platform dialog.
  // No timer is running yet, so a dialog here would wait for a user.
  EXPECT_EQ(ChooseFile(), u"");
  EXPECT_EQ(GetModuleHandleW(L"tgetfile.dll"), nullptr);  // released after the call

  // Null restores the default search order, so neither test library is found and ChooseFile turns
  // to the platform dialog.
  SetDllDirectoryW(nullptr);
  // With a null window SetTimer ignores the given identifier and returns a new one, which
  // KillTimer needs.
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, CancelOpenDialog);
  EXPECT_EQ(ChooseFile(), u"");
  // Needed when no dialog was seen; otherwise the callback has already stopped the timer.
  KillTimer(nullptr, timer);
  EXPECT_TRUE(gOpenDialogSeen);
}

}  // namespace
}  // namespace zendra
