// The "Zendra Options" sheet under Wine, driven with messages; the registry and the
// messages a stand-in client window receives are checked afterwards.
#include "keyboard/tools/options/OptionsSheet_win.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/tools/options/OptionsIds.h"
#include "platform/GdiObjects_win.h"
#include "platform/sip/tests/TestRegistry_win.h"

namespace zendra {
namespace {

constexpr wchar_t kProductKey[] = L"Software\\Durnwell Solutions\\Zendra";
// A subkey of kProductKey, so deleting the product tree clears both. The default input method is
// stored directly in the product key, the numbers in this one.
constexpr wchar_t kOptionsKey[] = L"Software\\Durnwell Solutions\\Zendra\\Options";

// Zero-based positions handed to PropSheet_SetCurSel, so the order must be that of the sheet's
// tabs. The last test loops from the first to the last of them.
enum PageIndex { kHalfCellsPage, kSlidingPage, kVisualPage, kOperationsPage, kAboutPage };

// A window of the client's class that counts what is posted to it.
struct StandInClient {
  HWND window = nullptr;
  // Publishes the window and both message numbers in the rendezvous words, so it must exist before
  // the action whose posts a test counts. The window is never shown and DefWindowProcW handles
  // whatever is dispatched to it.
  StandInClient() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClientWindowClass;
    RegisterClassW(&wc);
    window =
        CreateWindowW(kClientWindowClass, L"client", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    SetRendezvousWord(kRendezvousClientWindow, WordFromWindow(window));
    SetRendezvousWord(kRendezvousClientSettingsMsg, kClientSettingsMsg);
    SetRendezvousWord(kRendezvousClientSlidesMsg, kClientSlidesMsg);
  }
  // The word is cleared before the window goes, so that it never names a destroyed window.
  ~StandInClient() {
    SetRendezvousWord(kRendezvousClientWindow, 0);
    DestroyWindow(window);
  }
  // How many of message wait in the queue (taken out).
  int Count(UINT message) {
    // The filter takes only this one message number, so counting one kind leaves the other in the
    // queue, and a second count starts again from 0.
    int n = 0;
    MSG msg;
    while (PeekMessageW(&msg, window, message, message, PM_REMOVE)) ++n;
    return n;
  }
};

struct SheetFixture : ::testing::Test {
  OptionsApp app;
  // Null while no sheet is open; CloseSheet relies on this to do nothing the second time.
  HWND sheet = nullptr;

  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey); }
  // The sheet closes first, so that anything written on closing is deleted with the key.
  void TearDown() override {
    CloseSheet();
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
  }

  // Creates the options key when it is missing. Call it before OpenSheet for the sheet to open
  // with the value.
  static void PutNumber(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kOptionsKey, name, REG_DWORD, &value, sizeof value);
  }
  // A missing value, or one of another type, gives 0xDEAD, which no test expects, so it can't pass
  // for a stored 0.
  static DWORD Number(const wchar_t* name, DWORD missing = 0xDEAD) {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kOptionsKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
      return missing;
    return value;
  }
  // Gives "-" when the value is missing, is no string or does not fit, which keeps those cases
  // apart from an empty string.
  static std::wstring Text(const wchar_t* key, const wchar_t* name) {
    wchar_t text[128] = {};
    // The size is in bytes, not characters.
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return L"-";
    return text;
  }

  // The width is set before the fonts and the sheet are made. The default 240 is the narrow
  // screen, where the large keyboard size is not offered.
  void OpenSheet(std::int32_t effectiveWidth = 240) {
    app.effectiveWidth = effectiveWidth;
    MakeOptionsFonts(app);
    sheet = reinterpret_cast<HWND>(RunOptionsSheet(app, true));
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(sheet);
  }
  void CloseSheet() {
    if (!sheet) return;
    // The press is posted, not sent, so it takes effect only in the Pump that follows.
    PropSheet_PressButton(sheet, PSBTN_OK);
    Pump();
    // A modeless property sheet is not destroyed by its OK button; its owner has to do it.
    if (IsWindow(sheet)) DestroyWindow(sheet);
    sheet = nullptr;
    FinishOptionsSheet(app);
  }
  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // A page's window is created when the page is first selected, so its controls exist only after
  // this call.
  HWND Page(int index) {
    PropSheet_SetCurSel(sheet, nullptr, index);
    return PropSheet_GetCurrentPageHwnd(sheet);
  }
  // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
  // sent by hand.
  static void Select(HWND page, int control, int item) {
    SendDlgItemMessageW(page, control, CB_SETCURSEL, item, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, control)));
  }
  // Unlike CB_SETCURSEL, BM_CLICK makes the button notify its parent itself.
  static void Click(HWND page, int control) { SendDlgItemMessageW(page, control, BM_CLICK, 0, 0); }
  // -1 (CB_ERR) when no item is selected.
  static int Selected(HWND page, int control) {
    return static_cast<int>(SendDlgItemMessageW(page, control, CB_GETCURSEL, 0, 0));
  }
  static std::wstring ControlText(HWND page, int control) {
    wchar_t text[128] = {};
    GetDlgItemTextW(page, control, text, 128);
    return text;
  }
  static bool Checked(HWND page, int control) { return IsDlgButtonChecked(page, control) == BST_CHECKED; }
  static bool Enabled(HWND page, int control) { return IsWindowEnabled(GetDlgItem(page, control)) != FALSE; }
};

TEST_F(SheetFixture, OutOfRangeValuesOpenAsTheirAcceptedValuesAndStayStored) {
  PutNumber(L"Keyboard size", 7);
  PutNumber(L"Symbols", 3);
  PutNumber(L"Side bar position", 0);
  PutNumber(L"Use slides for", 9);
  PutNumber(L"Slide to choice", 4);
  PutNumber(L"Slide distance", 250);
  // The wide screen is needed for item 2, "Large", to be in the list.
  OpenSheet(480);
  HWND half = Page(kHalfCellsPage);
  // The same item stores 0 when chosen by hand, so the stored 3 is shown as 0 would be.
  EXPECT_EQ(Selected(half, IDC_CELLS), 1);  // "Half Cells"
  EXPECT_FALSE(Enabled(half, IDC_DIGITS));
  EXPECT_EQ(ControlText(half, IDC_CELLS_LINE), L"");
  HWND sliding = Page(kSlidingPage);
  EXPECT_TRUE(Checked(sliding, IDC_SLIDES_CUSTOM));
  EXPECT_TRUE(Checked(sliding, IDC_SLIDE_TO_CHOICE));
  EXPECT_EQ(ControlText(sliding, IDC_SLIDE_DISTANCE), L"200");
  HWND visual = Page(kVisualPage);
  EXPECT_EQ(Selected(visual, IDC_KEYBOARD_SIZE), 2);  // "Large", the accepted 3
  EXPECT_EQ(Selected(visual, IDC_SIDE_BAR), 0);       // "Right", the accepted 2
  EXPECT_EQ(Number(L"Keyboard size"), 7u);            // opening writes nothing
  EXPECT_EQ(Number(L"Slide distance"), 250u);
}

TEST_F(SheetFixture, ALargeKeyboardNotOfferedOnANarrowScreenShowsNoSelection) {
  PutNumber(L"Keyboard size", 3);
  OpenSheet(240);
  HWND visual = Page(kVisualPage);
  EXPECT_EQ(SendDlgItemMessageW(visual, IDC_KEYBOARD_SIZE, CB_GETCOUNT, 0, 0), 1);
  // The stored 3 has no item in the one-entry list, so nothing is selected rather than a wrong
  // size.
  EXPECT_EQ(Selected(visual, IDC_KEYBOARD_SIZE), -1);
  Select(visual, IDC_KEYBOARD_SIZE, 0);
  EXPECT_EQ(Number(L"Keyboard size"), 1u);
  Select(visual, IDC_NUMBERS, 1);
  Select(visual, IDC_SHIFTING, 1);
  // The second item stores 1 here but 2 for "Shifting": one value counts its items from 0, the
  // other from 1.
  EXPECT_EQ(Number(L"Numbers layout"), 1u);
  EXPECT_EQ(Number(L"Shifting"), 2u);
}

TEST_F(SheetFixture, HalfCellsThenFullCellsEndsAtDigits) {
  PutNumber(L"Symbols", 1);
  OpenSheet();
  HWND page = Page(kHalfCellsPage);
  EXPECT_TRUE(Checked(page, IDC_PUNCTUATION));
  EXPECT_EQ(ControlText(page, IDC_CELLS_LINE), L"Punctuations are obtained by sliding");
  Select(page, IDC_CELLS, 1);
  EXPECT_EQ(Number(L"Symbols"), 0u);
  EXPECT_FALSE(Enabled(page, IDC_PUNCTUATION));
  EXPECT_FALSE(Enabled(page, IDC_SYMBOLS_CAPTION));
  Select(page, IDC_CELLS, 0);
  // Going back to item 0 stores 2, digits, not the 1 that was there before half cells were chosen.
  EXPECT_EQ(Number(L"Symbols"), 2u);
  EXPECT_TRUE(Checked(page, IDC_DIGITS));
  EXPECT_FALSE(Checked(page, IDC_PUNCTUATION));
  EXPECT_EQ(ControlText(page, IDC_CELLS_LINE), L"Digits are obtained by sliding");
  Click(page, IDC_PUNCTUATION);
  EXPECT_EQ(Number(L"Symbols"), 1u);
  EXPECT_EQ(ControlText(page, IDC_CELLS_LINE), L"Punctuations are obtained by sliding");
}

TEST_F(SheetFixture, SlideSetChangesPostAtOnceAndClosingPostsTheSettingsOnce) {
  StandInClient client;
  OpenSheet();
  HWND page = Page(kSlidingPage);
  Click(page, IDC_SLIDES_CAPS);
  EXPECT_EQ(Number(L"Use slides for"), 1u);
  Click(page, IDC_SLIDES_MINIMUM);
  EXPECT_EQ(Number(L"Use slides for"), 2u);
  // One post for each of the two clicks. They are counted before CloseSheet, whose Pump would take
  // them out.
  EXPECT_EQ(client.Count(kClientSlidesMsg), 2);
  Click(page, IDC_SLIDE_TO_CHOICE);
  // Nothing was stored before, so a click that writes 0 shows that the box opens ticked.
  EXPECT_EQ(Number(L"Slide to choice"), 0u);
  EXPECT_EQ(client.Count(kClientSettingsMsg), 0);
  CloseSheet();
  // Still in the queue because it is posted after the Pump in CloseSheet.
  EXPECT_EQ(client.Count(kClientSettingsMsg), 1);
  EXPECT_EQ(GetRendezvousWord(kRendezvousOptionsWindow), 0u);
}

TEST_F(SheetFixture, ArrowStepsWriteTheDistanceAndStopAtTheTop) {
  PutNumber(L"Slide distance", 199);
  OpenSheet();
  HWND page = Page(kSlidingPage);
  HWND field = GetDlgItem(page, IDC_SLIDE_DISTANCE);
  // The key goes straight to the field, so no focus is needed. From 199 the steps give 200, then
  // 200 again at the limit, then 199.
  SendMessageW(field, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(Number(L"Slide distance"), 200u);
  SendMessageW(field, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(Number(L"Slide distance"), 200u);
  SendMessageW(field, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(Number(L"Slide distance"), 199u);
  SetWindowTextW(field, L"55");  // typing writes nothing
  EXPECT_EQ(Number(L"Slide distance"), 199u);
}

TEST_F(SheetFixture, TheDefaultInputMethodIsChosenByNameAndShownByIdentifier) {
  TestRegistrations registrations;
  registrations.Add(TestClsid(0x41), L"Tools Test A", L"a.dll", L"1");
  registrations.Add(TestClsid(0x42), L"Tools Test B", L"b.dll", L"1");
  OpenSheet();
  HWND page = Page(kOperationsPage);
  EXPECT_EQ(Selected(page, IDC_INPUT_METHOD), -1);  // nothing stored
  HWND box = GetDlgItem(page, IDC_INPUT_METHOD);
  // Looked up by name over the whole list, since other input methods may be registered and shift
  // the index.
  const int b = static_cast<int>(
      SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Tools Test B")));
  ASSERT_GE(b, 0);
  Select(page, IDC_INPUT_METHOD, b);
  // The name is chosen but the identifier is stored; its last digits 42 are those given to
  // TestClsid for B.
  EXPECT_EQ(Text(kProductKey, L"Startup Input Method"), L"{5E1D0000-7A11-4C0D-9E55-000000000042}");
  Select(page, IDC_PRODUCE_KEY, 1);
  EXPECT_EQ(Number(L"Produce key at down or up"), 2u);
  CloseSheet();

  // A second sheet has to turn the stored identifier back into the name.
  OpenSheet();
  HWND again = Page(kOperationsPage);
  EXPECT_EQ(ControlText(again, IDC_INPUT_METHOD), L"Tools Test B");
  EXPECT_EQ(Selected(again, IDC_PRODUCE_KEY), 1);
}

TEST_F(SheetFixture, AStoredValueThatIsNotAClassIdentifierLeavesTheBoxEmpty) {
  // The byte count includes the terminator, as REG_SZ data needs.
  RegSetKeyValueW(HKEY_CURRENT_USER, kProductKey, L"Startup Input Method", REG_SZ, L"{not-an-identifier}",
                  sizeof(L"{not-an-identifier}"));
  OpenSheet();
  EXPECT_EQ(ControlText(Page(kOperationsPage), IDC_INPUT_METHOD), L"");
}

TEST_F(SheetFixture, ASecondStartFindsTheOpenSheet) {
  EXPECT_FALSE(BringOpenSheetForward());
  OpenSheet();
  // The word holds the sheet's window while it is open and 0 after closing, which is how a second
  // start can tell.
  EXPECT_EQ(GetRendezvousWord(kRendezvousOptionsWindow), WordFromWindow(sheet));
  EXPECT_TRUE(BringOpenSheetForward());
  CloseSheet();
  EXPECT_FALSE(BringOpenSheetForward());
}

TEST_F(SheetFixture, EveryPageOpensWithinTheSheet) {
  OpenSheet();
  RECT sheetRect;
  GetWindowRect(sheet, &sheetRect);
  // Both rectangles are in screen coordinates, so they compare directly; the index in each message
  // names the failing page.
  for (int index = kHalfCellsPage; index <= kAboutPage; ++index) {
    HWND page = Page(index);
    ASSERT_TRUE(page) << index;
    RECT pageRect;
    GetWindowRect(page, &pageRect);
    EXPECT_GE(pageRect.left, sheetRect.left) << index;
    EXPECT_LE(pageRect.right, sheetRect.right) << index;
    EXPECT_LE(pageRect.bottom, sheetRect.bottom) << index;
  }
}

// Openings that visit every page, and closings, leave the GDI objects where the first
// opening left them.
TEST_F(SheetFixture, OpeningsOfEveryPageLeaveNoGdiObjectBehind) {
  constexpr int kOpenings = 5;
  auto visitEveryPage = [this] {
    OpenSheet();
    for (int index = kHalfCellsPage; index <= kAboutPage; ++index) ASSERT_TRUE(Page(index)) << index;
    CloseSheet();
  };
  visitEveryPage();
  const int before = gdiobjects::LiveGdiObjects();
  ASSERT_GT(before, 0);
  for (int opening = 0; opening < kOpenings; ++opening) visitEveryPage();
  EXPECT_EQ(gdiobjects::LiveGdiObjects(), before);
}

}  // namespace
}  // namespace zendra
