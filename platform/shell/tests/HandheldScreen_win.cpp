// The screen a handheld program sees on the test run's 1024 x 768 screen taken as a PC
// screen: a 480 x 640 device area in the middle of the work area, the device window's
// client, and the full-screen dialogs, the message box area and the menu bar strip in it.
#include "platform/shell/HandheldScreen_win.h"

#include <gtest/gtest.h>

#include "platform/shell/ShellScreen_win.h"
#include "platform/sip/InputPanel_win.h"

namespace {

// The whole screen is a PC screen while the fixture lives.
class PcScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironmentVariableW(L"HANDHELD_SCREEN", nullptr);
    if (GetSystemMetrics(SM_CXSCREEN) <= 640 && GetSystemMetrics(SM_CYSCREEN) <= 640)
      GTEST_SKIP() << "a handheld screen";
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_, 0);
  }
  void TearDown() override {
    SetDeviceWindow(nullptr);
    if (window_) DestroyWindow(window_);
    SetEnvironmentVariableW(L"HANDHELD_SCREEN", L"whole");
  }
  HWND MakeDeviceWindow() {
    RECT r = HandheldScreenRect();
    AdjustWindowRectEx(&r, kDeviceWindowStyle, FALSE, 0);
    window_ = CreateWindowExW(0, L"STATIC", L"device", kDeviceWindowStyle | WS_VISIBLE, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    SetDeviceWindow(window_);
    return window_;
  }
  RECT work_{};
  HWND window_ = nullptr;
};

RECT ClientOnScreen(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST_F(PcScreen, DeviceAreaInTheMiddleOfTheWorkArea) {
  EXPECT_FALSE(OnHandheldScreen());
  const RECT area = HandheldScreenRect();
  EXPECT_EQ(area.right - area.left, 480);
  EXPECT_EQ(area.bottom - area.top, 640);
  RECT outer = area;
  AdjustWindowRectEx(&outer, kDeviceWindowStyle, FALSE, 0);
  RECT inside;
  EXPECT_TRUE(IntersectRect(&inside, &outer, &work_) && EqualRect(&inside, &outer)) << Text(outer);
  EXPECT_LE(std::abs((outer.left - work_.left) - (work_.right - outer.right)), 1);
  EXPECT_EQ(HandheldScreenWidth(), 480);
  EXPECT_EQ(HandheldScreenHeight(), 640);
  EXPECT_EQ(HandheldTopLayer(), HWND_TOP);
}

TEST_F(PcScreen, DeviceWindowClientIsTheAreaWhereverItMoves) {
  HWND window = MakeDeviceWindow();
  ASSERT_NE(window, nullptr);
  RECT client = ClientOnScreen(window);
  RECT area = HandheldScreenRect();
  EXPECT_TRUE(EqualRect(&client, &area)) << Text(client) << " " << Text(area);
  SetWindowPos(window, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  client = ClientOnScreen(window);
  area = HandheldScreenRect();
  EXPECT_TRUE(EqualRect(&client, &area)) << Text(client) << " " << Text(area);
  // A full-screen move keeps the window where the user put it and its client the area.
  HandheldMoveWindow(window, 0, 0, 480, 640, TRUE);
  client = ClientOnScreen(window);
  EXPECT_TRUE(EqualRect(&client, &area)) << Text(client);
  // Other windows move into the area.
  const RECT popup = HandheldWindowRect(nullptr, RECT{0, 0, 100, 50});
  EXPECT_EQ(popup.left, area.left);
  EXPECT_EQ(popup.top, area.top);
  EXPECT_EQ(popup.right, area.left + 100);
}

TEST_F(PcScreen, MinimisedDeviceWindowKeepsItsPlace) {
  HWND window = MakeDeviceWindow();
  SetWindowPos(window, nullptr, 40, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(window, SW_MINIMIZE);
  HandheldMoveWindow(window, 0, 0, 480, 640, TRUE);
  ShowWindow(window, SW_RESTORE);
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 10);
}

TEST_F(PcScreen, ShellPlacesItselfInTheArea) {
  HWND window = MakeDeviceWindow();
  SetWindowPos(window, nullptr, 15, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const RECT area = ClientOnScreen(window);
  const RECT shell = ShellScreenRect();
  EXPECT_TRUE(EqualRect(&shell, &area)) << Text(shell);
  const RECT bar = ShellMenuBarRect();
  EXPECT_EQ(bar.bottom, area.bottom);
  EXPECT_EQ(bar.left, area.left);
  EXPECT_EQ(bar.right, area.right);
  EXPECT_GT(bar.top, area.top);
  SIPINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(SipGetInfo(&info));  // no input panel host runs in this test
  EXPECT_TRUE(EqualRect(&info.rcVisibleDesktop, &area)) << Text(info.rcVisibleDesktop);
}

TEST_F(PcScreen, FullScreenDialogCoversTheArea) {
  HWND window = MakeDeviceWindow();
  const RECT area = ClientOnScreen(window);
  HWND dialog =
      CreateWindowExW(0, L"STATIC", L"dialog", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, window, nullptr, nullptr, nullptr);
  SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_FULLSCREENNOMENUBAR};
  EXPECT_TRUE(SHInitDialog(&info));
  RECT r;
  GetWindowRect(dialog, &r);
  EXPECT_TRUE(EqualRect(&r, &area)) << Text(r);
  EXPECT_TRUE(SHFullScreen(dialog, SHFS_HIDETASKBAR));
  DestroyWindow(dialog);
}

}  // namespace
