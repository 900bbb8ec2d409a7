// The menu bar: placement, buttons from resources, clicks, and the tool bar messages.
#include "platform/shell/HandheldShell_win.h"
#include "platform/shell/tests/MenuBarTestIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A top-level window that records the commands and popups it gets.
struct Owner {
  std::vector<int> commands;
  int popupsOpened = 0;
  std::wstring firstPopupItem;
};
// The window procedure has no access to the fixture and reaches the current test's record through
// this pointer. It is null outside a test, hence the checks in OwnerProc.
Owner* gOwner = nullptr;

// Records and then passes everything on, so the window otherwise behaves like a plain one.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && gOwner) gOwner->commands.push_back(LOWORD(wParam));
  if (message == WM_INITMENUPOPUP && gOwner) {
    wchar_t text[64] = {};
    GetMenuStringW(reinterpret_cast<HMENU>(wParam), 0, text, 63, MF_BYPOSITION);
    gOwner->firstPopupItem = text;
    ++gOwner->popupsOpened;
    // Closes the popup at once; otherwise its menu loop would wait for input and the tap that
    // opened it would not return.
    EndMenu();
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gOwner = &owner;
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MenuBarTestOwner";
    // The class stays registered after the first test, so later calls fail harmlessly and the
    // window is still created from it.
    RegisterClassW(&wc);
    window = CreateWindowExW(0, wc.lpszClassName, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, nullptr,
                             nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // A test may have destroyed the window itself. The record is detached only afterwards, so
    // messages sent during destruction still find it.
    if (IsWindow(window)) DestroyWindow(window);
    gOwner = nullptr;
  }

  // Zero-initialised, so hwndMB starts out null and a bar handle found there later was set by the
  // call.
  SHMENUBARINFO Info(DWORD flags, UINT id) const {
    SHMENUBARINFO info{};
    info.cbSize = sizeof info;
    info.hwndParent = window;
    info.dwFlags = flags;
    info.nToolBarId = id;
    info.hInstRes = GetModuleHandleW(nullptr);
    return info;
  }
  HWND Create(DWORD flags, UINT id) {
    SHMENUBARINFO info = Info(flags, id);
    EXPECT_TRUE(SHCreateMenuBar(&info));
    return info.hwndMB;
  }
  // Empties the queue without waiting; it returns as soon as no message is left.
  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  // Takes the command id, not the button's position as Tap does. A button without text gives an
  // empty string.
  static std::wstring ButtonText(HWND bar, int command) {
    wchar_t text[64] = {};
    SendMessageW(bar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(text));
    return text;
  }
  // A pen tap in the middle of the button at index.
  static void Tap(HWND bar, int index) {
    RECT r{};
    SendMessageW(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    // The button's rectangle is in the bar's client coordinates, as mouse messages expect. Both
    // messages carry the same point, so the press and release count as one click.
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(bar, WM_LBUTTONUP, 0, at);
    Pump();
  }
  static int Count(HWND bar) { return static_cast<int>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0)); }

  Owner owner;
  HWND window = nullptr;
};

TEST_F(MenuBarTest, EmptyBarIsAToolBarAlongTheBottomOfTheScreen) {
  HWND bar = Create(SHCMBF_EMPTYBAR, 0);
  ASSERT_NE(bar, nullptr);
  wchar_t cls[64] = {};
  GetClassNameW(bar, cls, 63);
  EXPECT_STREQ(cls, TOOLBARCLASSNAMEW);
  EXPECT_EQ(SHFindMenuBar(window), bar);
  // A bar is a top-level window owned by the parent, not its child, which is why its rectangle is
  // compared with the screen.
  EXPECT_EQ(GetWindow(bar, GW_OWNER), window);
  EXPECT_TRUE(IsWindowVisible(bar));
  EXPECT_EQ(Count(bar), 0);
  RECT r;
  GetWindowRect(bar, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(r.bottom - r.top, ShellMenuBarHeight());
}

TEST_F(MenuBarTest, HiddenFlagAndCallerHidingKeepItHidden) {
  HWND bar = Create(SHCMBF_EMPTYBAR | SHCMBF_HIDDEN, 0);
  EXPECT_FALSE(IsWindowVisible(bar));
  HWND shown = Create(SHCMBF_EMPTYBAR, 0);  // replaces the first bar
  // A window has one bar at a time: creating the second must destroy the first.
  EXPECT_FALSE(IsWindow(bar));
  SetWindowPos(shown, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW);
  EXPECT_FALSE(IsWindowVisible(shown));
  // Hiding the bar does not detach it; it can still be found through its window.
  EXPECT_EQ(SHFindMenuBar(window), shown);
}

TEST_F(MenuBarTest, MenuResourceGivesOneButtonPerItem) {
  HWND bar = Create(SHCMBF_HMENU, IDM_BAR);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(Count(bar), 3);  // Tools, separator, Go
  EXPECT_EQ(ButtonText(bar, IDC_GO), L"Go");
  // Positions count the separator, so Go is at 2 and not at 1.
  Tap(bar, 2);
  EXPECT_EQ(owner.commands, std::vector<int>{IDC_GO});
  Tap(bar, 0);
  EXPECT_EQ(owner.popupsOpened, 1);
  EXPECT_EQ(owner.firstPopupItem, L"Settings");
  EXPECT_EQ(owner.commands.size(), 1u);  // opening a popup sends no command
}

TEST_F(MenuBarTest, MenuBarRecordGivesButtonsWithTheirStrings) {
  HWND bar = Create(0, IDR_BAR);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(Count(bar), 2);
  EXPECT_EQ(ButtonText(bar, IDC_TOOLS), L"Tools");
  // The menu resource names this command "Go" and the record's string is "Go!", so the text shows
  // which of the two the button was built from.
  EXPECT_EQ(ButtonText(bar, IDC_GO), L"Go!");
  Tap(bar, 0);
  EXPECT_EQ(owner.popupsOpened, 1);
  EXPECT_TRUE(owner.commands.empty());
  Tap(bar, 1);
  EXPECT_EQ(owner.commands, std::vector<int>{IDC_GO});
}

// The flags are the same as for a record; only the id differs. Three buttons instead of two show
// that the menu was used.
TEST_F(MenuBarTest, WithoutARecordTheMenuOfTheSameIdIsUsed) {
  HWND bar = Create(0, IDM_BAR);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Count(bar), 3);
}

TEST_F(MenuBarTest, AnswersTheToolBarMessages) {
  HWND bar = Create(SHCMBF_HMENU, IDM_BAR);  // Tools, separator, Go
  ASSERT_NE(bar, nullptr);
  // The result is the index of the first image added. The first call adds 15 images from 0, so the
  // next set starts at 15; adding none is refused with -1.
  int first = CommandBar_AddBitmap(bar, HINST_COMMCTRL, IDB_STD_SMALL_COLOR, 15, 16, 16);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(CommandBar_AddBitmap(bar, HINST_COMMCTRL, IDB_VIEW_SMALL_COLOR, 12, 16, 16), 15);
  EXPECT_EQ(CommandBar_AddBitmap(bar, HINST_COMMCTRL, IDB_STD_SMALL_COLOR, 0, 16, 16), -1);

  TBBUTTON buttons[3] = {};
  buttons[0].fsStyle = BTNS_SEP;
  buttons[1] = {first + STD_UNDO, 600, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1};
  buttons[2] = {first + STD_REDOW, 601, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1};
  EXPECT_TRUE(SendMessageW(bar, TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons)));
  // The three new buttons follow the menu's three: the separator is at 3, the two buttons at 4 and
  // 5.
  ASSERT_EQ(Count(bar), 6);

  // Tips are matched with buttons in order, skipping separators: Tools, Go, then the two new ones.
  // The empty strings give Tools and Go no tip, so two tools remain.
  const wchar_t* tips[] = {L"", L"", L"Move up", L"Move down"};
  EXPECT_TRUE(SendMessageW(bar, TB_SETTOOLTIPS, 4, reinterpret_cast<LPARAM>(tips)));
  auto tooltip = reinterpret_cast<HWND>(SendMessageW(bar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tooltip, nullptr);
  ASSERT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2);
  const wchar_t* expected[] = {L"Move up", L"Move down"};
  const UINT_PTR buttonIndex[] = {4, 5};
  for (int i = 0; i < 2; ++i) {
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    ASSERT_TRUE(SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)));
    EXPECT_STREQ(text, expected[i]);
    // A tool's id is its button's index plus one, here 5 and 6.
    EXPECT_EQ(tool.uId, buttonIndex[i] + 1);
  }
  Tap(bar, 5);
  EXPECT_EQ(owner.commands, std::vector<int>{601});
}

// Each row is valid but for the one thing it names, and after all of them the window must still
// have no bar.
TEST_F(MenuBarTest, RefusesWhatItCannotBuild) {
  EXPECT_FALSE(SHCreateMenuBar(nullptr));
  struct Case {
    const char* what;
    DWORD cbSize;
    bool liveParent;
    DWORD flags;
    UINT id;
  } cases[] = {
      {"wrong size", 12, true, SHCMBF_EMPTYBAR, 0},
      {"no parent", sizeof(SHMENUBARINFO), false, SHCMBF_EMPTYBAR, 0},
      {"missing menu", sizeof(SHMENUBARINFO), true, SHCMBF_HMENU, 999},
      {"missing record and menu", sizeof(SHMENUBARINFO), true, 0, 999},
  };
  for (const Case& c : cases) {
    SHMENUBARINFO info = Info(c.flags, c.id);
    info.cbSize = c.cbSize;
    if (!c.liveParent) info.hwndParent = nullptr;
    EXPECT_FALSE(SHCreateMenuBar(&info)) << c.what;
    EXPECT_EQ(info.hwndMB, nullptr) << c.what;
  }
  EXPECT_EQ(SHFindMenuBar(window), nullptr);
}

TEST_F(MenuBarTest, DeviceStructureSizeIsAccepted) {
  SHMENUBARINFO info = Info(SHCMBF_EMPTYBAR, 0);
  // Accepted beside sizeof(SHMENUBARINFO), while the 12 in the test above is refused: the size is
  // checked against more than one value.
  info.cbSize = 36;
  EXPECT_TRUE(SHCreateMenuBar(&info));
  EXPECT_NE(info.hwndMB, nullptr);
}

TEST_F(MenuBarTest, BarGoesWithItsWindow) {
  HWND bar = Create(SHCMBF_EMPTYBAR, 0);
  // Destroyed within the test, which TearDown allows for. Both the bar and the link from the dead
  // window's handle must be gone.
  DestroyWindow(window);
  EXPECT_FALSE(IsWindow(bar));
  EXPECT_EQ(SHFindMenuBar(window), nullptr);
}

}  // namespace
