// The viewer window: loading, caption, anchor jumps and link taps on a real window.
#include "platform/help/HelpWindow_win.h"
#include "platform/WideText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A page long enough to scroll: a link at the top, anchors further down.
std::string LongPage() {
  std::string page = "<title>Window test</title><p><a href=\"#middle\">to the middle</a></p>";
  for (int i = 0; i < 120; ++i) {
    if (i == 60) page += "<h2 id=\"middle\">Middle</h2>";
    page += "<p>Paragraph " + std::to_string(i) + " with some words to fill the line.</p>";
  }
  return page + "<p><a name=\"end\">end</a></p>";
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    path = std::wstring(folder) + L"help_window_test.htm";
    FILE* f = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    std::string page = LongPage();
    fwrite(page.data(), 1, page.size(), f);
    fclose(f);
    ASSERT_TRUE(help::LoadHelpDocument(viewer, wide::fromWide(path)));
    ASSERT_NE(help::CreateHelpWindow(viewer, GetModuleHandleW(nullptr)), nullptr);
  }
  void TearDown() override {
    DestroyWindow(viewer.window);
    help::ReleaseHelpViewer(viewer);
    DeleteFileW(path.c_str());
  }
  int LongestScroll() const {
    RECT r;
    GetClientRect(viewer.window, &r);
    return viewer.layout.height - r.bottom;
  }

  std::wstring path;
  help::HelpViewer viewer;
};

TEST_F(HelpWindowTest, CaptionIsTheDocumentTitle) {
  wchar_t caption[64] = {};
  GetWindowTextW(viewer.window, caption, 63);
  EXPECT_STREQ(caption, L"Window test");
  EXPECT_GT(LongestScroll(), 0);
}

TEST_F(HelpWindowTest, AnchorJumpsScrollAndStopAtTheEnd) {
  ASSERT_TRUE(help::JumpToAnchor(viewer, u"middle"));
  EXPECT_EQ(viewer.scrollY, help::AnchorOffset(viewer.document, viewer.layout, u"middle"));
  EXPECT_EQ(GetScrollPos(viewer.window, SB_VERT), viewer.scrollY);
  ASSERT_TRUE(help::JumpToAnchor(viewer, u"end"));
  EXPECT_EQ(viewer.scrollY, LongestScroll());
  EXPECT_FALSE(help::JumpToAnchor(viewer, u"nowhere"));
  EXPECT_EQ(viewer.scrollY, LongestScroll());
}

TEST_F(HelpWindowTest, TappingALinkJumpsToItsAnchor) {
  const help::Piece* link = nullptr;
  for (const help::Piece& p : viewer.layout.pieces)
    if (p.link == 0) link = &p;
  ASSERT_NE(link, nullptr);
  LPARAM at = MAKELPARAM(link->x + 2, link->y + 2);
  SendMessageW(viewer.window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(viewer.window, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(viewer.scrollY, help::AnchorOffset(viewer.document, viewer.layout, u"middle"));
  int before = viewer.scrollY;
  SendMessageW(viewer.window, WM_KEYDOWN, VK_HOME, 0);
  EXPECT_EQ(viewer.scrollY, 0);
  SendMessageW(viewer.window, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_GT(viewer.scrollY, 0);
  EXPECT_LT(viewer.scrollY, before + LongestScroll());
}

TEST_F(HelpWindowTest, AMissingDocumentLeavesTheShownOne) {
  std::size_t blocks = viewer.document.blocks.size();
  EXPECT_FALSE(help::LoadHelpDocument(viewer, u"Z:\\no\\such\\help.htm"));
  EXPECT_EQ(viewer.document.blocks.size(), blocks);
  EXPECT_EQ(viewer.path, wide::fromWide(path));
}

}  // namespace
