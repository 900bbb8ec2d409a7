// The viewer window: loading, caption, anchor jumps and link taps on a real window.
#include "platform/help/HelpWindow_win.h"
#include "platform/WideText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// A page long enough to scroll: a link at the top, anchors further down.
std::string LongPage() {
  std::string page = "<title>Window test</title><p><a href=\"#middle\">to the middle</a></p>";
  for (int i = 0; i < 120; ++i) {
    // Sixty paragraphs follow this heading, enough for a jump to bring it to the top of the window
    // without reaching the end of the page.
    if (i == 60) page += "<h2 id=\"middle\">Middle</h2>";
    page += "<p>Paragraph " + std::to_string(i) + " with some words to fill the line.</p>";
  }
  return page + "<p><a name=\"end\">end</a></p>";
}

// Writes a page to a file in the temporary folder; returns its path, or "" on failure.
std::wstring WriteTempPage(const wchar_t* name, const std::string& page) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  // GetTempPathW ends the folder with a backslash, so the name can follow directly.
  std::wstring path = std::wstring(folder) + name;
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (!f) return L"";
  bool ok = fwrite(page.data(), 1, page.size(), f) == page.size();
  // fclose is called first so that the file is closed even after a short write. Its own failure
  // counts too, since buffered bytes may only reach the disk at that point.
  return fclose(f) == 0 && ok ? path : L"";
}

// Gives each test its own viewer and real window on the long page, loaded before the window is
// created, in the same order as the program uses.
class HelpWindowTest : public ::testing::Test {
 protected:
  // After a fatal failure here gtest skips the test body but still runs TearDown.
  void SetUp() override {
    path = WriteTempPage(L"help_window_test.htm", LongPage());
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(help::LoadHelpDocument(viewer, wide::fromWide(path)));
    ASSERT_NE(help::CreateHelpWindow(viewer, GetModuleHandleW(nullptr)), nullptr);
  }
  void TearDown() override {
    // Window messages act on the viewer, so the window goes before the viewer is released.
    DestroyWindow(viewer.window);
    help::ReleaseHelpViewer(viewer);
    DeleteFileW(path.c_str());
  }
  // The largest scroll offset: page height less visible height. A client rectangle starts at 0, so
  // its bottom is the height.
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
  // The scrolling tests mean something only if the page is taller than the window.
  EXPECT_GT(LongestScroll(), 0);
}

// "middle" has more than a windowful below it and lands exactly at the top. "end" is in the last
// paragraph, so the scroll stops at its limit instead. An unknown anchor must leave the position
// alone.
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
  // Page and client coordinates agree only while scrollY is 0, as it is before the first jump. Two
  // pixels in keeps the point clear of the piece's edge.
  LPARAM at = MAKELPARAM(link->x + 2, link->y + 2);
  // SendMessageW returns after the window procedure has run, so the result can be checked without
  // a message loop.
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
  // A failed load must keep both the document and its path, or later relative links would be
  // resolved against the wrong file.
  std::size_t blocks = viewer.document.blocks.size();
  EXPECT_FALSE(help::LoadHelpDocument(viewer, u"Z:\\no\\such\\help.htm"));
  EXPECT_EQ(viewer.document.blocks.size(), blocks);
  EXPECT_EQ(viewer.path, wide::fromWide(path));
}

// Styled words inside long sentences: a run drawn wider than it was measured would
// cover the space before the next run.
TEST(HelpWindowDrawing, SpacesAroundStyledWordsStayBlank) {
  // A small width error per character adds up over a long run, so the filler makes it large enough
  // to cover a space.
  std::string filler;
  for (int i = 0; i < 4; ++i) filler += "if you prefer them typed when the pen is lifted, then ";
  std::string page = "<p>" + filler + "choose <b>Pen up</b> on the page.</p><p>" + filler + "type <code>abc</code> " +
                     "in the box.</p><p>" + filler + "see <a href=\"#x\">the keys</a> below.</p><p>" + filler +
                     "press <b>" + filler + "Shift</b> <code>" + filler + "Ctrl</code> and more.</p>";
  std::wstring path = WriteTempPage(L"help_drawing_test.htm", page);
  ASSERT_FALSE(path.empty());
  help::HelpViewer viewer;
  ASSERT_TRUE(help::LoadHelpDocument(viewer, wide::fromWide(path)));
  ASSERT_NE(help::CreateHelpWindow(viewer, GetModuleHandleW(nullptr)), nullptr);
  RECT client;
  GetClientRect(viewer.window, &client);

  BITMAPINFO info{};
  // The negative height makes the bitmap top-down, so row 0 is the top of the page. At 32 bits a
  // pixel the rows need no padding, and a pixel is found at y * width + x.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  help::DrawPage(viewer, dc, client);
  // GDI may hold drawing calls back in a batch; they must be finished before the bits are read
  // directly.
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  // Reports whether a column has a pixel that is not white. The mask drops the unused high byte,
  // and the rows are kept within the bitmap.
  auto inkInColumn = [&](int x, int top, int bottom) {
    for (int y = std::max(0, top); y < std::min<int>(bottom, client.bottom); ++y)
      if ((pixels[y * client.right + x] & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
  };

  int checked = 0;
  const auto& pieces = viewer.layout.pieces;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const help::Piece& before = pieces[i - 1];
    const help::Piece& next = pieces[i];
    // A different y means a line break, where no space has to stay visible. Pieces reaching below
    // the client area are not fully in the bitmap and would prove nothing.
    if (before.y != next.y || before.kind != help::PieceKind::Text || next.y + next.height > client.bottom) continue;
    std::wstring what = wide::toWide(before.text + u"|" + next.text);
    // The last columns of a space that ends a run, and the first of one that starts it.
    if (before.text.back() == u' ') {
      for (int x = next.x - 2; x < next.x; ++x) EXPECT_FALSE(inkInColumn(x, next.y, next.y + next.height)) << what;
      ++checked;
    }
    if (next.text.front() == u' ' && next.text.size() > 1) {
      for (int x = next.x; x < next.x + 2; ++x) EXPECT_FALSE(inkInColumn(x, next.y, next.y + next.height)) << what;
      ++checked;
    }
  }
  // Without this the test would pass when no pair was compared. The first three paragraphs can
  // give two checks each, before and after the styled word, and the fourth gives the rest.
  EXPECT_GE(checked, 8);

  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DestroyWindow(viewer.window);
  help::ReleaseHelpViewer(viewer);
  DeleteFileW(path.c_str());
}

}  // namespace
