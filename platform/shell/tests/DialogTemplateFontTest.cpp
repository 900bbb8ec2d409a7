// Finding and changing a dialog template's point size in both template forms.
#include "platform/shell/DialogTemplateFont.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogs {
namespace {

constexpr uint32_t kSetFont = 0x40;
constexpr uint32_t kPopup = 0x80000000;

struct Bytes {
  std::vector<uint8_t> data;
  Bytes& Word(uint16_t w) {
    data.push_back(static_cast<uint8_t>(w & 0xFF));
    data.push_back(static_cast<uint8_t>(w >> 8));
    return *this;
  }
  Bytes& Dword(uint32_t d) { return Word(static_cast<uint16_t>(d & 0xFFFF)).Word(static_cast<uint16_t>(d >> 16)); }
  Bytes& Text(const std::u16string& s) {
    for (char16_t c : s) Word(c);
    return Word(0);
  }
};

// Header, menu, class and title of each form; the font follows.
Bytes Classic(uint32_t style, Bytes names) {
  Bytes b;
  b.Dword(style).Dword(0).Word(0).Word(0).Word(0).Word(156).Word(130);
  b.data.insert(b.data.end(), names.data.begin(), names.data.end());
  return b;
}
Bytes Extended(uint32_t style, Bytes names) {
  Bytes b;
  b.Word(1).Word(0xFFFF).Dword(0).Dword(0).Dword(style).Word(0).Word(0).Word(0).Word(156).Word(130);
  b.data.insert(b.data.end(), names.data.begin(), names.data.end());
  return b;
}

TEST(DialogTemplateFont, FindsThePointSizeAfterMenuClassAndTitle) {
  struct Row {
    const char* what;
    Bytes bytes;
    std::optional<size_t> offset;
  };
  const Row rows[] = {
      {"extended, no menu or class", Extended(kSetFont | kPopup, Bytes().Word(0).Word(0).Text(u"About")), 26 + 4 + 12},
      {"extended, named menu, ordinal class",
       Extended(kSetFont, Bytes().Text(u"M").Word(0xFFFF).Word(0x8002).Text(u"")), 26 + 4 + 4 + 2},
      {"classic, ordinal menu", Classic(kSetFont, Bytes().Word(0xFFFF).Word(7).Word(0).Text(u"Settings")),
       18 + 4 + 2 + 18},
      {"no font of its own", Extended(kPopup, Bytes().Word(0).Word(0).Text(u"About")), std::nullopt},
      {"title never ends", Extended(kSetFont, Bytes().Word(0).Word(0).Word('A')), std::nullopt},
      {"ordinal cut short", Classic(kSetFont, Bytes().Word(0xFFFF)), std::nullopt},
      {"header only", Bytes().Word(1).Word(0xFFFF), std::nullopt},
      {"empty", Bytes(), std::nullopt},
  };
  for (const Row& row : rows) {
    Bytes withFont = row.bytes;
    if (row.offset) withFont.Word(8).Text(u"Tahoma");
    EXPECT_EQ(FontSizeOffset(withFont.data), row.offset) << row.what;
    EXPECT_EQ(FontSize(withFont.data), row.offset ? std::optional<uint16_t>(8) : std::nullopt) << row.what;
  }
}

TEST(DialogTemplateFont, SetsOnlyThePointSize) {
  Bytes b = Extended(kSetFont, Bytes().Word(0).Word(0).Text(u"About"));
  b.Word(8).Word(400).Word(0).Text(u"Tahoma");
  std::vector<uint8_t> changed = b.data;
  ASSERT_TRUE(SetFontSize(changed, 0x110));
  EXPECT_EQ(FontSize(changed), 0x110);
  EXPECT_EQ(changed[42], 0x10);
  EXPECT_EQ(changed[43], 0x01);
  ASSERT_TRUE(SetFontSize(changed, 8));
  EXPECT_EQ(changed, b.data);

  std::vector<uint8_t> none = Extended(kPopup, Bytes().Word(0).Word(0).Text(u"")).data;
  const std::vector<uint8_t> before = none;
  EXPECT_FALSE(SetFontSize(none, 16));
  EXPECT_EQ(none, before);
}

}  // namespace
}  // namespace dialogs
