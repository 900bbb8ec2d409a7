// Template dialogs from the test program's own resources: run with the template's font
// or a resized one, owned as asked; a missing template is refused.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/shell/TemplateDialog_win.h"
#include "platform/shell/tests/TemplateDialogTestIds.h"

namespace {

// What the dialog found at WM_INITDIALOG; it ends there.
struct Seen {
  bool initialised;
  HWND owner;
  LONG fontHeight;
  LONG clientWidth;
};

INT_PTR CALLBACK NoteAndEnd(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto& seen = *reinterpret_cast<Seen*>(lParam);
  seen.initialised = true;
  seen.owner = GetWindow(dialog, GW_OWNER);
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
  seen.fontHeight = std::labs(font.lfHeight);
  RECT client{};
  GetClientRect(dialog, &client);
  seen.clientWidth = client.right;
  EndDialog(dialog, IDOK);
  return TRUE;
}

INT_PTR RunTemplate(int templateId, HWND owner, Seen& seen, const dialogs::FontSizing& fontSize = nullptr) {
  return dialogs::RunTemplateDialog(GetModuleHandleW(nullptr), templateId, owner, NoteAndEnd,
                                    reinterpret_cast<LPARAM>(&seen), fontSize);
}

TEST(TemplateDialog, TheFontAndTheDialogUnitsGrowWithTheSizeAsked) {
  Seen plain{}, kept{}, doubled{};
  ASSERT_EQ(RunTemplate(IDD_TEMPLATE_TEST, nullptr, plain), IDOK);
  ASSERT_EQ(RunTemplate(IDD_TEMPLATE_TEST, nullptr, kept, [](uint16_t size) { return size; }), IDOK);
  ASSERT_EQ(
      RunTemplate(IDD_TEMPLATE_TEST, nullptr, doubled, [](uint16_t size) { return static_cast<uint16_t>(size * 2); }),
      IDOK);
  EXPECT_EQ(kept.fontHeight, plain.fontHeight);
  EXPECT_EQ(kept.clientWidth, plain.clientWidth);
  EXPECT_GT(doubled.fontHeight, plain.fontHeight * 3 / 2);
  EXPECT_GT(doubled.clientWidth, plain.clientWidth * 3 / 2);
}

TEST(TemplateDialog, TheOwnerIsTheWindowGiven) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  Seen seen{};
  EXPECT_EQ(RunTemplate(IDD_TEMPLATE_TEST, owner, seen), IDOK);
  EXPECT_EQ(seen.owner, owner);
  DestroyWindow(owner);
}

TEST(TemplateDialog, AMissingTemplateIsRefused) {
  Seen seen{};
  EXPECT_EQ(RunTemplate(IDD_TEMPLATE_MISSING, nullptr, seen), -1);
  EXPECT_FALSE(seen.initialised);
}

}  // namespace
