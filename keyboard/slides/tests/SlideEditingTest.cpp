// The editor's store operations, list rows and moves.
#include "keyboard/slides/SlideEditing.h"

#include <gtest/gtest.h>

#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

// A store of: N a "a1", N a "a2", N b "b1", N <enter> "e", SE a "sa", N Ł "l".
SlideStore Fixture() {
  // An empty store hands out slots in the order of adding, so a1 is slot 0 and b1 slot 2;
  // SwapRefusesDifferentKeys relies on that.
  SlideStore s;
  AddSlide(s, 1, kActionChar, u'a', u"a1");
  AddSlide(s, 1, kActionChar, u'a', u"a2");
  AddSlide(s, 1, kActionChar, u'b', u"b1");
  AddSlide(s, 1, kActionEnter, 0, u"e");
  AddSlide(s, 4, kActionChar, u'a', u"sa");
  AddSlide(s, 1, kActionChar, 0x141, u"l");
  return s;
}

// A slide with only its key fields set, for the functions that compare or name keys without
// looking at the text.
Slide Key(std::uint32_t direction, std::uint16_t code, std::uint16_t parameter) {
  Slide s;
  s.direction = direction;
  s.code = code;
  s.parameter = parameter;
  return s;
}

std::vector<std::u16string> RowTexts(const SlideStore& store, const std::vector<ListRow>& rows) {
  std::vector<std::u16string> out;
  // Fetches the text through the row's index, so a row that points to the wrong slide shows up as
  // well as a wrong key text.
  for (const ListRow& r : rows) out.push_back(r.keyText + u"|" + store.slides[r.index].text);
  return out;
}

TEST(SlideEditing, ListsByModeInStoreOrder) {
  struct Row {
    SlideListMode mode;
    ListFilter filter;
    std::vector<std::u16string> rows;
  };
  const Row rows[] = {
      // Only character slides of the direction; the Ł (0x0141) sorts before a (0x0061).
      {kByDirection, DirectionFilter(1), {u"\u0141|l", u"a|a1", u"a|a2", u"b|b1"}},
      {kByLetter, KeyFilter(kActionChar, u'a'), {u"N|a1", u"N|a2", u"SE|sa"}},
      {kBySpecial, KeyFilter(kActionEnter, 0), {u"N|e"}},
      {kByDirection, DirectionFilter(2), {}},
      {kByLetter, ListFilter{0, 0, 255}, {}},  // direction and code both 0: nothing
  };
  // A filter that matches nothing gives an empty list, as for direction 2, which has no slides in
  // the fixture.
  for (const Row& r : rows) {
    SlideStore s = Fixture();
    EXPECT_EQ(RowTexts(s, BuildListRows(s, r.mode, r.filter)), r.rows) << r.mode;
  }
}

TEST(SlideEditing, CompareSlideKeysTakesParametersLowByteFirst) {
  Slide a = Key(1, kActionChar, 0x61);
  Slide l = Key(1, kActionChar, 0x141);
  Slide north = Key(1, 44, 0);
  Slide east = Key(3, kActionChar, 0x61);
  // 0x141 has the low byte 0x41, which is below 0x61, so it comes first although the whole number
  // is larger.
  EXPECT_LT(CompareSlideKeys(l, a), 0);
  // The direction outweighs the code: east is greater although its code is the smaller one, as the
  // next check shows.
  EXPECT_GT(CompareSlideKeys(east, north), 0);
  EXPECT_LT(CompareSlideKeys(a, north), 0);
  EXPECT_EQ(CompareSlideKeys(a, a), 0);
}

TEST(SlideEditing, NewRowGoesBehindEqualKeysAndBeforeGreater) {
  SlideStore s = Fixture();
  std::vector<ListRow> rows = BuildListRows(s, kByDirection, DirectionFilter(1));
  const std::int32_t a3 = AddSlide(s, 1, kActionChar, u'a', u"a3");
  // The slide is already in the store, but rows is left as it was: Ł, a1, a2, b1. Behind the equal
  // keys means position 3.
  EXPECT_EQ(InsertRowPosition(s, rows, a3), 3u);
  const std::int32_t z = AddSlide(s, 1, kActionChar, u'z', u"z");
  EXPECT_EQ(InsertRowPosition(s, rows, z), rows.size());
  const std::int32_t first = AddSlide(s, 1, kActionChar, 0x21, u"!");
  // 0x21 is below the 0x41 of Ł, so the new row goes to the top.
  EXPECT_EQ(InsertRowPosition(s, rows, first), 0u);
}

TEST(SlideEditing, RemovedSlotIsReusedAndListsSkipIt) {
  SlideStore s = Fixture();
  const std::vector<ListRow> before = BuildListRows(s, kByLetter, KeyFilter(kActionChar, u'a'));
  ASSERT_TRUE(RemoveSlide(s, before[0].index));
  // Removing an empty slot is refused, so a repeated removal does no harm to the store.
  EXPECT_FALSE(RemoveSlide(s, before[0].index));
  EXPECT_EQ(RowTexts(s, BuildListRows(s, kByLetter, KeyFilter(kActionChar, u'a'))),
            (std::vector<std::u16string>{u"N|a2", u"SE|sa"}));
  // The freed slot is handed out again, so an index kept from before a removal may later mean
  // another slide.
  EXPECT_EQ(AddSlide(s, 8, kActionChar, u'a', u"nw"), before[0].index);
  // The place in the list follows the key and not the slot: NW is direction 8 and comes after SE,
  // direction 4, although its slot is the lowest.
  EXPECT_EQ(RowTexts(s, BuildListRows(s, kByLetter, KeyFilter(kActionChar, u'a'))),
            (std::vector<std::u16string>{u"N|a2", u"SE|sa", u"NW|nw"}));
}

TEST(SlideEditing, ReplaceKeepsPlaceAmongAlternatives) {
  SlideStore s = Fixture();
  std::vector<ListRow> rows = BuildListRows(s, kByLetter, KeyFilter(kActionChar, u'a'));
  ASSERT_TRUE(ReplaceSlideText(s, rows[0].index, u"new"));
  // The new text stands where a1 stood, still ahead of a2; removing and adding again would put it
  // behind.
  EXPECT_EQ(RowTexts(s, BuildListRows(s, kByLetter, KeyFilter(kActionChar, u'a')))[0], u"N|new");
  // Index 99 lies beyond the six slots of the fixture and is refused.
  EXPECT_FALSE(ReplaceSlideText(s, 99, u"x"));
}

TEST(SlideEditing, MoveRowRules) {
  struct Row {
    const char* name;
    // Signed, because -1 means that no row is selected.
    std::ptrdiff_t selected;
    bool up;
    MoveResult result;
    std::u16string message;
    // Left empty where the move is refused; the loop then expects the rows from before.
    std::vector<std::u16string> after;
  };
  // Rows of the North list: Ł|l, a|a1, a|a2, b|b1
  const Row rows[] = {
      {"alternative up", 2, true, MoveResult::Moved, u"", {u"\u0141|l", u"a|a2", u"a|a1", u"b|b1"}},
      {"alternative down", 1, false, MoveResult::Moved, u"", {u"\u0141|l", u"a|a2", u"a|a1", u"b|b1"}},
      {"other key up", 3, true, MoveResult::OtherKey, u"b before a", {}},
      {"other key down", 2, false, MoveResult::OtherKey, u"a after b", {}},
      {"top", 0, true, MoveResult::AtEdge, u"Already at top", {}},
      {"bottom", 3, false, MoveResult::AtEdge, u"Already at bottom", {}},
      {"none", -1, true, MoveResult::NoSelection, u"No slide is selected", {}},
  };
  for (const Row& r : rows) {
    SlideStore s = Fixture();
    std::vector<ListRow> list = BuildListRows(s, kByDirection, DirectionFilter(1));
    const std::vector<std::u16string> before = RowTexts(s, list);
    std::u16string message;
    std::u16string caption;
    EXPECT_EQ(MoveRow(s, list, r.selected, r.up, &message, &caption), r.result) << r.name;
    // The message names the selected row's key first and its neighbour's second, so row 3 moving
    // up gives "b before a".
    EXPECT_EQ(message, r.message) << r.name;
    // The caption is set even when the move succeeds.
    EXPECT_EQ(caption, r.up ? u"Cannot move up" : u"Cannot move down") << r.name;
    // The list is not built anew before this check, so it has to be right as the move left it.
    EXPECT_EQ(RowTexts(s, list), r.after.empty() ? before : r.after) << r.name;
    // The store's own order agrees with the rows.
    EXPECT_EQ(RowTexts(s, BuildListRows(s, kByDirection, DirectionFilter(1))), RowTexts(s, list)) << r.name;
  }
}

TEST(SlideEditing, SwapRefusesDifferentKeys) {
  SlideStore s = Fixture();
  // Slots 0 and 2 hold a and b. Only alternatives of one key may trade places, since a swap across
  // keys would break the sorted order.
  EXPECT_FALSE(SwapSlideContents(s, 0, 2));
  EXPECT_EQ(s.slides[0].text, u"a1");
}

TEST(SlideEditing, KeyColumnTexts) {
  // A list for one direction shows the key in this column; the lists by letter or special key show
  // the short direction name instead.
  EXPECT_EQ(KeyColumnText(kByDirection, Key(1, kActionChar, u'x')), u"x");
  EXPECT_EQ(KeyColumnText(kByDirection, Key(1, kActionEnter, 0)), u"<enter>");
  EXPECT_EQ(KeyColumnText(kByLetter, Key(6, kActionChar, u'x')), u"SW");
  EXPECT_EQ(KeyColumnText(kBySpecial, Key(8, kActionEnter, 0)), u"NW");
  EXPECT_EQ(DirectionLongName(4), u"South east");
  // A number past the eight directions gives an empty name.
  EXPECT_EQ(DirectionShortName(9), u"");
}

}  // namespace
}  // namespace zendra
