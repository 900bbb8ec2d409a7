// The content of the fixed layout variants, cell by cell in row-major order.
#include "keyboard/client/LayoutTables.h"

#include <gtest/gtest.h>

#include <string>

#include "keyboard/client/LayoutSettings.h"

namespace zendra {
namespace {

// Each fixed variant is fetched by name with FindLayout and its first map is compared with a row
// typed out here, so a changed or shifted cell shows up. Character variants are compared as whole
// strings, which MapText builds from the map's code units, and action variants code by code.
// MapText trusts the cell count it is given, so that count must not exceed the map's length.
std::u16string MapText(const std::uint16_t* map, std::int32_t cells) {
  std::u16string out;
  for (std::int32_t i = 0; i < cells; ++i) out += static_cast<char16_t>(map[i]);
  return out;
}

TEST(LayoutTables, CharacterVariants) {
  struct Row {
    const char16_t* name;
    std::int32_t kind;
    const char16_t* cells;
  };
  const Row rows[] = {
      {u"NumberCalcul", kKindMainGrid, u"<>=×÷+¤°@789  &456¥¢%123€£$*0#"},
      {u"NumberPhone", kKindMainGrid, u"<>=×÷+¤°@123  &456¥¢%789€£$*0#"},
      {u"NumberShifted", kKindMainGrid,
       u"\u2020\u009D\u00AA\u00AC\u00BA\u00B1\u2021\u0081\u007C\u00B9\u00B2\u00B3\u00A0\u00A0\u00A6\u00BC\u00BD"
       u"\u00BE\u00E3\u00F5\u2030\u201A\u00AF\u00B7\u00C3\u00D5\u0192\u201E\u00AD\u2026"},
      {u"SymbolDigits", kKindSymbolPanel, u"1234567890"},
      {u"SymbolPunctuation", kKindSymbolPanel, u"-!,?.:'(/)"},
      {u"SymbolAcute", kKindSymbolPanel, u"¢©£®$™¥¶€§"},
      {u"SymbolCircum", kKindSymbolPanel, u"‹›<>«»{}[]"},
      {u"SymbolGrave", kKindSymbolPanel, u"åÅæÆøØœŒ–—"},
      {u"SymbolUmlaut", kKindSymbolPanel, u"=#*@•&+%|¦"},
      {u"SymbolShifted", kKindSymbolPanel, u"_¡‘¿’;\"“\\”"},
  };
  for (const Row& r : rows) {
    const LayoutVariant* v = FindLayout(r.name);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->kind, r.kind);
    EXPECT_EQ(v->mapB, nullptr);
    const std::u16string expected(r.cells);
    EXPECT_EQ(MapText(v->mapA, static_cast<std::int32_t>(expected.size())), expected)
        << std::string(r.name, r.name + std::char_traits<char16_t>::length(r.name));
  }
}

TEST(LayoutTables, ActionVariants) {
  struct Row {
    const char16_t* name;
    std::int32_t kind;
    std::uint16_t codes[10];
  };
  const Row rows[] = {
      {u"LeftAbc", kKindModeColumn, {15, 47, 5, 10, 38}},
      {u"Left123", kKindModeColumn, {15, 47, 5, 10, 37}},
      {u"RightAbc", kKindModeColumn, {4, 14, 5, 10, 38}},
      {u"Right123", kKindModeColumn, {4, 14, 5, 10, 37}},
      {u"LeftAccents", kKindSidePanel, {15, 15, 47, 47, 34, 34, 18, 1, 8, 48}},
      {u"LeftArrows", kKindSidePanel, {15, 15, 47, 47, 34, 34, 50, 24, 51, 32}},
      {u"RightAccents", kKindSidePanel, {4, 4, 14, 14, 34, 34, 1, 18, 48, 8}},
      {u"RightArrows", kKindSidePanel, {4, 4, 14, 14, 34, 34, 24, 50, 32, 51}},
      {u"SidebarAccents", kKindSideBar, {20, 2, 16, 39, 22}},
      {u"LeftSidebarArrows", kKindSideBar, {20, 2, 16, 40, 22}},
      {u"RightSidebarArrows", kKindSideBar, {20, 2, 16, 40, 22}},
  };
  for (const Row& r : rows) {
    const LayoutVariant* v = FindLayout(r.name);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->kind, r.kind);
    const std::int32_t cells = 5 * KindColumns(r.kind);
    for (std::int32_t i = 0; i < cells; ++i) EXPECT_EQ(v->mapA[i], r.codes[i]) << i;
  }
  EXPECT_EQ(FindLayout(u"NoSuchLayout"), nullptr);
  EXPECT_EQ(FindLayout(nullptr), nullptr);
}

}  // namespace
}  // namespace zendra
