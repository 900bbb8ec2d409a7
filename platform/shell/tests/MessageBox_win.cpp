// The handheld message box: the answer of each button set to its buttons, Escape and
// the close button; its place on the screen and its shortened caption.
#include "platform/shell/MessageBox_win.h"
#include "platform/shell/tests/OpenDialog_win.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kCloserDelayMs = 50;

// What the closer does to the open box, and what it saw.
struct Closer {
  int commands[2] = {0, 0};  // posted in turn, one per tick
  int next = 0;
  RECT rect{};
  std::wstring caption;
  int focusId = 0;
};

Closer* gCloser = nullptr;

HWND OpenBox() {
  return testwindows::OpenDialogOfThisThread();
}

void CALLBACK CloseTick(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = OpenBox();
  if (!box || !gCloser || gCloser->next >= 2 || gCloser->commands[gCloser->next] == 0) return;
  if (gCloser->next == 0) {
    GetWindowRect(box, &gCloser->rect);
    wchar_t text[256] = {};
    GetWindowTextW(box, text, 256);
    gCloser->caption = text;
    gCloser->focusId = GetDlgCtrlID(GetFocus());
  }
  PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(gCloser->commands[gCloser->next++]), 0);
}

int ShowBox(UINT type, Closer& closer, const wchar_t* text = L"Text", const wchar_t* caption = L"Caption") {
  gCloser = &closer;
  const UINT_PTR timer = SetTimer(nullptr, 0, kCloserDelayMs, CloseTick);
  const int answer = HandheldMessageBox(nullptr, text, caption, type);
  KillTimer(nullptr, timer);
  gCloser = nullptr;
  return answer;
}

TEST(HandheldMessageBox, AnswersAsThePlatformBox) {
  struct Row {
    UINT type;
    int first, second;  // commands posted: a button, or Escape (IDCANCEL)
    int answer;
    int focused;  // the default button
  };
  const Row rows[] = {
      {MB_OK, IDOK, 0, IDOK, IDOK},
      {MB_OK, IDCANCEL, 0, IDOK, IDOK},  // Escape closes an OK box with OK
      {MB_OKCANCEL, IDCANCEL, 0, IDCANCEL, IDOK},
      {MB_YESNO | MB_DEFBUTTON2, IDCANCEL, IDYES, IDYES, IDNO},  // no Escape without Cancel
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDNO, 0, IDNO, IDCANCEL},
      {MB_ABORTRETRYIGNORE, IDIGNORE, 0, IDIGNORE, IDABORT},
      {MB_RETRYCANCEL | MB_SETFOREGROUND, IDRETRY, 0, IDRETRY, IDRETRY},
  };
  for (const Row& r : rows) {
    Closer closer;
    closer.commands[0] = r.first;
    closer.commands[1] = r.second;
    EXPECT_EQ(ShowBox(r.type, closer), r.answer) << r.type;
    EXPECT_EQ(closer.focusId, r.focused) << r.type;
  }
}

TEST(HandheldMessageBox, FitsTheScreenWithItsCaptionShortened) {
  Closer closer;
  closer.commands[0] = IDOK;
  const std::wstring token(3000, L'x');
  const std::wstring caption(400, L'c');
  EXPECT_EQ(ShowBox(MB_OK, closer, token.c_str(), caption.c_str()), IDOK);
  EXPECT_GE(closer.rect.left, 0);
  EXPECT_GE(closer.rect.top, 0);
  EXPECT_LE(closer.rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(closer.rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  ASSERT_FALSE(closer.caption.empty());
  EXPECT_EQ(closer.caption.back(), L'\u2026');
  EXPECT_LT(closer.caption.size(), caption.size());
}

}  // namespace
