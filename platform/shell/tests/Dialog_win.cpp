// SHInitDialog and SHFullScreen on real modal dialogs.
#include "platform/shell/HandheldShell_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// What a test dialog does and what it saw.
struct DialogRun {
  DWORD flags = 0;
  bool withOwnOk = false;
  // From here on the fields are results, written by TestDialogProc during WM_INITDIALOG and read
  // after the dialog has closed.
  BOOL initResult = FALSE;
  RECT rect{};
  HWND done = nullptr;
  RECT doneRect{};
  RECT client{};
  wchar_t doneClass[32] = {};
};

// A dialog template in memory: no controls, or one OK button at (10, 10).
std::vector<WORD> Template(bool withOk) {
  // The zero fill supplies every field and terminator not written below. The longest template,
  // with the button, ends at word 35 of the 64.
  std::vector<WORD> t(64, 0);
  auto* dlg = reinterpret_cast<DLGTEMPLATE*>(t.data());
  dlg->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
  dlg->cdit = withOk ? 1 : 0;
  dlg->cx = 100;
  dlg->cy = 60;
  std::size_t i = sizeof(DLGTEMPLATE) / sizeof(WORD);
  i += 3;  // no menu, default class, empty title
  // The point size and face name are required by DS_SETFONT. The header takes 9 words and the
  // three empty entries 3, so the size lands at index 12 and the name's terminator at 19.
  t[i++] = 8;
  for (const wchar_t* f = L"Tahoma"; *f; ++f) t[i++] = static_cast<WORD>(*f);
  t[i++] = 0;
  if (withOk) {
    i = (i + 1) & ~std::size_t{1};  // DWORD alignment
    auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(&t[i]);
    item->style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    item->x = 10;
    item->y = 10;
    item->cx = 30;
    item->cy = 12;
    item->id = IDOK;
    i += sizeof(DLGITEMTEMPLATE) / sizeof(WORD);
    // 0xFFFF announces that the class is given as a number and not as a string.
    t[i++] = 0xFFFF;
    t[i++] = 0x0080;  // button
    t[i++] = L'O';
    t[i++] = L'K';
    t[i++] = 0;
    // No creation data follows the button's title.
    t[i++] = 0;
  }
  return t;
}

// Calls SHInitDialog, notes what it did to the dialog and then closes it without a user. The
// answer tells which way it went: IDOK through a button, IDCANCEL when there was none.
INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* run = reinterpret_cast<DialogRun*>(lParam);
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    SHINITDLGINFO info{SHIDIM_FLAGS, dialog, run->flags};
    run->initResult = SHInitDialog(&info);
    GetWindowRect(dialog, &run->rect);
    GetClientRect(dialog, &run->client);
    run->done = GetDlgItem(dialog, IDOK);
    if (run->done) {
      GetClassNameW(run->done, run->doneClass, 31);
      GetWindowRect(run->done, &run->doneRect);
      // Two points convert both corners of the rectangle from screen to client coordinates, so it
      // can be compared with run->client.
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&run->doneRect), 2);
      // Posted, not sent, so the click is handled by the modal loop after initialisation has
      // finished.
      PostMessageW(run->done, BM_CLICK, 0, 0);  // the user presses Done
    } else {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// The template must stay alive only for this call, which returns when the dialog has ended.
INT_PTR RunDialog(DialogRun& run) {
  std::vector<WORD> t = Template(run.withOwnOk);
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(t.data()), nullptr,
                                 TestDialogProc, reinterpret_cast<LPARAM>(&run));
}

RECT Screen() {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TEST(InitDialog, SizesTheDialogToTheScreen) {
  RECT screen = Screen();
  RECT aboveBar = screen;
  // A dialog sized for a menu bar ends where the bar begins; the other cases cover the bar's strip
  // as well.
  aboveBar.bottom -= ShellMenuBarHeight();
  struct Case {
    DWORD flags;
    RECT expected;
  } cases[] = {
      {SHIDIF_FULLSCREENNOMENUBAR, screen},
      {SHIDIF_SIZEDLGFULLSCREEN, aboveBar},
      {SHIDIF_FULLSCREENNOMENUBAR | SHIDIF_DONEBUTTON, screen},
  };
  // A new DialogRun per case keeps one dialog's results from passing for the next one's.
  for (const Case& c : cases) {
    DialogRun run;
    run.flags = c.flags;
    RunDialog(run);
    EXPECT_TRUE(run.initResult) << c.flags;
    EXPECT_TRUE(EqualRect(&run.rect, &c.expected))
        << c.flags << ": " << run.rect.left << "," << run.rect.top << "," << run.rect.right << "," << run.rect.bottom;
  }
}

// The template has no controls here, so the button found under IDOK can only come from
// SHInitDialog, and its click must end the dialog as an ordinary OK would.
TEST(InitDialog, DoneButtonEndsTheDialogWithOk) {
  DialogRun run;
  run.flags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN;
  EXPECT_EQ(RunDialog(run), IDOK);
  ASSERT_NE(run.done, nullptr);
  EXPECT_STREQ(run.doneClass, L"Button");
  EXPECT_EQ(run.doneRect.right, run.client.right - 2);  // top-right corner
  EXPECT_EQ(run.doneRect.top, 2);
}

TEST(InitDialog, WithoutDoneFlagThereIsNoButton) {
  DialogRun run;
  run.flags = SHIDIF_FULLSCREENNOMENUBAR;
  // IDCANCEL shows that the procedure took its branch for a missing button.
  EXPECT_EQ(RunDialog(run), IDCANCEL);
  EXPECT_EQ(run.done, nullptr);
}

TEST(InitDialog, OwnOkButtonStaysWhereTheTemplatePutIt) {
  DialogRun run;
  run.flags = SHIDIF_DONEBUTTON;
  run.withOwnOk = true;
  EXPECT_EQ(RunDialog(run), IDOK);
  ASSERT_NE(run.done, nullptr);
  // A Done button would sit at the right edge; the template's own button starts 10 dialog units
  // from the left and must still be in the left half.
  EXPECT_LT(run.doneRect.left, run.client.right / 2);
}

// Each structure has one thing wrong: the first valid window comes without the mask bit that
// announces the flags, the second has the mask but no window.
TEST(InitDialog, RefusesBadArguments) {
  EXPECT_FALSE(SHInitDialog(nullptr));
  SHINITDLGINFO noMask{0, GetDesktopWindow(), SHIDIF_DONEBUTTON};
  EXPECT_FALSE(SHInitDialog(&noMask));
  SHINITDLGINFO noWindow{SHIDIM_FLAGS, nullptr, SHIDIF_DONEBUTTON};
  EXPECT_FALSE(SHInitDialog(&noWindow));
}

TEST(FullScreen, AcceptsTheShellStatesForALiveWindow) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  for (DWORD state : {SHFS_HIDETASKBAR, SHFS_HIDESIPBUTTON, SHFS_HIDESTARTICON, SHFS_SHOWTASKBAR})
    EXPECT_TRUE(SHFullScreen(window, state)) << state;
  // A state bit outside the known ones is refused even though the window is alive.
  EXPECT_FALSE(SHFullScreen(window, 0x1000));
  DestroyWindow(window);
  // The handle's value is unchanged but its window is gone, so this differs from the null case
  // below.
  EXPECT_FALSE(SHFullScreen(window, SHFS_HIDETASKBAR));
  EXPECT_FALSE(SHFullScreen(nullptr, SHFS_HIDETASKBAR));
}

}  // namespace
