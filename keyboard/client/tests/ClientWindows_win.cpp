// The client's windows in this process against a stand-in server window: what the main
// window publishes and creates, a slide through the choice list, the private messages,
// and the server going away while the pen is down.
#include <gtest/gtest.h>

#include <vector>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/MainWindow_win.h"
#include "keyboard/client/SensorWindow_win.h"
#include "keyboard/client/tests/ClientWindowsSupport_win.h"
#include "platform/GdiObjects_win.h"

namespace zendra {
namespace {

using test::Command;
using test::FakeServer;
using test::Posted;
using test::SetOptionValue;

// "a" of the large letter grid (side bar at the right): row 2, column 3.
constexpr int kLetterAX = 155;
constexpr int kLetterAY = 48;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

SIZE WindowSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// GetObjectW gives the font as it was asked for, not the face Windows picked to draw with, so the
// name checks hold even where that face is not installed.
std::wstring FaceOf(HFONT font) {
  LOGFONTW d{};
  GetObjectW(font, sizeof(d), &d);
  return d.lfFaceName;
}

// LB_GETTEXT takes no buffer size, so the list texts read here must stay shorter than 256
// characters.
std::wstring ListItem(HWND list, int index) {
  wchar_t text[256] = {};
  SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

// The server member is built before SetUp runs, so its window and rendezvous words exist when
// CreateMainWindow is called, and it is destroyed after TearDown has closed the main window. App()
// is state shared by the tests in a process.
struct ClientWindows : ::testing::Test {
  void SetUp() override {
    test::SetUserString(kProductKeyPath, kInstallationDirectoryValue, test::InstallDir());
    test::SetUserString(kOptionsKeyPath, kSlidesFontNameValue, L"");
    // Written again for each test, before LoadClientSettings, because the values stay in the
    // registry: the font test leaves a size of 12, which goes back to 0 here. The pen coordinates
    // in the tests rely on this size and side bar position.
    const std::pair<const wchar_t*, DWORD> options[] = {
        {L"Keyboard size", 3},    {L"Side bar position", 2}, {L"Produce key at down or up", 1},
        {L"Use slides for", 0},   {L"Slide to choice", 1},   {L"Slide distance", 30},
        {L"Slide step", 20},      {L"Shifting", 1},          {L"Slides font size", 0},
        {L"Slides font bold", 0}, {L"Slides font italic", 0}};
    for (const auto& o : options) SetOptionValue(o.first, o.second);
    ClientApp& app = App();
    app.instance = GetModuleHandleW(nullptr);
    ASSERT_TRUE(RegisterMainWindowClass(app.instance));
    LoadClientSettings(app);
    main = CreateMainWindow(app);
    ASSERT_NE(main, nullptr);
    ShowWindow(main, SW_SHOWNOACTIVATE);
    UpdateWindow(main);
  }
  void TearDown() override {
    // One test closes the main window itself, hence the check. Take then pumps what is left,
    // including a quit message that would otherwise wait in this thread's queue for the next test.
    if (IsWindow(main)) DestroyWindow(main);
    server.Take();
    test::SetUserString(kProductKeyPath, kInstallationDirectoryValue, L"");
  }

  // Looked up on each call, since new settings replace the pen-input window and a kept handle
  // would be stale.
  HWND Sensor() const { return App().sensorWindow; }
  HWND List() const { return App().listWindow; }
  // SendMessageW returns after the window has handled the message, so a test can check the result
  // at once. On release wParam is 0, because the button no longer counts as held.
  void Pen(UINT message, int x, int y) {
    SendMessageW(Sensor(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
  }

  FakeServer server;
  HWND main = nullptr;
};

TEST_F(ClientWindows, CreationPublishesTheWindowAndBuildsTheKeyboard) {
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientWindow), WordFromWindow(main));
  // Written as plain numbers so that a changed constant fails here. They are WM_APP (0x8000) plus
  // 10, 20, 30 and 40.
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientCommandMsg), 0x800Au);
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientSettingsMsg), 0x8014u);
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientFontMsg), 0x801Eu);
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientSlidesMsg), 0x8028u);
  // Placed over the server window, at the keyboard's size.
  RECT r{};
  GetWindowRect(main, &r);
  // FakeServer creates its window at 0, 200 with a size of 480 by 160, and the main window must
  // cover exactly that.
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 200);
  EXPECT_EQ(WindowSize(main).cx, 480);
  EXPECT_EQ(WindowSize(main).cy, 160);
  EXPECT_TRUE(GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_NOACTIVATE);

  ASSERT_NE(Sensor(), nullptr);
  EXPECT_EQ(ClassOf(Sensor()), L"ZendraSensorWindow");
  EXPECT_EQ(GetParent(Sensor()), main);
  EXPECT_TRUE(GetWindowLongW(Sensor(), GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  EXPECT_EQ(WindowSize(Sensor()).cx, 480);
  EXPECT_EQ(WindowSize(Sensor()).cy, 160);
  EXPECT_EQ(App().layouts.panelCount, 5);

  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(ClassOf(List()), L"ListBox");
  EXPECT_FALSE(IsWindowVisible(List()));
  const LONG style = GetWindowLongW(List(), GWL_STYLE);
  const LONG exStyle = GetWindowLongW(List(), GWL_EXSTYLE);
  // The casts give the list a single type. WS_POPUP is the sign bit, so it becomes a negative
  // LONG, which still compares equal to the masked style.
  for (LONG bit : {static_cast<LONG>(WS_POPUP), static_cast<LONG>(WS_BORDER), static_cast<LONG>(LBS_NOTIFY),
                   static_cast<LONG>(LBS_HASSTRINGS)}) {
    EXPECT_EQ(style & bit, bit) << std::hex << bit;
  }
  for (LONG bit : {WS_EX_NOACTIVATE, WS_EX_TOOLWINDOW, WS_EX_TOPMOST}) EXPECT_EQ(exStyle & bit, bit) << bit;
  // No slides font name: Tahoma, bold.
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(List(), WM_GETFONT, 0, 0));
  EXPECT_EQ(font, App().slidesFont);
  EXPECT_EQ(FaceOf(font), L"Tahoma");
  // The pen-input window's creation reset the modifiers and told the server.
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(5, 0), Command(34, 0), Command(10, 0), Command(3, 0)}));
}

TEST_F(ClientWindows, ASlideShowsItsChoicesAboveTheKeyboardAndTypesTheChosenText) {
  server.Take();
  Pen(WM_LBUTTONDOWN, kLetterAX, kLetterAY);
  EXPECT_EQ(GetCapture(), Sensor());
  Pen(WM_MOUSEMOVE, kLetterAX + 35, kLetterAY);  // east, step 1
  ASSERT_TRUE(IsWindowVisible(List()));
  ASSERT_EQ(SendMessageW(List(), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(ListItem(List(), 0), L"and ");
  EXPECT_EQ(SendMessageW(List(), LB_GETCURSEL, 0, 0), 0);
  RECT list{}, keyboard{};
  GetWindowRect(List(), &list);
  GetWindowRect(Sensor(), &keyboard);
  EXPECT_EQ(list.bottom - 1, keyboard.top);  // its last row on the keyboard's top row
  EXPECT_LE(list.left, keyboard.left + kLetterAX);
  EXPECT_GE(list.right, keyboard.left + kLetterAX);

  Pen(WM_LBUTTONUP, kLetterAX + 35, kLetterAY);
  EXPECT_FALSE(IsWindowVisible(List()));
  EXPECT_EQ(GetCapture(), nullptr);
  // The chosen text goes as one command per character, as a tap sends it.
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(7, 'a'), Command(4, 0), Command(7, 'a'), Command(7, 'n'),
                                                Command(7, 'd'), Command(7, ' ')}));
}

// Forty slides that show the choice list and type its text leave the GDI objects where
// the first one left them.
TEST_F(ClientWindows, ChoiceListsShownAgainAndAgainLeaveNoGdiObjectBehind) {
  constexpr int kSlides = 40;
  auto slide = [this] {
    Pen(WM_LBUTTONDOWN, kLetterAX, kLetterAY);
    Pen(WM_MOUSEMOVE, kLetterAX + 35, kLetterAY);
    ASSERT_TRUE(IsWindowVisible(List()));
    Pen(WM_LBUTTONUP, kLetterAX + 35, kLetterAY);
    ASSERT_FALSE(IsWindowVisible(List()));
  };
  slide();
  const int before = gdiobjects::LiveGdiObjects();
  ASSERT_GT(before, 0);
  for (int n = 0; n < kSlides; ++n) slide();
  EXPECT_EQ(gdiobjects::LiveGdiObjects(), before);
}

TEST_F(ClientWindows, AShortMoveIsATapAndAStateKeyStaysLatched) {
  server.Take();
  Pen(WM_LBUTTONDOWN, kLetterAX, kLetterAY);
  Pen(WM_MOUSEMOVE, kLetterAX + 10, kLetterAY);
  EXPECT_FALSE(IsWindowVisible(List()));
  Pen(WM_LBUTTONUP, kLetterAX + 10, kLetterAY);
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(7, 'a')}));
  // Caps in the mode column (x 0..54, row 3).
  Pen(WM_LBUTTONDOWN, 20, 80);
  Pen(WM_LBUTTONUP, 20, 80);
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(5, 1)}));
  EXPECT_EQ(App().keys.capsLock, 1);
  const Panel* mode = PanelOfKind(App().layouts, kKindModeColumn);
  ASSERT_NE(mode, nullptr);
  // Checked after the pen is up, so the set bit is a lasting latch and not just the look of a
  // pressed key.
  EXPECT_NE(mode->latched & (1u << 2), 0u);
}

TEST_F(ClientWindows, TheServerGoingAwayWhileAListIsOpenEndsTheClientCleanly) {
  server.Take();
  Pen(WM_LBUTTONDOWN, kLetterAX, kLetterAY);
  Pen(WM_MOUSEMOVE, kLetterAX + 35, kLetterAY);
  // Kept from before the close, so that the same window can be tested for destruction afterwards.
  HWND list = List();
  ASSERT_TRUE(IsWindowVisible(list));
  SendMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(list));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(App().pen.penDown, 0);
  EXPECT_EQ(App().slidesFont, nullptr);
  EXPECT_EQ(GetRendezvousWord(kRendezvousClientWindow), 0u);
  // Take also pumps the quit message and sets server.quit, so it must run before that flag is
  // checked. The modifier resets are compared from the end, because commands of the interrupted
  // slide may come before them.
  const std::vector<Posted> posted = server.Take();
  EXPECT_TRUE(server.quit);
  ASSERT_GE(posted.size(), 4u);
  EXPECT_EQ(std::vector<Posted>(posted.end() - 4, posted.end()),
            (std::vector<Posted>{Command(5, 0), Command(34, 0), Command(10, 0), Command(3, 0)}));
}

TEST_F(ClientWindows, CommandMessagesArePerformedByTheirLowHalves) {
  server.Take();
  // The low halves are 0x0007 and 0x0062, which is "b"; the high halves 1 and 3 must be ignored.
  SendMessageW(main, 0x800A, 0x10007, 0x30062);
  SendMessageW(main, 0x800A, kActionShift, 0);
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(7, 'b'), Command(34, 1)}));
  EXPECT_EQ(App().keys.shift, 1);
}

TEST_F(ClientWindows, NewSettingsResizeTheWindowAskTheServerAndRebuildTheKeyboard) {
  SendMessageW(main, 0x800A, kActionShift, 0);
  HWND before = Sensor();
  // Drops the shift command, so that the size request is the first message in the next Take.
  server.Take();
  SetOptionValue(L"Keyboard size", 2);
  SendMessageW(main, 0x8014, 0, 0);
  EXPECT_EQ(WindowSize(main).cx, 322);
  EXPECT_EQ(WindowSize(main).cy, 112);
  EXPECT_NE(Sensor(), before);
  EXPECT_EQ(WindowSize(Sensor()).cx, 322);
  EXPECT_EQ(App().keys.shift, 0);
  const std::vector<Posted> posted = server.Take();
  ASSERT_FALSE(posted.empty());
  // Sent to the client, 0x8014 announces new settings; posted to the server, the same number
  // carries the wanted width and height.
  EXPECT_EQ(posted.front(), (Posted{0x8014, 322, 112}));
  EXPECT_EQ(PanelOfKind(App().layouts, kKindMainGrid)->right, 35 + 164);
  SetOptionValue(L"Keyboard size", 3);
}

TEST_F(ClientWindows, AFontMessageMakesTheListsFontAgain) {
  test::SetUserString(kOptionsKeyPath, kSlidesFontNameValue, L"Courier New");
  SetOptionValue(L"Slides font size", 12);
  // No settings message is sent, so the new face can come only from this message reading the
  // registry again.
  SendMessageW(main, 0x801E, 0, 0);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(List(), WM_GETFONT, 0, 0));
  EXPECT_EQ(font, App().slidesFont);
  EXPECT_EQ(FaceOf(font), L"Courier New");
  test::SetUserString(kOptionsKeyPath, kSlidesFontNameValue, L"");
}

}  // namespace
}  // namespace zendra
