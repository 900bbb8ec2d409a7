// Abacine's window under Wine: the program as a process (single instance, saving at
// close), and the main window in this process driven with messages (accelerator, the
// settings dialog). Every test has its own data folder, named by the registry value.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/MemoryFile.h"
#include "calc/engine/MemoryState.h"
#include "calc/keypad/DataText.h"
#include "calc/keypad/PopupActions.h"
#include "calc/keypad/PopupMenus.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/LineDrawing_win.h"
#include "calc/shell/MainWindow_win.h"
#include "calc/shell/Skin_win.h"
#include "calc/shell/tests/TestDataFolder_win.h"
#include "calc/units/UnitsMode.h"
#include "platform/GdiObjects_win.h"
#include "platform/Utf8Text.h"
#include "platform/WideText.h"
#include "platform/shell/tests/OpenDialog_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kClassName[] = L"AbacineMain";
constexpr wchar_t kTitle[] = L"Tarvine10";
constexpr DWORD kStartTimeoutMs = 30000;
constexpr UINT kWatchPeriodMs = 50;
constexpr int kMessageBoxTextId = 0xFFFF;  // the text of a message box

void WriteText(const fs::path& file, std::u16string_view text) {
  std::string bytes = FileBytesFromText(text);
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// A data folder with a skin, one skin record and a settings file, named by the registry
// value "path" for the length of a test; the value as it was comes back afterwards.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeTempFolder(L"abacine");
    fs::copy_file(WinePath(ABACINE_TEST_SKIN), folder / ShownPicture(L"Skin0.png"));
    WriteText(folder / L"groupdata.dat",
              u"skins;Skin0.png;0;0;FFFFFF;000000;000000;000000;0000FF;000000;C0C0C0;000000;");
    WriteText(folder / L"groupnr.dat", u";1;0;4;2;0;0;0;");
    ASSERT_TRUE(dataPath.Point(folder));
  }

  void TearDown() override {
    dataPath.Restore();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::u16string FileText(const wchar_t* name) { return TextFromFileBytes(ReadBytes(folder / name)); }

  fs::path folder;
  DataPathOverride dataPath;
};

// ---- the program as a process ----

struct Process {
  PROCESS_INFORMATION info{};
  bool started = false;

  bool Start() {
    std::wstring command = L"\"" + WinePath(ABACINE_EXE).wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info);
    return started;
  }
  // The exit code, or -1 when it did not end in time.
  long Wait(DWORD ms = kStartTimeoutMs) {
    if (WaitForSingleObject(info.hProcess, ms) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return static_cast<long>(code);
  }
  ~Process() {
    if (!started) return;
    if (WaitForSingleObject(info.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(info.hProcess, 1);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
};

HWND WaitForMainWindow() {
  for (DWORD waited = 0; waited < kStartTimeoutMs; waited += kWatchPeriodMs) {
    HWND window = FindWindowW(kClassName, kTitle);
    if (window && IsWindowVisible(window)) return window;
    Sleep(kWatchPeriodMs);
  }
  return nullptr;
}

using ProgramTest = DataFolder;

TEST_F(ProgramTest, SecondStartExitsWithZeroAndLeavesTheFirstRunning) {
  Process first, second;
  ASSERT_TRUE(first.Start());
  HWND window = WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.Wait(), 0);
}

// Two starts with no pause between them: one of them exits with 0 at once, the other runs
// with the one window, which is in front.
TEST_F(ProgramTest, TwoQuickStartsLeaveOneCalculator) {
  constexpr DWORD kSecondExitMs = 20000;
  for (int trial = 0; trial < 3; ++trial) {
    SCOPED_TRACE(trial);
    Process first, second;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    HANDLE both[] = {first.info.hProcess, second.info.hProcess};
    const DWORD ended = WaitForMultipleObjects(2, both, FALSE, kSecondExitMs);
    ASSERT_LT(ended, WAIT_OBJECT_0 + 2) << "both calculators still run";
    Process& left = ended == WAIT_OBJECT_0 ? second : first;
    Process& gone = ended == WAIT_OBJECT_0 ? first : second;
    EXPECT_EQ(gone.Wait(0), 0);
    HWND window = WaitForMainWindow();
    ASSERT_NE(window, nullptr);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    EXPECT_EQ(owner, left.info.dwProcessId);
    EXPECT_EQ(left.Wait(0), -1) << "the other calculator runs on";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(left.Wait(), 0);
  }
}

// The files the program starts with come back unchanged at every end of the program, so
// it read them at creation and wrote them at shut-down.
TEST_F(ProgramTest, EveryEndSavesTheCodeRecordAndTheMemories) {
  const std::u16string record = u";2;0;2;1;:D2;:D1;:D2;" + std::u16string(18, u';');
  MemoryState memory{};
  for (int i = 0; i < kMemorySlotCount; ++i) memory.slots[i] = ClearedValueRecord();
  memory.slots[3].value = 10;
  memory.slots[7].value = -2.5;
  memory.buttons = MemoryButtons{kMemoryButtonB, 3, 7};
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
  } cases[] = {{"WM_CLOSE", WM_CLOSE, 0}, {"a hardware key", WM_KEYDOWN, VK_ESCAPE}, {"a letter key", WM_KEYDOWN, 'Q'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(folder / L"CodeRecord.cod", record);
    ASSERT_TRUE(SaveMemories(folder / L"memory.mem", memory));
    std::string memoryBytes = ReadBytes(folder / L"memory.mem");
    fs::last_write_time(folder / L"memory.mem", fs::last_write_time(folder / L"memory.mem") - std::chrono::hours(1));
    auto before = fs::last_write_time(folder / L"memory.mem");
    Process program;
    ASSERT_TRUE(program.Start());
    HWND window = WaitForMainWindow();
    ASSERT_NE(window, nullptr);
    PostMessageW(window, c.message, c.wParam, 0);
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(fs::last_write_time(folder / L"memory.mem"), before) << "memory.mem was written";
    EXPECT_EQ(ReadBytes(folder / L"memory.mem"), memoryBytes);
    EXPECT_TRUE(FileText(L"CodeRecord.cod") == record);
  }
}

// A file held open by another program, which shares it with nobody.
struct HeldFile {
  HANDLE handle;
  explicit HeldFile(const fs::path& file)
      : handle(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() { Release(); }
  void Release() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
  }
};

// The text of the message box the process shows, answered with OK; empty when none came.
std::wstring AnswerMessageBox(DWORD process) {
  struct Search {
    DWORD process;
    HWND box;
  } search{process, nullptr};
  for (DWORD waited = 0; waited < kStartTimeoutMs && !search.box; waited += kWatchPeriodMs) {
    Sleep(kWatchPeriodMs);
    EnumWindows(
        [](HWND w, LPARAM out) {
          auto* s = reinterpret_cast<Search*>(out);
          DWORD owner = 0;
          GetWindowThreadProcessId(w, &owner);
          wchar_t name[16] = {};
          GetClassNameW(w, name, 16);
          if (owner != s->process || std::wstring(name) != L"#32770" || !IsWindowVisible(w)) return TRUE;
          s->box = w;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
  }
  if (!search.box) return {};
  wchar_t text[1024] = {};
  GetDlgItemTextW(search.box, kMessageBoxTextId, text, 1024);
  PostMessageW(search.box, WM_COMMAND, IDOK, 0);
  return text;
}

bool Says(const std::wstring& text, const wchar_t* part) {
  return text.find(part) != std::wstring::npos;
}

// Files another program holds while the calculator starts are neither read nor written
// over: the user hears of them at start, and of the saves not made at close. Once they
// are let go of, the next save keeps what they held as .bak before it replaces them.
TEST_F(ProgramTest, FilesHeldAtStartAreKeptAndTheUserIsTold) {
  const std::u16string record = u";1;0;1;0;:D2;:D2;" + std::u16string(19, u';');
  MemoryState memory{};
  for (int i = 0; i < kMemorySlotCount; ++i) memory.slots[i] = ClearedValueRecord();
  memory.slots[0].value = 15;
  for (bool letGo : {false, true}) {
    SCOPED_TRACE(letGo ? "let go of before the end" : "held to the end");
    WriteText(folder / L"CodeRecord.cod", record);
    ASSERT_TRUE(SaveMemories(folder / L"memory.mem", memory));
    const std::string memoryBytes = ReadBytes(folder / L"memory.mem");
    HeldFile heldRecord(folder / L"CodeRecord.cod"), heldMemory(folder / L"memory.mem");
    ASSERT_NE(heldRecord.handle, INVALID_HANDLE_VALUE);
    Process program;
    ASSERT_TRUE(program.Start());
    const std::wstring atStart = AnswerMessageBox(program.info.dwProcessId);
    EXPECT_TRUE(Says(atStart, L"could not be read and are kept as they are: CodeRecord.cod, memory.mem.")) << atStart;
    HWND window = WaitForMainWindow();
    ASSERT_NE(window, nullptr);
    if (letGo) {
      heldRecord.Release();
      heldMemory.Release();
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    const std::wstring atClose = AnswerMessageBox(program.info.dwProcessId);
    EXPECT_EQ(program.Wait(), 0);
    heldRecord.Release();
    heldMemory.Release();
    EXPECT_TRUE(FileText(L"CodeRecord.cod") == record || letGo) << "not written over";
    EXPECT_TRUE(ReadBytes(folder / L"memory.mem") == memoryBytes || letGo);
    if (letGo) {
      EXPECT_TRUE(
          Says(atClose, L"kept beside them as .bak, since it could not all be read: CodeRecord.cod, memory.mem."))
          << atClose;
      EXPECT_TRUE(FileText(L"CodeRecord.bak") == record);
      EXPECT_EQ(ReadBytes(folder / L"memory.bak"), memoryBytes);
    } else {
      EXPECT_TRUE(Says(atClose, L"could not be saved: CodeRecord.cod, memory.mem.")) << atClose;
    }
  }
}

// The value "path" of another type than a string is a missing value: its bytes never
// become a folder. A string with variables is expanded.
using DataFolderValueTest = DataFolder;
TEST_F(DataFolderValueTest, OnlyAStringNamesTheDataFolder) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Tarvine\\Abacine", 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  const DWORD letterA = 65;
  const wchar_t root[] = L"C:\\";
  const wchar_t withVariable[] = L"%SystemDrive%\\Abacine";
  struct Case {
    const char* what;
    DWORD type;
    const void* bytes;
    DWORD size;
    std::wstring folder;  // empty: the text of a missing value
  } cases[] = {
      {"REG_DWORD 65", REG_DWORD, &letterA, sizeof letterA, L""},
      {"REG_BINARY C:\\", REG_BINARY, root, sizeof root, L""},
      {"REG_MULTI_SZ C:\\", REG_MULTI_SZ, root, sizeof root, L""},
      {"REG_SZ C:\\", REG_SZ, root, sizeof root, L"C:\\"},
      {"REG_EXPAND_SZ", REG_EXPAND_SZ, withVariable, sizeof withVariable, L"C:\\Abacine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RegSetValueExW(key, L"path", 0, c.type, static_cast<const BYTE*>(c.bytes), c.size), ERROR_SUCCESS);
    wchar_t named[kDataDirectoryChars] = {};
    EXPECT_EQ(GetDataDirectory(named, kDataDirectoryChars), !c.folder.empty());
    const std::wstring text(named);
    if (c.folder.empty()) {
      EXPECT_EQ(text.rfind(L"error1;", 0), 0u) << std::string(text.begin(), text.end());
    } else {
      EXPECT_TRUE(text == c.folder) << std::string(text.begin(), text.end());
    }
  }
  RegCloseKey(key);
}

// ---- the main window in this process ----

HWND OpenDialog() {
  return testwindows::OpenDialogOfThisThread();
}

// Runs the calculator's window in this process; `watch` is called every few milliseconds
// from inside whatever message loop runs (also a dialog's) until it returns true.
class WindowTest : public DataFolder {
 protected:
  void SetUp() override {
    DataFolder::SetUp();
    pngBoxes.clear();
    boxCloser = SetTimer(nullptr, 0, kWatchPeriodMs, CloseErrorBoxes);
  }
  void TearDown() override {
    StopWindow();
    KillTimer(nullptr, boxCloser);
    DataFolder::TearDown();
  }

  // A main window over a data folder with these settings.
  void StartWindow(std::u16string_view settings) {
    WriteText(folder / L"groupnr.dat", settings);
    instance = GetModuleHandleW(nullptr);
    ResetCalculator(Calculator(), instance);
    window = CreateMainWindow(Calculator(), instance, SW_SHOW);
    ASSERT_NE(window, nullptr);
  }

  void StopWindow() {
    if (!window) return;
    if (IsWindow(window)) {
      SendMessageW(window, WM_CLOSE, 0, 0);
      DestroyWindow(window);
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    window = nullptr;
  }

  // Runs the program's message loop while watch is called; the program ends after it.
  void RunWatching(std::function<bool()> check) {
    watch = std::move(check);
    UINT_PTR timer = SetTimer(nullptr, 0, kWatchPeriodMs, OnWatch);
    RunMessageLoop(instance);
    KillTimer(nullptr, timer);
  }

  static void CALLBACK OnWatch(HWND, UINT, UINT_PTR, DWORD) {
    static int ticks = 0;
    static bool busy = false;  // watch may run a modal loop that brings this timer back
    if (!watch || busy) return;
    busy = true;
    bool done = watch();
    busy = false;
    if (done || ++ticks > static_cast<int>(kStartTimeoutMs / kWatchPeriodMs)) {
      watch = nullptr;
      ticks = 0;
      PostMessageW(Calculator().window.mainWindow, WM_CLOSE, 0, 0);
    }
  }

  // Answers every "Error Open PNG" box, keeping its text; runs for the whole test.
  static void CALLBACK CloseErrorBoxes(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM) {
          wchar_t caption[32] = {};
          GetWindowTextW(w, caption, 32);
          if (std::wstring(caption) != L"Error Open PNG" || !IsWindowVisible(w)) return TRUE;
          wchar_t text[MAX_PATH] = {};
          GetDlgItemTextW(w, kMessageBoxTextId, text, MAX_PATH);
          pngBoxes.push_back(text);
          PostMessageW(w, WM_COMMAND, IDOK, 0);
          return TRUE;
        },
        0);
  }

  static std::function<bool()> watch;
  static std::vector<std::wstring> pngBoxes;
  UINT_PTR boxCloser = 0;
  HINSTANCE instance = nullptr;
  HWND window = nullptr;
};

std::function<bool()> WindowTest::watch;
std::vector<std::wstring> WindowTest::pngBoxes;

TEST_F(WindowTest, CtrlAOpensThePictureDialog) {
  StartWindow(u";1;0;4;2;0;0;0;");
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  PostMessageW(window, WM_KEYDOWN, VK_CONTROL, 0);  // Ctrl comes first and closes nothing
  PostMessageW(window, WM_KEYDOWN, 'A', 0);
  bool opened = false, pictureOnly = false;
  std::size_t savedMemories = 0;
  RunWatching([&] {
    HWND dialog = OpenDialog();
    if (!dialog) return false;
    opened = true;
    savedMemories = ReadBytes(folder / L"memory.mem").size();  // written only at shut-down
    pictureOnly =
        GetDlgItem(dialog, IDOK) && !GetDlgItem(dialog, IDC_CALC_PRECISION) && !GetDlgItem(dialog, IDC_ABOUT_TEXT);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return true;
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(pictureOnly) << "the picture dialog has an OK button and nothing else";
  EXPECT_EQ(savedMemories, 0u) << "Ctrl alone ended the program";
}

// Taps on the settings dialog's arrow pictures: the pressable box at their top-left.
void TapArrow(HWND dialog, int control) {
  RECT r{};
  GetWindowRect(GetDlgItem(dialog, control), &r);
  POINT p{r.left + 3, r.top + 3};
  ScreenToClient(dialog, &p);
  SendMessageW(dialog, WM_LBUTTONDOWN, 0, MAKELPARAM(p.x, p.y));
  SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

int Number(HWND dialog, int control) {
  return static_cast<int>(GetDlgItemInt(dialog, control, nullptr, FALSE));
}

TEST_F(WindowTest, SettingsDialogChangesTheSettingsAndWritesThemOnlyOnOk) {
  struct Case {
    const char* what;
    std::u16string before;
    std::vector<int> taps;  // arrow pictures and radio buttons, in order
    int close;              // IDOK or IDCANCEL
    std::u16string after;   // the settings file afterwards (a preamble shows whether it was rewritten)
    int shownPrecision;     // in the field before closing
  } cases[] = {
      {"up, scientific, OK", u";1;0;4;2;0;0;0;", {IDC_CALC_UP, IDC_SCIENTIFIC}, IDOK, u";1;0;5;2;1;0;0;", 5},
      {"the same cancelled",
       u"kept;1;0;4;2;0;0;0;",
       {IDC_CALC_UP, IDC_SCIENTIFIC},
       IDCANCEL,
       u"kept;1;0;4;2;0;0;0;",
       5},
      {"up at 15 stays", u";1;0;15;2;0;0;0;", {IDC_CALC_UP}, IDOK, u";1;0;15;2;0;0;0;", 15},
      {"down at 0 stays", u";1;0;0;0;0;0;0;", {IDC_CALC_DOWN, IDC_CURRENCY_DOWN}, IDOK, u";1;0;0;0;0;0;0;", 0},
      {"currency and comma", u";1;0;4;2;0;0;0;", {IDC_CURRENCY_UP, IDC_COMMA}, IDOK, u";1;0;4;3;0;0;1;", 4},
      {"grouping", u";1;0;4;2;0;0;0;", {IDC_GROUPING}, IDOK, u";1;0;4;2;0;1;0;", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWindow(c.before);
    PostMessageW(window, WM_COMMAND, IDM_SETTINGS, 0);
    int shown = -1;
    RunWatching([&] {
      HWND dialog = OpenDialog();
      if (!dialog) return false;
      for (int tap : c.taps) {
        if (tap == IDC_CALC_UP || tap == IDC_CALC_DOWN || tap == IDC_CURRENCY_UP || tap == IDC_CURRENCY_DOWN)
          TapArrow(dialog, tap);
        else
          SendDlgItemMessageW(dialog, tap, BM_CLICK, 0, 0);
      }
      shown = Number(dialog, IDC_CALC_PRECISION);
      SendMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(c.close), 0);
      return true;
    });
    StopWindow();
    EXPECT_EQ(shown, c.shownPrecision);
    EXPECT_EQ(wide::toWide(FileText(L"groupnr.dat")), wide::toWide(c.after));
  }
}

// Two quick taps on an arrow: the second goes down as a double click. Both count, and
// the arrow ends as it was drawn.
TEST_F(WindowTest, TwoQuickTapsOnAnArrowCountTwiceAndLeaveItUninverted) {
  StartWindow(u";1;0;4;2;0;0;0;");
  PostMessageW(window, WM_COMMAND, IDM_SETTINGS, 0);
  int shown = -1;
  COLORREF before = CLR_INVALID, after = CLR_INVALID;
  RunWatching([&] {
    HWND dialog = OpenDialog();
    if (!dialog) return false;
    UpdateWindow(dialog);
    HWND picture = GetDlgItem(dialog, IDC_CALC_UP);
    HDC dc = GetDC(picture);
    before = GetPixel(dc, 3, 3);
    RECT r{};
    GetWindowRect(picture, &r);
    POINT p{r.left + 3, r.top + 3};
    ScreenToClient(dialog, &p);
    for (UINT down : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
      SendMessageW(dialog, down, MK_LBUTTON, MAKELPARAM(p.x, p.y));
      SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    after = GetPixel(dc, 3, 3);
    ReleaseDC(picture, dc);
    shown = Number(dialog, IDC_CALC_PRECISION);
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  EXPECT_EQ(shown, 6);
  EXPECT_NE(before, CLR_INVALID);
  EXPECT_EQ(after, before) << "the arrow stays inverted";
}

// Opens every dialog and popup of the calculator again and again, one step per tick of a
// fast timer, and notes for each how many GDI objects its openings and closings left behind
// (after the first round, which may keep fonts and pictures for the rest of the program).
// Forty rounds, as a user who keeps coming back to them; a popup opens several times a
// round.
class GdiRounds {
 public:
  static constexpr int kRounds = 40;
  static constexpr int kPopupOpenings = 20;  // in each round
  static constexpr UINT kTickMs = 10;
  static constexpr DWORD kLongestMs = 480000;  // within the test's time limit, also on a busy machine

  explicit GdiRounds(HWND window) : window_(window) {}

  std::map<std::string, int> Run(HINSTANCE instance) {
    current_ = this;
    started_ = GetTickCount();
    UINT_PTR timer = SetTimer(nullptr, 0, kTickMs, OnTick);
    RunMessageLoop(instance);
    KillTimer(nullptr, timer);
    current_ = nullptr;
    return growth_;
  }
  int rounds() const { return round_; }

 private:
  struct Step {
    const char* name;
    int command;    // a dialog's command, or 0
    int32_t popup;  // a popup list otherwise
  };
  static constexpr Step kSteps[] = {
      {"settings dialog", IDM_SETTINGS, 0},
      {"picture dialog", IDM_ABOUT_PICTURE, 0},
      {"text dialog", IDM_ABOUT_TEXT, 0},
      {"button assignment dialog", IDM_ASSIGN_BUTTONS, 0},
      {"unit value dialog", IDM_EDIT_UNIT_VALUE, 0},
      {"unit item dialog", IDM_ADD_UNIT_ITEM, 0},
      {"tools popup", 0, kPopupTools},
      {"about popup", 0, kPopupAbout},
      {"memory popup", 0, kPopupMemory},
      {"history popup", 0, kPopupHistory},
      {"groups popup", 0, kPopupGroups},
      {"functions popup", 0, kPopupFunctions},
      {"categories popup", 0, kPopupCategories},
  };

  static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    static bool busy = false;
    if (!current_ || busy) return;
    busy = true;
    if (current_->Tick()) {
      current_ = nullptr;
      PostMessageW(Calculator().window.mainWindow, WM_CLOSE, 0, 0);
    }
    busy = false;
  }

  // True when every round is done (or the time is up).
  bool Tick() {
    if (GetTickCount() - started_ > kLongestMs) return true;
    if (HWND dialog = OpenDialog()) {
      if (!seen_) SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);  // once: some dialogs end on a timer
      seen_ = true;
      return false;
    }
    if (waiting_ && !seen_) return false;  // the dialog is still to come
    if (waiting_) Finish();
    while (round_ < kRounds) {
      const Step& step = kSteps[next_];
      before_ = gdiobjects::LiveGdiObjects();
      if (step.command) {
        waiting_ = true;
        seen_ = false;
        PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(step.command), 0);
        return false;
      }
      for (int opening = 0; opening < kPopupOpenings; ++opening) {
        KeypadContext context = PenContext(Calculator());
        OpenPopup(context, step.popup);
        SendMessageW(window_, WM_CALC_REDRAW, 0, 0);
        ClosePopup(context);
        SendMessageW(window_, WM_CALC_REDRAW, 0, 0);
      }
      Finish();
    }
    return true;
  }

  void Finish() {
    waiting_ = false;
    if (round_ > 0) growth_[kSteps[next_].name] += gdiobjects::LiveGdiObjects() - before_;
    if (++next_ == std::size(kSteps)) {
      next_ = 0;
      ++round_;
    }
  }

  static GdiRounds* current_;
  HWND window_;
  DWORD started_ = 0;
  std::size_t next_ = 0;
  int round_ = 0;
  int before_ = 0;
  bool waiting_ = false, seen_ = false;
  std::map<std::string, int> growth_;
};
GdiRounds* GdiRounds::current_ = nullptr;

// Every dialog and popup, opened and closed again and again, leaves the GDI objects where
// they were.
TEST_F(WindowTest, DialogsAndPopupsReleaseEveryGdiObject) {
  ASSERT_GT(gdiobjects::LiveGdiObjects(), 0);
  StartWindow(u";1;0;4;2;0;0;0;");
  GdiRounds rounds(window);
  const std::map<std::string, int> growth = rounds.Run(instance);
  EXPECT_EQ(rounds.rounds(), GdiRounds::kRounds);
  for (const auto& [step, objects] : growth) EXPECT_EQ(objects, 0) << step << " left GDI objects behind";
}

// A save cut short by the end of the process leaves "<file>.new" beside the whole file: the
// next start removes it and keeps the file.
TEST_F(WindowTest, SideFilesOfASaveCutShortGoAtTheNextStart) {
  const wchar_t* names[] = {L"CodeRecord.cod", L"memory.mem", L"DynaSkin.dat", L"groupnr.dat", L"unitList.dat"};
  for (const wchar_t* name : names) WriteText(folder / (std::wstring(name) + L".new"), u"half a save");
  WriteText(folder / L"CodeRecord.cod", u";1;0;1;0;:D2;:D2;" + std::u16string(19, u';'));
  StartWindow(u";1;0;4;2;0;0;0;");
  for (const wchar_t* name : names) EXPECT_FALSE(fs::exists(folder / (std::wstring(name) + L".new"))) << name;
  EXPECT_TRUE(BufferText(Calculator().engine.line.expressionLine) == u":D2") << "the record was read";
}

TEST_F(WindowTest, AMissingPictureShowsItsPathAndAGreySkin) {
  fs::remove(folder / ShownPicture(L"Skin0.png"));
  StartWindow(u";1;0;4;2;0;0;0;");
  RunWatching([] { return true; });
  ASSERT_EQ(pngBoxes.size(), 1u);
  EXPECT_EQ(pngBoxes[0], (folder / ShownPicture(L"Skin0.png")).wstring());
  EXPECT_EQ(Calculator().drawing.dialogBackground, RGB(127, 127, 127));
}

// Each skin index keeps its picture: going back to a skin shown before reads no file.
TEST_F(WindowTest, ASkinShownBeforeIsNotReadAgain) {
  fs::copy_file(folder / ShownPicture(L"Skin0.png"), folder / ShownPicture(L"Skin1.png"));
  WriteText(folder / L"groupdata.dat",
            u";Skin0.png;0;0;FFFFFF;0;0;0;0;0;C0C0C0;0;Skin1.png;0;0;000000;0;0;0;0;0;C0C0C0;0;");
  StartWindow(u";2;0;4;2;0;0;0;");
  int32_t shownAfterSteps = -1;
  RunWatching([&] {
    StepSkin(Calculator(), window, true);
    fs::remove(folder / ShownPicture(L"Skin0.png"));
    StepSkin(Calculator(), window, false);
    shownAfterSteps = Calculator().settings.skinIndex;
    return true;
  });
  EXPECT_TRUE(pngBoxes.empty()) << "Skin0.png was read again";
  EXPECT_EQ(shownAfterSteps, 0);
  EXPECT_EQ(wide::toWide(FileText(L"groupnr.dat")), L";2;0;4;2;0;0;0;");
}

// A skin picture of another size than the layout's is stretched over the whole face.
TEST_F(WindowTest, ASkinPictureOfAnotherSizeFillsTheFace) {
  fs::copy_file(WinePath(ABACINE_SMALL_SKIN), folder / ShownPicture(L"Skin0.png"),
                fs::copy_options::overwrite_existing);
  StartWindow(u";1;0;4;2;0;0;0;");
  int width = 0, height = 0;
  COLORREF corner = 0;
  RunWatching([&] {
    const CalculatorState& c = Calculator();
    if (!c.drawing.skin.dc) return false;
    const SkinPicture choice = ChooseSkinPicture(c.layout.screenHeight);
    width = kDesignWidth * choice.factor;
    height = (choice.quPrefix ? 496 * 3 / 4 : 496) * choice.factor;  // the sprites' bottom
    corner = GetPixel(c.drawing.skin.dc, width - 1, height - 1);
    return true;
  });
  EXPECT_TRUE(pngBoxes.empty());
  EXPECT_EQ(corner, RGB(0x40, 0x60, 0xA0)) << width << "x" << height;
}

// Which picture each screen shows, and how much it is stretched.
// ---- unit dialogs ----

TEST_F(WindowTest, UnitItemEditAddsACategoryWithItsFile) {
  WriteText(folder / L"unitList.dat", u";Length;");
  StartWindow(u";1;0;4;2;0;0;0;");
  PostMessageW(window, WM_COMMAND, IDM_ADD_UNIT_ITEM, 0);
  int listed = -1;
  RunWatching([&] {
    HWND dialog = OpenDialog();
    if (!dialog) return false;
    listed = static_cast<int>(SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_GETCOUNT, 0, 0));
    SetDlgItemTextW(dialog, IDC_UNIT_CATEGORY, L"Speed/h");
    SendMessageW(dialog, WM_COMMAND, IDC_UNIT_ADD, 0);
    SetDlgItemTextW(dialog, IDC_UNIT_CATEGORY, L"");  // empty: nothing happens
    SendMessageW(dialog, WM_COMMAND, IDC_UNIT_ADD, 0);
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    return true;
  });
  StopWindow();
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(wide::toWide(FileText(L"unitList.dat")), L";Length;Speed/h;");
  // The name is kept; its file stays in the data folder.
  std::u16string added = FileText(L"Speed%002Fh.dat");
  EXPECT_EQ(wide::toWide(added.substr(0, 29)), L";0;0;0;0;Speed/h 0;1;--;Speed");
}

TEST_F(WindowTest, RateTableSavesOnOkAndDiscardsOnCancel) {
  const std::u16string rates = u";0;0;1;0;EUR;1;--;USD;0.9;--;" + std::u16string(54, u';') + u";";
  for (int close : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(close);
    WriteText(folder / L"unitList.dat", u";Currency;");
    WriteText(folder / L"Currency.dat", rates);
    StartWindow(u";1;0;4;2;0;0;0;");
    PostMessageW(window, WM_COMMAND, IDM_EDIT_UNIT_VALUE, 0);
    RunWatching([&] {
      HWND dialog = OpenDialog();
      if (!dialog) return false;
      // The editing field starts on the first unit's name.
      SetDlgItemTextW(dialog, IDC_RATE_FIELD, L"Euro");
      SendMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(close), 0);
      return true;
    });
    StopWindow();
    const std::u16string text = FileText(L"Currency.dat");
    std::vector<std::u16string_view> fields = SplitFields(text);
    ASSERT_EQ(fields.size(), 64u);
    if (close == IDOK) {
      SYSTEMTIME now{};
      GetLocalTime(&now);
      const std::wstring today =
          std::to_wstring(now.wYear) + L":" + std::to_wstring(now.wMonth) + L":" + std::to_wstring(now.wDay);
      EXPECT_EQ(wide::toWide(std::u16string(fields[4])), L"Euro");
      EXPECT_EQ(wide::toWide(std::u16string(fields[6])), today);  // the changed unit is dated
      EXPECT_EQ(fields[9], u"--");
      EXPECT_EQ(fields[8], u"0.9");
    } else {
      EXPECT_EQ(fields[4], u"EUR");
      EXPECT_EQ(fields[8], u"0.9");
    }
  }
}

// ---- the layout audit ----

// Skin colours: the input line's text and the result's.
constexpr int kInputTextColour = 2;
constexpr int kResultTextColour = 3;

// The smallest a fraction's digits may be on the small screens (the smallest legible text's
// digits).
constexpr int kFractionDigitsHeight = 8;

struct ScreenClass {
  int width, height;
};
constexpr ScreenClass kScreenClasses[] = {{240, 320}, {240, 240}, {320, 240}, {480, 640}, {640, 480}};

// The window's drawing made again for a screen class.
void UseScreen(HWND window, ScreenClass screen) {
  CalculatorState& c = Calculator();
  ReleaseDrawing(Calculator());
  ReleaseSurface(c.drawing.backBuffer);
  c.layout = ComputeLayout(screen.width, screen.height);
  HDC windowDc = GetDC(window);
  CreateSurface(c.drawing.backBuffer, windowDc, screen.width, screen.height);
  ReleaseDC(window, windowDc);
}

// The face composed as it is now, every text noted.
std::vector<DrawnText> DrawFace(HWND window) {
  CalculatorState& c = Calculator();
  std::vector<DrawnText> log;
  c.drawing.textLog = &log;
  HDC windowDc = GetDC(window);
  Surface target{};
  CreateSurface(target, windowDc, c.layout.screenWidth, c.layout.screenHeight);
  ReleaseDC(window, windowDc);
  RedrawAll(Calculator(), target.dc, window);
  ReleaseSurface(target);
  c.drawing.textLog = nullptr;
  return log;
}

std::string Narrow(const std::wstring& text) {
  return utf8::Utf8FromUtf16(wide::fromWide(text));
}

bool FitsItsRect(const DrawnText& t) {
  return t.width <= t.rect.right - t.rect.left && t.height <= t.rect.bottom - t.rect.top;
}
bool OnScreen(const RECT& r, ScreenClass screen) {
  return r.left >= 0 && r.top >= 0 && r.right <= screen.width && r.bottom <= screen.height;
}
std::string Described(const DrawnText& t, ScreenClass screen) {
  const RECT& r = t.rect;
  return testing::PrintToString(screen.width) + "x" + testing::PrintToString(screen.height) + " \"" + Narrow(t.text) +
         "\" " + testing::PrintToString(t.width) + "x" + testing::PrintToString(t.height) + " in " +
         testing::PrintToString(r.left) + "," + testing::PrintToString(r.top) + "," + testing::PrintToString(r.right) +
         "," + testing::PrintToString(r.bottom);
}

// Every text lies on the screen, no wider than its rectangle and no taller.
void ExpectEveryTextFits(const std::vector<DrawnText>& log, ScreenClass screen) {
  EXPECT_FALSE(log.empty());
  for (const DrawnText& t : log) EXPECT_TRUE(FitsItsRect(t) && OnScreen(t.rect, screen)) << Described(t, screen);
}

// Units mode with the longest unit names and a value too long for its box: the names fit
// their boxes and the value shows whole, in scientific form where it must.
void ExpectUnitsModeFits(HWND window, ScreenClass screen) {
  CalculatorState& c = Calculator();
  UnitCategory& record = c.units.record;
  CopyBounded(record.unitNames[0], kUnitNameChars, u"Nautical miles of the admiralty");
  CopyBounded(record.unitNames[1], kUnitNameChars, u"W");
  record.factors[0] = 1853.184;
  record.factors[1] = 1;
  record.fromUnit = 0;
  record.toUnit = 1;
  record.inputBox = 0;
  SetUnitsMode(c.units, c.layout, c.engine);
  c.engine.memory.slots[kUnitsSlot].value = 1e55;
  // The input line's colour and the result's told apart: the value is in the former.
  const SkinRecord kept = c.skin;
  c.skin.colours[kInputTextColour] = RGB(0, 0x80, 0);
  c.skin.colours[kResultTextColour] = RGB(0x80, 0, 0);
  const std::vector<DrawnText> log = DrawFace(window);
  c.skin = kept;
  ExpectEveryTextFits(log, screen);
  bool value = false;
  for (const DrawnText& t : log) {
    if (t.text.find(L"e+") == std::wstring::npos) continue;
    value = true;
    EXPECT_EQ(t.colour, RGB(0, 0x80, 0)) << "the converted value in the display text colour";
  }
  EXPECT_TRUE(value) << "the converted value in scientific form";
  SetUnitsMode(c.units, c.layout, c.engine);
}

// The popup lists with the longest items: each list on the screen, each item in its row.
void ExpectPopupsFit(HWND window, ScreenClass screen) {
  CalculatorState& c = Calculator();
  UnitCategories& list = c.units.list;
  list.count = 3;
  CopyBounded(list.names[0], kCategoryNameChars, u"Length");
  CopyBounded(list.names[1], kCategoryNameChars, std::u16string(kCategoryNameChars - 1, u'W'));
  CopyBounded(list.names[2], kCategoryNameChars, u"Fuel consumption and economy of a vehicle");
  for (int32_t popup : {kPopupCategories, kPopupFunctions, kPopupTools}) {
    SCOPED_TRACE(testing::Message() << "popup " << popup);
    std::vector<DrawnText> log;
    c.drawing.textLog = &log;
    KeypadContext context = PenContext(Calculator());
    OpenPopup(context, popup);
    c.drawing.textLog = nullptr;
    EXPECT_GE(log.size(), 2u);  // "close" and the items
    const Rect& whole = c.popup.geometry.whole;
    // Rows scrolled out of the list are off it, yet as wide as the rest.
    for (const DrawnText& t : log) {
      const bool shown = t.rect.top < whole.bottom;
      EXPECT_TRUE(FitsItsRect(t) && (!shown || OnScreen(t.rect, screen))) << Described(t, screen);
    }
    EXPECT_TRUE(whole.left >= 0 && whole.top >= 0 && whole.right <= screen.width && whole.bottom <= screen.height)
        << whole.left << "," << whole.top << "," << whole.right << "," << whole.bottom;
    ExpectEveryTextFits(DrawFace(window), screen);
    ClosePopup(context);
  }
}

// Where a text's letters start and end in its rectangle.
struct Ink {
  int left = 0, right = 0;
};
Ink InkOf(const DrawnText& t, UINT align) {
  const int room = t.rect.right - t.rect.left;
  const int left = align == DT_CENTER  ? t.rect.left + (room - t.width) / 2
                   : align == DT_RIGHT ? t.rect.right - t.width
                                       : t.rect.left;
  return Ink{left, left + t.width};
}

// The status row's texts: the angle unit, the memory a text (cut short) and the memory b text. The
// two memory texts keep at least the room the angle unit leaves before memory a's.
void ExpectStatusRowGaps(const std::vector<DrawnText>& log) {
  const DrawnText *angle = nullptr, *a = nullptr, *b = nullptr;
  for (const DrawnText& t : log) {
    if (t.text == L"Deg" || t.text == L"Rad") angle = &t;
    if (t.text.rfind(L"*Ma(", 0) == 0) a = &t;
    if (t.text.rfind(L"Mb(", 0) == 0) b = &t;
  }
  std::string texts;
  for (const DrawnText& t : log) texts += "[" + Narrow(t.text) + "]";
  ASSERT_TRUE(angle && a && b) << texts;
  const int angleGap = InkOf(*a, DT_LEFT).left - InkOf(*angle, DT_CENTER).right;
  const int memoryGap = InkOf(*b, DT_LEFT).left - InkOf(*a, DT_LEFT).right;
  EXPECT_GE(memoryGap, angleGap) << Narrow(a->text) << " | " << Narrow(b->text) << " " << angleGap;
}

// Tab 3's name lies inside the tab with room above and below (the skin's white box), right
// of the tab's icon, which takes the design's first 17 pixels.
void ExpectTabNameInsideItsBox(const std::vector<DrawnText>& log) {
  const KeypadLayout& l = Calculator().layout;
  const Rect& tab = l.TabRects[kUnitsTab];
  constexpr int kIconRight = 17;
  bool found = false;
  for (const DrawnText& t : log) {
    if (t.text.rfind(L"Fuel", 0) != 0) continue;
    found = true;
    EXPECT_TRUE(t.rect.left >= tab.left + ScaleX(kIconRight, l.screenHeight) && t.rect.right < tab.right &&
                t.rect.top > tab.top && t.rect.bottom < tab.bottom)
        << t.rect.left << "," << t.rect.top << "," << t.rect.right << "," << t.rect.bottom;
  }
  EXPECT_TRUE(found);
}

// Width of text in a display font of the given cell.
int WidthInFont(HDC dc, int width, int height, const wchar_t* text) {
  HGDIOBJ old = SelectObject(dc, MakeDisplayFont(Calculator(), width, height, FW_NORMAL));
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  SelectObject(dc, old);
  return size.cx;
}

// The history list's digits are no narrower than those of the smallest text of the face.
void ExpectLegibleHistory(HWND window) {
  HDC dc = GetDC(window);
  const LineDrawing history = HistoryLineDrawing(Calculator(), dc);
  const int digits = WidthInFont(dc, history.fullWidth, history.fullHeight, L"0123456789");
  const int smallest = WidthInFont(dc, kNaturalWidth, kSmallestTextHeight, L"0123456789");
  ReleaseDC(window, dc);
  EXPECT_GE(digits, smallest) << "history font " << history.fullWidth << "x" << history.fullHeight;
}

// The result and the input line end inside the face, and so does the caret of an empty line.
void ExpectLinesInsideTheFace(ScreenClass screen) {
  const KeypadLayout& l = Calculator().layout;
  const int face = ScaleX(kDesignWidth, screen.height);
  EXPECT_LE(l.ResultRect.right, face);
  EXPECT_LE(l.InputLineRect.right, face);
  const LineState empty{};
  const Rect caret = CaretRect(empty, l.InputLineRect);
  EXPECT_TRUE(caret.left >= l.InputLineRect.left && caret.right <= face)
      << caret.left << ".." << caret.right << " face " << face;
}

// Every screen class with long texts everywhere: status row, result, category and group
// names, the error messages; nothing may stick out of its place.
TEST_F(WindowTest, LayoutAuditEveryTextOfTheFaceFitsItsPlaceOnEveryScreen) {
  StartWindow(u";1;0;4;2;0;0;0;");
  CalculatorState& c = Calculator();
  MemoryState& m = c.engine.memory;
  m.buttons.indexA = 0;
  m.buttons.indexB = 1;
  m.slots[0].value = 123456789.0 * 987654321.0;
  m.slots[1].value = 2.0 / 3;
  c.units.categoryName = u"Fuel consumption and economy";
  for (const ScreenClass& screen : kScreenClasses) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    UseScreen(window, screen);
    c.engine.errorCode = 0;
    CopyToBuffer(c.engine.resultText, std::u16string(81, u'7'));
    const std::vector<DrawnText> face = DrawFace(window);
    ExpectEveryTextFits(face, screen);
    ExpectStatusRowGaps(face);
    ExpectTabNameInsideItsBox(face);
    ExpectLegibleHistory(window);
    ExpectLinesInsideTheFace(screen);
    for (int32_t code = kFirstMessageCode; code <= kLastMessageCode; ++code) {
      c.engine.errorCode = code;
      ExpectEveryTextFits(DrawFace(window), screen);
    }
    c.engine.errorCode = 0;
    // A mixed and an improper fraction: the small numbers as legible as the smallest text.
    c.engine.fractionResult.value = 1000.0 / 7;
    for (int32_t form : {kFractionMixed, kFractionImproper}) {
      c.engine.format.fractionDisplay = form;
      const std::vector<DrawnText> log = DrawFace(window);
      ExpectEveryTextFits(log, screen);
      int numbers = 0;
      for (const DrawnText& t : log) {
        if (t.text != L"142" && t.text != L"1000" && t.text != L"6" && t.text != L"7") continue;
        ++numbers;
        EXPECT_GE(t.height, ScaleText(kFractionDigitsHeight, screen.height)) << Narrow(t.text);
      }
      EXPECT_EQ(numbers, form == kFractionMixed ? 3 : 2);
    }
    c.engine.format.fractionDisplay = kFractionOff;
    ExpectUnitsModeFits(window, screen);
    ExpectPopupsFit(window, screen);
  }
}

// ---- the dialogs' audit ----

std::wstring ClassOf(HWND w) {
  wchar_t name[32] = {};
  GetClassNameW(w, name, 32);
  return name;
}

std::wstring TextOf(HWND w) {
  wchar_t text[512] = {};
  GetWindowTextW(w, text, 512);
  return text;
}

// The size a text takes in the control's own font, wrapped at `wrapWidth` (0: one line).
SIZE TextSize(HWND control, const std::wstring& text, int wrapWidth) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT r{0, 0, wrapWidth, 0};
  const UINT flags = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The room a control leaves its text: a button's frame, a check mark's box, a group's
// indent, an edit's format rectangle.
RECT TextRoom(HWND control) {
  RECT r{};
  GetClientRect(control, &r);
  const std::wstring name = ClassOf(control);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (name == L"Edit") {
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  } else if (name == L"Button") {
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        r.left += GetSystemMetrics(SM_CXMENUCHECK) + 2;
        break;
      case BS_GROUPBOX:
        InflateRect(&r, -6, 0);
        break;
      default:
        InflateRect(&r, -2, -2);
    }
  }
  return r;
}

// Every control lies in the dialog and on the screen; every text a control shows fits it
// in the control's own font: one line in buttons and single-line fields, wrapped in
// statics and multi-line fields (a button's text, drawn centred, needs only its em);
// list and combo items are as tall as their font. Returns each child's line height, 0 for
// a hidden one.
std::vector<int> ExpectDialogTextsFit(HWND dialog, ScreenClass screen) {
  std::vector<int> lineHeights;
  RECT d{};
  GetWindowRect(dialog, &d);
  EXPECT_TRUE(d.left >= 0 && d.top >= 0 && d.right <= screen.width && d.bottom <= screen.height)
      << "dialog " << d.left << "," << d.top << "," << d.right << "," << d.bottom;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    lineHeights.push_back(0);
    if (!IsWindowVisible(child)) continue;
    const std::wstring name = ClassOf(child), text = TextOf(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    SCOPED_TRACE(testing::Message() << Narrow(name) << " \"" << Narrow(text) << "\"");
    RECT c{};
    GetWindowRect(child, &c);
    EXPECT_TRUE(c.left >= d.left && c.top >= d.top && c.right <= d.right && c.bottom <= d.bottom)
        << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    const RECT room = TextRoom(child);
    const int width = room.right - room.left, height = room.bottom - room.top;
    TEXTMETRICW metrics{};
    {
      HDC dc = GetDC(child);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
      GetTextMetricsW(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(child, dc);
    }
    const bool picture = name == L"Static" && (style & SS_TYPEMASK) > SS_RIGHT;
    if (!picture) lineHeights.back() = metrics.tmHeight;
    if (name == L"ListBox") {
      EXPECT_GE(SendMessageW(child, LB_GETITEMHEIGHT, 0, 0), metrics.tmHeight);
    } else if (name == L"ComboBox") {
      EXPECT_GE(SendMessageW(child, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), metrics.tmHeight);
    } else if (text.empty() || picture) {
      continue;  // pictures and frames
    } else if (name == L"Static" || (name == L"Edit" && (style & ES_MULTILINE))) {
      const SIZE wrapped = TextSize(child, text, width);
      EXPECT_TRUE(wrapped.cx <= width && wrapped.cy <= height)
          << wrapped.cx << "x" << wrapped.cy << " in " << width << "x" << height;
    } else {
      const SIZE line = TextSize(child, text, 0);
      const bool scrolls = name == L"Edit" && (style & ES_AUTOHSCROLL);
      const int tall = name == L"Button" ? metrics.tmHeight - metrics.tmInternalLeading : line.cy;
      EXPECT_TRUE((scrolls || line.cx <= width) && tall <= height)
          << line.cx << "x" << tall << " in " << width << "x" << height;
    }
  }
  return lineHeights;
}

// Texts drawn in framed cells: the letters inside the one-pixel frame.
void ExpectTextsInsideTheirOutlines(const std::vector<DrawnText>& log, ScreenClass screen) {
  EXPECT_FALSE(log.empty());
  for (const DrawnText& t : log) {
    const RECT& r = t.rect;
    EXPECT_TRUE(t.width <= r.right - r.left - 2 && t.height <= r.bottom - r.top - 2) << Described(t, screen);
  }
}

// A full-screen dialog's look: no caption, no frame; its client area is the whole window.
void ExpectNoCaption(HWND dialog) {
  RECT window{}, client{};
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  EXPECT_EQ(window.right - window.left, client.right) << "a frame";
  EXPECT_EQ(window.bottom - window.top, client.bottom) << "a caption or frame";
}

// The right edge of the dialog's rightmost visible control, in the dialog's coordinates.
int RightmostChild(HWND dialog) {
  int right = 0;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    right = std::max(right, static_cast<int>(r.right));
  }
  return right;
}

// The visible dialog holding this control, or null.
HWND DialogWith(int controlId) {
  HWND found = nullptr;
  struct Search {
    int id;
    HWND* found;
  } search{controlId, &found};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM p) {
        auto* s = reinterpret_cast<Search*>(p);
        if (ClassOf(w) != L"#32770" || !IsWindowVisible(w) || !IsWindowVisible(GetDlgItem(w, s->id))) return TRUE;
        *s->found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return found;
}

// Every dialog of the calculator on every screen class, each opened from the window (the
// group selection from the group dialog) and audited, then cancelled.
TEST_F(WindowTest, LayoutAuditEveryDialogTextFitsOnEveryScreen) {
  WriteText(folder / L"unitList.dat", u";Length;Fuel consumption;");
  WriteText(folder / L"Length.dat",
            u";0;0;1;0;Kilometre;1;--;Nautical mile;0.54;--;" + std::u16string(54, u';') + u";");
  StartWindow(u";1;0;4;2;0;0;0;");
  struct Opened {
    const char* what;
    UINT command;       // on the main window
    int parentControl;  // or a command to this control's dialog
    int control;        // a control the dialog shows
  };
  const Opened dialogs[] = {
      {"settings", IDM_SETTINGS, 0, IDC_GROUPING},
      {"about", IDM_ABOUT_TEXT, 0, IDC_ABOUT_TEXT},
      {"unit item", IDM_ADD_UNIT_ITEM, 0, IDC_UNIT_CATEGORY},
      {"rate table", IDM_EDIT_UNIT_VALUE, 0, IDC_RATE_FIELD},
      {"group buttons", IDM_ASSIGN_BUTTONS, 0, IDC_GROUP_CATEGORIES},
      {"group selection", IDC_SET_GROUP, IDC_GROUP_CATEGORIES, IDC_GROUP_LIST},
  };
  struct Step {
    size_t screen = 0, dialog = 0;
    int phase = 0;  // 0 open, 1 audit, 2 wait until closed
  } at;
  int audited = 0;
  HWND cancelled = nullptr;
  std::vector<DrawnText> rateTexts;  // the rate table's, drawn on a surface of its own
  Calculator().rateTable.textLog = &rateTexts;
  std::map<size_t, std::vector<int>> designHeights;  // the line heights on 240 x 320
  std::map<size_t, int> designRights;                // the rightmost control's edge there
  const size_t dialogCount = std::size(dialogs);
  RunWatching([&] {
    if (at.screen == std::size(kScreenClasses)) return true;
    const ScreenClass screen = kScreenClasses[at.screen];
    const Opened& o = dialogs[at.dialog];
    if (at.phase == 0) {
      if (at.dialog == 0) UseScreen(window, screen);
      HWND target = o.parentControl ? DialogWith(o.parentControl) : window;
      if (!target) return false;
      PostMessageW(target, WM_COMMAND, o.command, 0);
      at.phase = 1;
    } else if (at.phase == 1) {
      HWND dialog = DialogWith(o.control);
      if (!dialog) return false;
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << o.what);
      const std::vector<int> heights = ExpectDialogTextsFit(dialog, screen);
      ExpectNoCaption(dialog);
      // The controls spread over the face as they do on the design screen.
      int& designRight = designRights[at.dialog];
      if (at.screen == 0) designRight = RightmostChild(dialog);
      EXPECT_GE(RightmostChild(dialog), ScaleX(designRight, screen.height) * 19 / 20);
      if (o.control == IDC_RATE_FIELD) ExpectTextsInsideTheirOutlines(rateTexts, screen);
      rateTexts.clear();
      // The large screens enlarge every text as they enlarge the artwork.
      std::vector<int>& design = designHeights[at.dialog];
      if (at.screen == 0) design = heights;
      for (size_t i = 0; screen.height > kScreenHeightDesign && i < heights.size() && i < design.size(); ++i)
        EXPECT_GE(heights[i], ScaleText(design[i], screen.height) - 1) << "control " << i;
      ++audited;
      // The group dialog stays open for the selection opened from it.
      const bool keep = at.dialog + 1 < dialogCount && dialogs[at.dialog + 1].parentControl == o.control;
      if (!keep) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      at.phase = keep ? 3 : 2;
    } else if (at.phase == 2) {
      // The group dialog is left once its selection has closed.
      HWND open = OpenDialog();
      if (open && open != cancelled && !DialogWith(o.control)) {
        PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
        cancelled = open;
      }
      if (open) return false;
      at.phase = 3;
    }
    if (at.phase == 3) {
      at.phase = 0;
      if (++at.dialog == dialogCount) {
        at.dialog = 0;
        ++at.screen;
      }
    }
    return false;
  });
  Calculator().rateTable.textLog = nullptr;
  EXPECT_EQ(audited, static_cast<int>(std::size(kScreenClasses) * dialogCount));
}

// A number too long for the result line shows in scientific form, never cut.
TEST_F(WindowTest, ALongResultShowsAllItsLeadingDigitsInScientificForm) {
  StartWindow(u";1;0;4;2;0;0;0;");
  CalculatorState& c = Calculator();
  CopyToBuffer(c.engine.resultText, std::u16string(81, u'7'));
  for (const ScreenClass& screen : kScreenClasses) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    UseScreen(window, screen);
    std::string texts;
    for (const DrawnText& t : DrawFace(window)) texts += "[" + Narrow(t.text) + "]";
    // The whole number where it fits (the wide landscape display), else its scientific form.
    const bool whole = texts.find("[" + std::string(81, '7') + "]") != std::string::npos;
    const std::size_t scientific = texts.find("[7.7");
    EXPECT_TRUE(whole || (scientific != std::string::npos && texts.find("e+80]", scientific) != std::string::npos))
        << texts;
  }
}

TEST(SkinPictureTest, TheLayoutsOwnScalingChoosesThePicture) {
  struct Case {
    int width, height;
    bool quPrefix;
    int factor;
  } cases[] = {
      {240, 320, false, 1}, {240, 240, true, 1}, {320, 240, true, 1},
      {480, 640, false, 2}, {640, 480, true, 2}, {800, 600, false, 1},
  };
  for (const Case& c : cases) {
    SkinPicture picture = ChooseSkinPicture(c.height);
    EXPECT_EQ(picture.quPrefix, c.quPrefix) << c.width << "x" << c.height;
    EXPECT_EQ(picture.factor, c.factor) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace abacine
