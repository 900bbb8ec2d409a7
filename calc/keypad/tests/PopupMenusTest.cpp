/*
 * Follows a popup menu from table lookup through item filling to the open request. FindPopupMenu
 * supplies a definition, FillFixedPopupItems turns its fixed texts into rows of a PopupItemBuffer,
 * and PopupRequest combines definition, buffer and screen size. A buffer keeps its contents
 * between calls, so the tests fill or clear it before reading it.
 */
#include "calc/keypad/PopupMenus.h"

#include <gtest/gtest.h>

namespace abacine {
namespace {

TEST(PopupMenusTest, TableOfLists) {
  struct Case {
    int32_t id, x, y, textWidth, listWidth, kind, fixed;
  };
  const Case cases[] = {
      {1, 5, 16, 20, 100, kPopupPlainItems, 7},   {2, 120, 16, 20, 70, kPopupPlainItems, 1},
      {3, 50, 16, 10, 70, kPopupPlainItems, 0},   {4, 0, 104, 255, 200, kPopupFormulaItems, 0},
      {5, 50, 104, 20, 100, kPopupPlainItems, 0}, {6, 110, 20, 15, 60, kPopupPlainItems, 0},
      {7, 50, 16, 30, 70, kPopupPlainItems, 0},   {8, 50, 16, 30, 70, kPopupPlainItems, 0},
      {10, 35, 16, 50, 70, kPopupPlainItems, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const PopupMenuDef* m = FindPopupMenu(c.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->designX, c.x);
    EXPECT_EQ(m->designY, c.y);
    EXPECT_EQ(m->textWidth, c.textWidth);
    EXPECT_EQ(m->listWidth, c.listWidth);
    EXPECT_EQ(m->kind, c.kind);
    EXPECT_EQ(m->fixedCount, c.fixed);
  }
  // Id 9 is a gap inside the table's range, so a check of the lowest and highest id would not be
  // enough.
  for (int32_t id : {0, 9, 11, -1}) EXPECT_EQ(FindPopupMenu(id), nullptr) << id;
}

TEST(PopupMenusTest, FixedItemsInOrder) {
  static PopupItemBuffer buffer;
  FillFixedPopupItems(buffer, *FindPopupMenu(kPopupTools));
  ASSERT_EQ(buffer.count, 7);
  EXPECT_EQ(buffer.stride, 20);
  // Item i starts at i * stride. The view runs to the first zero character, so each item must also
  // be terminated within its 20 characters.
  EXPECT_EQ(std::u16string_view(buffer.text + kToolsAssignButtons * 20), u"Assign buttons");
  EXPECT_EQ(std::u16string_view(buffer.text + kToolsExit * 20), u"Exit");
  // Filling again must replace the seven earlier items, not append to them.
  FillFixedPopupItems(buffer, *FindPopupMenu(kPopupAbout));
  ASSERT_EQ(buffer.count, 1);
  EXPECT_EQ(std::u16string_view(buffer.text), u"About");
}

TEST(PopupMenusTest, ItemBufferCutsLongItemsAndRefusesWhenFull) {
  static PopupItemBuffer buffer;
  // A stride of 4 holds three characters and the terminator, so "abcdef" is kept as "abc" and
  // still counts as added.
  ClearPopupItems(buffer, 4);
  EXPECT_TRUE(AddPopupItem(buffer, u"abcdef", true));
  // An empty text is an item too; without the third argument its mark is 0.
  EXPECT_TRUE(AddPopupItem(buffer, u""));
  EXPECT_EQ(std::u16string_view(buffer.text), u"abc");
  EXPECT_EQ(buffer.marks[0], 1);
  EXPECT_EQ(buffer.marks[1], 0);

  ClearPopupItems(buffer, 1000);  // 4 items fit in the characters
  int added = 0;
  while (AddPopupItem(buffer, u"x")) ++added;
  EXPECT_EQ(added, kPopupBufferChars / 1000);

  ClearPopupItems(buffer, 2);  // the mark array ends first
  added = 0;
  while (AddPopupItem(buffer, u"x")) ++added;
  EXPECT_EQ(added, kPopupBufferItems);
  EXPECT_EQ(buffer.count, kPopupBufferItems);
}

TEST(PopupMenusTest, RequestScalesThePositionOnly) {
  static PopupItemBuffer buffer;
  FillFixedPopupItems(buffer, *FindPopupMenu(kPopupTools));
  // At 480 x doubles, 5 to 10, but y grows by 1.5, 16 to 24. At 240 the y factor is 0.75, so 104
  // becomes 78.
  PopupOpenRequest r = PopupRequest(*FindPopupMenu(kPopupTools), buffer, 480);
  EXPECT_EQ(r.originX, 10);
  EXPECT_EQ(r.originY, 24);
  EXPECT_EQ(r.itemWidth, 100);
  EXPECT_EQ(r.count, 7);
  EXPECT_EQ(r.itemStride, 20);
  r = PopupRequest(*FindPopupMenu(kPopupHistory), buffer, 240);
  EXPECT_EQ(r.originY, 78);
  EXPECT_EQ(r.kind, kPopupFormulaItems);
}

}  // namespace
}  // namespace abacine
