// The group button dialog and the group selection dialog under Wine: the main window in
// this process opens them with IDM_ASSIGN_BUTTONS, the test taps slots and drawn buttons with
// pen messages, uses the lists, answers the warning boxes, and reads DynaSkin.dat back.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc/keypad/DataText.h"
#include "calc/keypad/DynaSkinFile.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/GroupDialog.h"
#include "calc/shell/MainWindow_win.h"
#include "calc/shell/Skin_win.h"
#include "calc/shell/tests/TestDataFolder_win.h"
#include "platform/WideText.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

namespace fs = std::filesystem;

constexpr UINT kTickMs = 50;
constexpr int kMaxTicks = 600;  // 30 s for one test's steps
constexpr int kDesignHeight = 320;
constexpr int kDesignWidth = 240;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Group g slot s holds function (g + s) % 31 + 3 (never a shift function), group 1 is
// current and the names are the defaults.
DynamicButtons StartButtons() {
  DynamicButtons b;
  ClearDynamicButtons(b);
  for (int32_t g = 0; g < kGroupCount; ++g)
    for (int32_t s = 0; s < kSlotsPerGroup; ++s) b.assignment[g][s] = (g + s) % 31 + 3;
  b.currentGroup = 1;
  return b;
}

// The visible dialog of this thread that has the control id, or null.
HWND DialogWith(int control) {
  struct Search {
    int control;
    HWND found;
  } search{control, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM p) {
        auto* s = reinterpret_cast<Search*>(p);
        HWND item = GetDlgItem(w, s->control);
        if (IsWindowVisible(w) && item && IsWindowVisible(item)) {
          s->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A visible message box with this caption; null when none.
HWND MessageBoxWith(const wchar_t* caption) {
  struct Search {
    const wchar_t* caption;
    HWND found;
  } search{caption, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM p) {
        auto* s = reinterpret_cast<Search*>(p);
        wchar_t text[64] = {};
        GetWindowTextW(w, text, 64);
        if (IsWindowVisible(w) && std::wstring(text) == s->caption) {
          s->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND GroupDialog() {
  return DialogWith(IDC_SET_GROUP);
}
HWND SelectDialog() {
  return DialogWith(IDC_GROUP_LIST);
}

GroupDialogLayout DesignLayout240x320() {
  return ComputeGroupDialogLayout(kDesignHeight, 40, 24);
}

// A tap: the pen goes down and comes up in the middle of r (posted, so a box it opens
// does not block the test).
void Tap(HWND dialog, const Rect& r) {
  LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(dialog, WM_LBUTTONUP, 0, at);
}

void TapSlot(HWND dialog, int32_t slot) {
  Tap(dialog, DesignLayout240x320().slots[slot]);
}
void TapButton(HWND dialog, StripButton button) {
  Tap(dialog, DesignLayout240x320().stripButtons[button]);
}

// Chooses an entry of a list box as a user would: selection and notification.
void ChooseListItem(HWND dialog, int list, int item) {
  SendDlgItemMessageW(dialog, list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, list)));
}

void ChooseListText(HWND dialog, int list, const wchar_t* text) {
  LRESULT item =
      SendDlgItemMessageW(dialog, list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  ASSERT_NE(item, LB_ERR) << text;
  ChooseListItem(dialog, list, static_cast<int>(item));
}

// One step of a test: true when done, so the next step runs at the next tick.
using Step = std::function<bool()>;

class GroupDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeTempFolder(L"abacine-groups");
    fs::copy_file(WinePath(ABACINE_TEST_SKIN), folder / ShownPicture(L"Skin0.png"));
    WriteText(folder / L"groupdata.dat",
              u"skins;Skin0.png;00FF00;0;FFFFFF;000000;000000;000000;0000FF;000000;C0C0C0;000000;");
    WriteText(folder / L"groupnr.dat", u";1;0;4;2;0;0;0;");
    start = StartButtons();
    WriteBytes(File(), DynaSkinBytes(start, 0));
    ASSERT_TRUE(dataPath.Point(folder));
  }

  void TearDown() override {
    dataPath.Restore();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  static void WriteText(const fs::path& file, std::u16string_view text) { WriteBytes(file, FileBytesFromText(text)); }

  fs::path File() const { return folder / L"DynaSkin.dat"; }

  // The buttons as DynaSkin.dat holds them now; false when it cannot be read.
  bool ReadButtons(DynamicButtons& b) const {
    ClearDynamicButtons(b);
    int32_t angle = 0;
    return ParseDynaSkin(ReadBytes(File()), b, angle);
  }

  // Runs the calculator's window with the group dialog open on a 240 x 320 layout and
  // the steps one after the other; the window closes (and saves) afterwards.
  void Run(std::vector<Step> steps) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    ResetCalculator(Calculator(), instance);
    HWND window = CreateMainWindow(Calculator(), instance, SW_SHOW);
    ASSERT_NE(window, nullptr);
    steps.insert(steps.begin(), [] {
      CalculatorState& c = Calculator();
      if (!c.drawing.backBuffer.dc || !c.drawing.skin.dc) return false;
      c.layout = ComputeLayout(kDesignWidth, kDesignHeight);  // the dialog's design screen
      PostMessageW(c.window.mainWindow, WM_COMMAND, IDM_ASSIGN_BUTTONS, 0);
      return true;
    });
    steps.insert(steps.begin() + 1, [] { return GroupDialog() != nullptr; });
    pending = std::move(steps);
    next = 0;
    ticks = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, kTickMs, OnTick);
    RunMessageLoop(instance);
    KillTimer(nullptr, timer);
    if (IsWindow(window)) DestroyWindow(window);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(next, pending.size()) << "steps done before the time ran out";
  }

  static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    static bool busy = false;  // a step may run a modal loop that brings this timer back
    if (busy) return;
    busy = true;
    if (next < pending.size() && pending[next]()) ++next;
    busy = false;
    if (next == pending.size() || ++ticks > kMaxTicks) {
      ticks = 0;
      PostMessageW(Calculator().window.mainWindow, WM_CLOSE, 0, 0);
    }
  }

  static std::vector<Step> pending;
  static std::size_t next;
  static int ticks;

  fs::path folder;
  DynamicButtons start{};
  DataPathOverride dataPath;
};

std::vector<Step> GroupDialogsTest::pending;
std::size_t GroupDialogsTest::next = 0;
int GroupDialogsTest::ticks = 0;

// A step that answers the box with this caption with the button id.
Step Answer(const wchar_t* caption, int button) {
  return [caption, button] {
    HWND box = MessageBoxWith(caption);
    if (box) PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    return box != nullptr;
  };
}

// A step done at once.
Step Do(std::function<void()> f) {
  return [f] {
    f();
    return true;
  };
}

Step GroupDialogCloses() {
  return [] { return GroupDialog() == nullptr; };
}

TEST_F(GroupDialogsTest, SinIntoASlotAndOkWritesTheFileAtOnce) {
  DynamicButtons written{};
  bool readable = false;
  int32_t shown = -1;
  Run({
      Do([] {
        HWND d = GroupDialog();
        ChooseListText(d, IDC_GROUP_CATEGORIES, L"trigonal Function 1");
        ChooseListText(d, IDC_GROUP_FUNCTIONS, L"sin");
        TapSlot(d, 3);
        TapSlot(d, kFixedSlotMain);         // keeps its function
        TapSlot(d, kFixedSlotAlternative);  // so does this one
      }),
      Do([] {
        HWND d = GroupDialog();
        ChooseListText(d, IDC_GROUP_CATEGORIES, L"trigonal Function 2");  // its first name: acosh
        TapSlot(d, 20);
        TapButton(d, kStripOk);
      }),
      GroupDialogCloses(),
      Do([&] {  // before the program closes
        readable = ReadButtons(written);
        shown = FunctionOfButton(Calculator().dynamic, kFirstDynamicButton + 3);
      }),
  });
  ASSERT_TRUE(readable);
  DynamicButtons expected = start;
  expected.assignment[1][3] = 13;
  expected.assignment[1][20] = 29;
  for (int32_t g = 0; g < kGroupCount; ++g)
    for (int32_t s = 0; s < kSlotsPerGroup; ++s)
      EXPECT_EQ(written.assignment[g][s], expected.assignment[g][s]) << "group " << g << " slot " << s;
  EXPECT_EQ(shown, 13) << "button 30 shows sin";
}

TEST_F(GroupDialogsTest, ClearAndResetAskFirst) {
  struct Case {
    const char* what;
    StripButton button;
    int answer;
    int32_t slot0, slot14;  // of group 1 in the file after OK
  } cases[] = {
      {"clear, yes", kStripClear, IDYES, 0, 0},
      {"clear, no", kStripClear, IDNO, 13, (1 + 14) % 31 + 3},
      {"reset, yes", kStripReset, IDYES, (1 + 0) % 31 + 3, (1 + 14) % 31 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(File(), DynaSkinBytes(start, 0));
    DynamicButtons written{};
    Run({
        Do([&] {
          HWND d = GroupDialog();
          ChooseListText(d, IDC_GROUP_CATEGORIES, L"trigonal Function 1");
          ChooseListText(d, IDC_GROUP_FUNCTIONS, L"sin");
          TapSlot(d, 0);
          TapButton(d, c.button);
        }),
        Answer(L"Warning!", c.answer),
        [] { return MessageBoxWith(L"Warning!") == nullptr; },
        Do([] { TapButton(GroupDialog(), kStripOk); }),
        GroupDialogCloses(),
        Do([&] { ReadButtons(written); }),
    });
    EXPECT_EQ(written.assignment[1][0], c.slot0);
    EXPECT_EQ(written.assignment[1][14], c.slot14);
    EXPECT_EQ(written.assignment[2][5], start.assignment[2][5]);
  }
}

// Set Group: another group chosen and renamed, then the group dialog's Cancel: neither
// the edits nor the group change stay; OK keeps both and the new name.
TEST_F(GroupDialogsTest, SetGroupSwitchesAndRenames) {
  struct Case {
    const char* what;
    int selectClose, groupClose;  // IDOK or IDCANCEL
    int32_t current;
    std::u16string name1, name3;
    int32_t group1Slot0;
  } cases[] = {
      {"both OK", IDOK, IDOK, 3, u"Old one", u"Finance", 0},
      {"selection cancelled", IDCANCEL, IDOK, 1, u"custom keys1", u"custom keys3", 0},
      {"group dialog cancelled", IDOK, IDCANCEL, 1, u"Old one", u"Finance", (1 + 0) % 31 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(File(), DynaSkinBytes(start, 0));
    Run({
        Do([] {
          HWND d = GroupDialog();
          TapButton(d, kStripClear);
        }),
        Answer(L"Warning!", IDYES),
        [] { return MessageBoxWith(L"Warning!") == nullptr; },
        Do([] { PostMessageW(GroupDialog(), WM_COMMAND, MAKEWPARAM(IDC_SET_GROUP, BN_CLICKED), 0); }),
        [] { return SelectDialog() != nullptr; },
        Do([&] {
          HWND s = SelectDialog();
          EXPECT_EQ(SendDlgItemMessageW(s, IDC_GROUP_LIST, LB_GETCURSEL, 0, 0), 1);
          SetDlgItemTextW(s, IDC_GROUP_NAME, L"Old one");
          ChooseListItem(s, IDC_GROUP_LIST, 3);
          wchar_t shown[32] = {};
          GetDlgItemTextW(s, IDC_GROUP_NAME, shown, 32);
          EXPECT_EQ(std::wstring(shown), L"custom keys3");
          SetDlgItemTextW(s, IDC_GROUP_NAME, L"Finance");
          PostMessageW(s, WM_COMMAND, static_cast<WPARAM>(c.selectClose), 0);
        }),
        [] { return SelectDialog() == nullptr; },
        Do([&] { PostMessageW(GroupDialog(), WM_COMMAND, MAKEWPARAM(IDC_SET_GROUP, BN_CLICKED), 0); }),
        [] { return SelectDialog() != nullptr; },
        Do([&] { PostMessageW(SelectDialog(), WM_COMMAND, IDCANCEL, 0); }),  // changes nothing
        [] { return SelectDialog() == nullptr; },
        Do([&] {
          if (c.groupClose == IDOK)
            TapButton(GroupDialog(), kStripOk);
          else
            TapButton(GroupDialog(), kStripCancel);
        }),
        GroupDialogCloses(),
    });
    DynamicButtons written{};
    ASSERT_TRUE(ReadButtons(written));  // written at shut-down
    EXPECT_EQ(written.currentGroup, c.current);
    EXPECT_EQ(wide::toWide(GroupName(written, 1)), wide::toWide(c.name1));
    EXPECT_EQ(wide::toWide(GroupName(written, 3)), wide::toWide(c.name3));
    EXPECT_EQ(written.assignment[1][0], c.group1Slot0);
    EXPECT_EQ(written.assignment[3][0], start.assignment[3][0]);
  }
}

}  // namespace
}  // namespace abacine
