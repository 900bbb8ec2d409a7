// The "Choose Font" dialog under Wine, driven with messages; the registry, the preview's
// font and the message a stand-in client window receives are checked afterwards.
#include "keyboard/tools/slidesfont/FontDialog_win.h"

#include <gtest/gtest.h>

#include <string>

#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/tools/slidesfont/SlidesFontIds.h"
#include "platform/GdiObjects_win.h"

namespace zendra {
namespace {

// Drives the real dialog through window messages and compares its controls, the preview's font and
// the registry with what is expected. The fixture empties the product's registry key and publishes
// a client window; a test then stores values, calls Open, acts on the controls and reads the
// results. Values must be stored before Open to count as the starting font. Close presses OK and
// finishes the dialog, after which the client's queue shows whether it was told.
constexpr wchar_t kProductKey[] = L"Software\\Durnwell Solutions\\Zendra";
constexpr wchar_t kOptionsKey[] = L"Software\\Durnwell Solutions\\Zendra\\Options";

struct FontDialogFixture : ::testing::Test {
  FontDialogApp app;
  HWND dialog = nullptr;
  HWND client = nullptr;

  void SetUp() override {
    // This works on the current user's own registry: the whole product key goes, here and in
    // TearDown, so each test starts with nothing stored.
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClientWindowClass;
    // The class is never unregistered, so from the second test in a process on this call fails and
    // the existing class serves.
    RegisterClassW(&wc);
    client =
        CreateWindowW(kClientWindowClass, L"client", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    // The window and the message number are published before a test can open the dialog. TearDown
    // clears the window word before destroying the window, so no stale handle stays published.
    SetRendezvousWord(kRendezvousClientWindow, WordFromWindow(client));
    SetRendezvousWord(kRendezvousClientFontMsg, kClientFontMsg);
  }
  void TearDown() override {
    Close();
    SetRendezvousWord(kRendezvousClientWindow, 0);
    DestroyWindow(client);
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
  }

  void Open() {
    dialog = reinterpret_cast<HWND>(RunFontDialog(app, true));
    ASSERT_TRUE(dialog);
  }
  void Close() {
    // A test may close the dialog itself; TearDown's call then ends here.
    if (!dialog) return;
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    dialog = nullptr;
    FinishFontDialog(app);
  }
  // Counts the client's queued font messages and removes them, so a second call counts only later
  // ones.
  int FontMessages() {
    int n = 0;
    MSG msg;
    while (PeekMessageW(&msg, client, kClientFontMsg, kClientFontMsg, PM_REMOVE)) ++n;
    return n;
  }

  static void PutNumber(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kOptionsKey, name, REG_DWORD, &value, sizeof value);
  }
  static void PutFace(const std::wstring& face) {
    // The size is in bytes and includes the terminator: "Tahoma" is 7 units, 14 bytes.
    RegSetKeyValueW(HKEY_CURRENT_USER, kOptionsKey, L"Slides font name", REG_SZ, face.c_str(),
                    static_cast<DWORD>((face.size() + 1) * sizeof(wchar_t)));
  }
  static bool Has(const wchar_t* name) {
    return RegGetValueW(HKEY_CURRENT_USER, kOptionsKey, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  }
  static DWORD Number(const wchar_t* name) {
    // The start value stays when the read fails, so a missing option cannot pass for 0 or 1.
    DWORD value = 0xDEAD, size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, kOptionsKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
  }
  static std::wstring Face() {
    wchar_t text[128] = {};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CURRENT_USER, kOptionsKey, L"Slides font name", RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
  }
  std::wstring ControlText(int control) {
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, control, text, 128);
    return text;
  }
  bool Checked(int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
  void Select(int control, int item) {
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's pick would cause
    // is sent by hand.
    SendDlgItemMessageW(dialog, control, CB_SETCURSEL, item, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
  }
  LOGFONTW PreviewFont() {
    LOGFONTW font{};
    // WM_GETFONT hands out the control's own font handle, so it is only read here and must not be
    // deleted.
    HFONT handle = reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, IDC_PREVIEW, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
  }
};

TEST_F(FontDialogFixture, WithNothingStoredShowsTahomaNineBoldAndStoresNothing) {
  Open();
  EXPECT_EQ(ControlText(IDC_FACE), L"Tahoma");
  EXPECT_EQ(ControlText(IDC_POINTS), L"9");
  EXPECT_TRUE(Checked(IDC_BOLD));
  EXPECT_FALSE(Checked(IDC_ITALIC));
  EXPECT_EQ(ControlText(IDC_PREVIEW), L"Tahoma");
  const LOGFONTW font = PreviewFont();
  EXPECT_STREQ(font.lfFaceName, L"Tahoma");
  // A negative lfHeight asks for the character height rather than the cell height, hence the minus
  // sign.
  EXPECT_EQ(font.lfHeight, -FontPixelHeight(9, ScreenPixelsPerInch()));
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  Close();
  EXPECT_FALSE(Has(L"Slides font name"));
  EXPECT_FALSE(Has(L"Slides font size"));
  EXPECT_FALSE(Has(L"Slides font bold"));
  // Closing alone tells the client once, even when nothing was chosen.
  EXPECT_EQ(FontMessages(), 1);
}

TEST_F(FontDialogFixture, AFaceNameOfThirtyTwoCharactersIsNotUsedNorOverwritten) {
  // One character more than fits beside the terminator. The stored size 12 shows that the size is
  // ignored along with the face, since the box must say 9.
  const std::wstring tooLong(32, L'W');
  PutFace(tooLong);
  PutNumber(L"Slides font size", 12);
  Open();
  EXPECT_EQ(ControlText(IDC_FACE), L"Tahoma");
  EXPECT_EQ(ControlText(IDC_POINTS), L"9");
  Close();
  EXPECT_EQ(Face(), tooLong);
  EXPECT_EQ(Number(L"Slides font size"), 12u);
}

TEST_F(FontDialogFixture, AStoredSizeOffTheListIsShownAndAChosenItemReplacesIt) {
  PutFace(L"Tahoma");
  PutNumber(L"Slides font size", 13);
  PutNumber(L"Slides font bold", 0);
  PutNumber(L"Slides font italic", 1);
  Open();
  EXPECT_EQ(ControlText(IDC_POINTS), L"13");
  EXPECT_FALSE(Checked(IDC_BOLD));
  EXPECT_TRUE(Checked(IDC_ITALIC));
  EXPECT_EQ(PreviewFont().lfHeight, -FontPixelHeight(13, ScreenPixelsPerInch()));
  // Items count from 0, so item 8 of 5, 6, 7, 8, 9, 10, 11, 12, 14, 16 is 14.
  Select(IDC_POINTS, 8);
  EXPECT_EQ(Number(L"Slides font size"), 14u);
  EXPECT_EQ(ControlText(IDC_POINTS), L"14");
  EXPECT_EQ(PreviewFont().lfHeight, -FontPixelHeight(14, ScreenPixelsPerInch()));
  EXPECT_EQ(FontMessages(), 0);  // the client hears of it only when the dialog closes
}

TEST_F(FontDialogFixture, ChoicesAreWrittenAtOnceAndShownInThePreview) {
  Open();
  HWND faces = GetDlgItem(dialog, IDC_FACE);
  const LRESULT count = SendMessageW(faces, CB_GETCOUNT, 0, 0);
  ASSERT_GT(count, 1);
  wchar_t previous[LF_FACESIZE] = {};
  for (LRESULT i = 0; i < count; ++i) {  // sorted and each listed once
    wchar_t name[LF_FACESIZE] = {};
    // CB_GETLBTEXT takes no buffer size, so the length is checked before the text is copied into
    // name.
    ASSERT_LT(SendMessageW(faces, CB_GETLBTEXTLEN, i, 0), LF_FACESIZE);
    SendMessageW(faces, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
    EXPECT_NE(name[0], L'@');
    if (i > 0) {
      EXPECT_LT(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, previous, -1, name, -1), CSTR_EQUAL + 1);
    }
    wcscpy(previous, name);
  }
  const LRESULT tahoma =
      SendMessageW(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Tahoma"));
  // Any item but Tahoma will do, so that the choice makes a visible change; the check for more
  // than one item above ensures that item 1 exists.
  const int other = tahoma == 0 ? 1 : 0;
  wchar_t chosen[LF_FACESIZE] = {};
  SendMessageW(faces, CB_GETLBTEXT, other, reinterpret_cast<LPARAM>(chosen));
  Select(IDC_FACE, other);
  EXPECT_EQ(Face(), chosen);
  EXPECT_EQ(ControlText(IDC_PREVIEW), chosen);
  EXPECT_STREQ(PreviewFont().lfFaceName, chosen);

  // BM_CLICK acts like a user's click, so the dialog is notified. Bold starts ticked and italic
  // clear because no face was stored, so one click each gives 0 and 1.
  SendDlgItemMessageW(dialog, IDC_BOLD, BM_CLICK, 0, 0);
  EXPECT_EQ(Number(L"Slides font bold"), 0u);
  EXPECT_EQ(PreviewFont().lfWeight, FW_NORMAL);
  SendDlgItemMessageW(dialog, IDC_ITALIC, BM_CLICK, 0, 0);
  EXPECT_EQ(Number(L"Slides font italic"), 1u);
  EXPECT_TRUE(PreviewFont().lfItalic);
}

TEST_F(FontDialogFixture, TypingIntoTheBoxesStoresNothing) {
  Open();
  SetDlgItemTextW(dialog, IDC_FACE, L"Typed Face");
  // The edit notification is sent explicitly, so the dialog's handling of typed text is exercised
  // too.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_FACE, CBN_EDITCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_FACE)));
  SetDlgItemTextW(dialog, IDC_POINTS, L"22");
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_POINTS, CBN_EDITCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_POINTS)));
  // The typed text is still in both boxes when OK arrives, so closing must not store it either.
  Close();
  EXPECT_FALSE(Has(L"Slides font name"));
  EXPECT_FALSE(Has(L"Slides font size"));
}

// Openings with a face, the weight and the slant chosen each time, and closings, leave the
// GDI objects where the first opening left them.
TEST_F(FontDialogFixture, OpeningsAndChoicesLeaveNoGdiObjectBehind) {
  constexpr int kOpenings = 40;
  Open();
  Close();
  const int before = gdiobjects::LiveGdiObjects();
  ASSERT_GT(before, 0);
  for (int opening = 0; opening < kOpenings; ++opening) {
    Open();
    Select(IDC_FACE, opening % 2);
    SendDlgItemMessageW(dialog, IDC_BOLD, BM_CLICK, 0, 0);
    SendDlgItemMessageW(dialog, IDC_ITALIC, BM_CLICK, 0, 0);
    Close();
  }
  EXPECT_EQ(gdiobjects::LiveGdiObjects(), before);
}

}  // namespace
}  // namespace zendra
