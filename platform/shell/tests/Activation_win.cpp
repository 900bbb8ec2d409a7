// Activation handling: the record is kept and the focus comes back to its control.
#include "platform/shell/HandheldShell_win.h"

#include <gtest/gtest.h>

namespace {

// Checks that deactivating a window records its focused control and that activating it again
// brings the focus back there. Each test gets a fresh visible window with two edit fields and an
// empty record, so no focus history carries over. Destroying the window at the end takes the
// fields with it.
class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                             nullptr, nullptr);
    first = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window, nullptr, nullptr, nullptr);
    second = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20, window, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window && first && second);
    info.cbSize = 12;
  }
  void TearDown() override { DestroyWindow(window); }

  HWND window = nullptr, first = nullptr, second = nullptr;
  SHACTIVATEINFO info{};
};

TEST_F(ActivationTest, FocusReturnsToTheControlThatHadIt) {
  SetFocus(second);
  ASSERT_TRUE(SHHandleWMActivate(window, WA_INACTIVE, 0, &info, 0));
  EXPECT_EQ(info.hwndLastFocus, second);
  EXPECT_EQ(info.fActive, 0u);
  // Moves the focus away first, so the check below passes only if activation really restored it.
  SetFocus(first);
  ASSERT_TRUE(SHHandleWMActivate(window, WA_ACTIVE, 0, &info, 0));
  EXPECT_EQ(GetFocus(), second);
  EXPECT_EQ(info.fActive, 1u);
}

TEST_F(ActivationTest, AGoneControlLeavesTheFocusInTheWindow) {
  SetFocus(second);
  SHHandleWMActivate(window, WA_INACTIVE, 0, &info, 0);
  DestroyWindow(second);
  // With no focus anywhere, finding it in the window proves that the handler put it there, and the
  // record must forget the dead control.
  SetFocus(nullptr);
  SHHandleWMActivate(window, WA_CLICKACTIVE, 0, &info, 0);
  EXPECT_EQ(GetFocus(), window);
  EXPECT_EQ(info.hwndLastFocus, nullptr);
}

// No record is passed in: the function has to remember the control per window between calls and
// drop it on WM_DESTROY.
TEST_F(ActivationTest, InputDialogKeepsItsOwnRecord) {
  SetFocus(second);
  SHInputDialog(window, WM_ACTIVATE, WA_INACTIVE);
  SetFocus(first);
  SHInputDialog(window, WM_ACTIVATE, WA_ACTIVE);
  EXPECT_EQ(GetFocus(), second);
  SHInputDialog(window, WM_DESTROY, 0);
  SetFocus(first);
  SHInputDialog(window, WM_ACTIVATE, WA_ACTIVE);  // a fresh record after destruction
  EXPECT_EQ(GetFocus(), first);
}

TEST_F(ActivationTest, SettingChangeAnswersOnlyInputPanelChanges) {
  struct Case {
    WPARAM wParam;
    BOOL handled;
  } cases[] = {{224, TRUE}, {0x3002, TRUE}, {SPI_SETDESKWALLPAPER, FALSE}, {0, FALSE}};
  for (const Case& c : cases) EXPECT_EQ(SHHandleWMSettingChange(window, c.wParam, 0, &info), c.handled) << c.wParam;
  // A value accepted in the table above is refused without a record, so the null pointer alone
  // decides.
  EXPECT_FALSE(SHHandleWMSettingChange(window, 224, 0, nullptr));
  EXPECT_FALSE(SHHandleWMActivate(nullptr, WA_ACTIVE, 0, &info, 0));
}

}  // namespace
