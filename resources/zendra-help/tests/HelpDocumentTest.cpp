// The keyboard's help document as the help viewer parses it: it decodes cleanly, every
// link inside it leads to an anchor, and the contents reach every section.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/help/HelpDocument.h"
#include "platform/help/HelpText.h"

namespace {

help::Document LoadHelp() {
  std::ifstream in(ZENDRA_HELP_FILE, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return help::ParseHtml(help::DecodeFileText(bytes));
}

TEST(HelpDocument, HasTitleAndSections) {
  const help::Document d = LoadHelp();
  EXPECT_EQ(d.title, u"Zendra Help");
  std::size_t headings = 0;
  for (const help::Block& b : d.blocks) headings += b.kind == help::BlockKind::Heading ? 1 : 0;
  EXPECT_GE(headings, 15u);
}

TEST(HelpDocument, EveryLinkLeadsToAnAnchor) {
  const help::Document d = LoadHelp();
  ASSERT_FALSE(d.links.empty());
  for (const std::u16string& link : d.links) {
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(link[0], u'#') << std::string(link.begin(), link.end());
    EXPECT_GE(help::FindAnchor(d, link.substr(1)), 0) << std::string(link.begin(), link.end());
  }
}

// Each second-level section is named in the contents.
TEST(HelpDocument, ContentsLinkEverySection) {
  const help::Document d = LoadHelp();
  for (const help::Anchor& a : d.anchors) {
    if (a.name == u"contents") continue;
    bool linked = false;
    for (const std::u16string& link : d.links) linked = linked || link == u"#" + a.name;
    EXPECT_TRUE(linked) << std::string(a.name.begin(), a.name.end());
  }
}

// UTF-8 text arrives as such (not as Windows-1252 mojibake).
TEST(HelpDocument, AccentedTextDecodes) {
  const help::Document d = LoadHelp();
  bool found = false;
  for (const help::Block& b : d.blocks) {
    for (const help::Span& s : b.spans) found = found || s.text.find(u"á ç é í ó ú ý") != std::u16string::npos;
  }
  EXPECT_TRUE(found);
}

}  // namespace
