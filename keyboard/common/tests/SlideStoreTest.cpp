// The slide store: byte-wise key order, stable order of equal keys, reuse of deleted
// records and the filtered query.
#include "keyboard/common/SlideStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zendra {
namespace {

struct Key {
  std::uint32_t direction;
  std::uint16_t code;
  std::uint16_t parameter;
};

// The indices along the chain, checking the backward links on the way.
std::vector<std::int32_t> Chain(const SlideStore& store) {
  std::vector<std::int32_t> out;
  std::int32_t previous = kNoSlide;
  for (std::int32_t i = store.first; i != kNoSlide; i = store.slides[i].next) {
    EXPECT_EQ(store.slides[i].previous, previous);
    EXPECT_EQ(store.slides[i].isFree, 0u);
    out.push_back(i);
    previous = i;
  }
  EXPECT_EQ(store.last, previous);
  return out;
}

std::vector<std::u16string> ChainTexts(const SlideStore& store) {
  std::vector<std::u16string> out;
  for (std::int32_t i : Chain(store)) out.push_back(store.slides[i].text);
  return out;
}

// Collects a whole query and asks once more, since a finished query must stay finished. The store
// isn't const because it holds the cursor itself.
std::vector<std::int32_t> Query(SlideStore& store, std::uint32_t d, std::uint16_t c, std::uint16_t p) {
  std::vector<std::int32_t> out;
  BeginSlideQuery(store, d, c, p);
  for (std::int32_t i = NextSlide(store); i != kNoSlide; i = NextSlide(store)) out.push_back(i);
  EXPECT_EQ(NextSlide(store), kNoSlide);
  return out;
}

TEST(SlideStore, OrderIsByteWiseOverLittleEndianKeys) {
  SlideStore store;
  // The low byte is compared first, so 256 (00 01) sorts before 1 (01 00) and before 2 (02 00).
  // That puts direction 256 ahead of everything, code 256 ahead of code 2, and the parameters in
  // the order 256, 1, 255.
  const struct {
    Key key;
    const char16_t* text;
  } adds[] = {
      {{1, 2, 0}, u"code 2"},  {{1, 256, 0}, u"code 256"}, {{2, 7, 0}, u"dir 2"},        {{1, 7, 0x100}, u"param 256"},
      {{1, 7, 1}, u"param 1"}, {{256, 7, 97}, u"dir 256"}, {{1, 7, 0xFF}, u"param 255"}, {{1, 3, 0}, u"code 3"},
  };
  for (const auto& a : adds) AddSlide(store, a.key.direction, a.key.code, a.key.parameter, a.text);
  const std::vector<std::u16string> expected = {u"dir 256",   u"code 256", u"code 2",    u"code 3",
                                                u"param 256", u"param 1",  u"param 255", u"dir 2"};
  EXPECT_EQ(ChainTexts(store), expected);
}

TEST(SlideStore, EqualKeysKeepTheirOrderOfInsertion) {
  SlideStore store;
  AddSlide(store, 3, 7, u'b', u"b1");
  AddSlide(store, 3, 7, u'a', u"a1");
  AddSlide(store, 3, 7, u'b', u"b2");
  AddSlide(store, 1, 7, u'z', u"z1");
  AddSlide(store, 3, 7, u'a', u"a2");
  AddSlide(store, 3, 7, u'b', u"b3");
  const std::vector<std::u16string> expected = {u"z1", u"a1", u"a2", u"b1", u"b2", u"b3"};
  EXPECT_EQ(ChainTexts(store), expected);
}

TEST(SlideStore, DeletedRecordsAreReusedFirstIndexFirst) {
  SlideStore store;
  for (char16_t c = u'a'; c <= u'e'; ++c) AddSlide(store, 1, 7, c, std::u16string(1, c));
  ASSERT_TRUE(DeleteSlide(store, 3));
  ASSERT_TRUE(DeleteSlide(store, 1));
  // Deleting a free record, an index past the end or a negative index is refused without harm to
  // the chain.
  EXPECT_FALSE(DeleteSlide(store, 1));
  EXPECT_FALSE(DeleteSlide(store, 5));
  EXPECT_FALSE(DeleteSlide(store, -1));
  EXPECT_EQ(GetSlide(store, 1), nullptr);
  EXPECT_EQ(ChainTexts(store), (std::vector<std::u16string>{u"a", u"c", u"e"}));

  // Record 1 is taken before record 3 although 3 was deleted first. Once both are used again, the
  // next slide gets a new record, 5. The place in the chain depends on the key alone, so 'z' in
  // record 1 still comes last.
  EXPECT_EQ(AddSlide(store, 1, 7, u'z', u"z"), 1);
  EXPECT_EQ(AddSlide(store, 1, 7, u'b', u"b"), 3);
  EXPECT_EQ(AddSlide(store, 1, 7, u'a', u"a2"), 5);
  EXPECT_EQ(ChainTexts(store), (std::vector<std::u16string>{u"a", u"a2", u"b", u"c", u"e", u"z"}));
  EXPECT_EQ(store.slides.size(), 6u);
}

// Random adds and deletes against a plain list kept in order by a linear walk.
TEST(SlideStore, MatchesAReferenceModelUnderRandomAddsAndDeletes) {
  std::mt19937 rng(12345);
  SlideStore store;
  struct Entry {
    // The model needs keys whose order as plain integers is the order of the chain.
    std::uint64_t key;
    std::int32_t index;
  };
  std::vector<Entry> model;
  for (int step = 0; step < 3000; ++step) {
    // About one step in three deletes, so the store grows while freed records keep being reused.
    if (!model.empty() && rng() % 3 == 0) {
      const std::size_t victim = rng() % model.size();
      ASSERT_TRUE(DeleteSlide(store, model[victim].index));
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(victim));
      continue;
    }
    // Only 60 different keys are possible (3 directions, 4 codes, 5 parameters), so equal keys are
    // frequent. Codes and parameters above 255 bring the byte order into play.
    const std::uint32_t d = static_cast<std::uint32_t>(1 + rng() % 3);
    const std::uint16_t c = static_cast<std::uint16_t>(rng() % 2 ? 7 : 256 + rng() % 3);
    const std::uint16_t p = static_cast<std::uint16_t>(rng() % 5 * 127);
    const std::int32_t index = AddSlide(store, d, c, p, u"t");
    const std::uint64_t key = SlideKey(d, c, p);
    // The search stops at the first greater key, which places a new entry behind its equals, just
    // as the store must.
    auto at = std::find_if(model.begin(), model.end(), [&](const Entry& e) { return e.key > key; });
    model.insert(at, Entry{key, index});
  }
  std::vector<std::int32_t> expected;
  for (const Entry& e : model) expected.push_back(e.index);
  // Indices are compared because the texts are alike; they also tell equal keys apart.
  EXPECT_EQ(Chain(store), expected);
}

TEST(SlideStore, QueryFilters) {
  SlideStore store;
  // Nothing is deleted, so a record's index is its position in this list.
  const Key keys[] = {{1, 7, u'a'}, {1, 7, u'b'}, {1, 14, 0}, {2, 7, u'a'}, {1, 7, 0xFF}, {1, 7, u'a'}};
  for (const Key& k : keys) AddSlide(store, k.direction, k.code, k.parameter, u"x");
  // chain: 0 (1,7,a) 5 (1,7,a) 1 (1,7,b) 4 (1,7,ff) 2 (1,14,0) 3 (2,7,a)
  struct Row {
    std::uint32_t d;
    std::uint16_t c;
    std::uint16_t p;
    std::vector<std::int32_t> found;
  };
  // Direction 0, code 0 and parameter 255 each match anything. Parameter 0 is an ordinary value,
  // as the row for code 14 shows. Results come in chain order, which is why record 5 follows
  // record 0.
  const Row rows[] = {
      {0, 0, 255, {0, 5, 1, 4, 2, 3}},
      {1, 0, 255, {0, 5, 1, 4, 2}},
      {0, 7, 255, {0, 5, 1, 4, 3}},
      {1, 7, u'a', {0, 5}},
      {0, 0, u'a', {0, 5, 3}},
      {1, 7, 0xFF, {0, 5, 1, 4}},  // 255 is the wildcard, so the cell U+00FF gets every slide
      {1, 14, 0, {2}},
      {3, 0, 255, {}},
      {1, 7, u'c', {}},
  };
  for (const Row& r : rows) EXPECT_EQ(Query(store, r.d, r.c, r.p), r.found) << r.d << " " << r.c << " " << r.p;
}

TEST(SlideStore, QueryOnEmptyStoreAndAfterFree) {
  SlideStore store;
  EXPECT_TRUE(Query(store, 0, 0, 255).empty());
  AddSlide(store, 1, 7, u'a', u"first");
  AddSlide(store, 1, 7, u'b', u"second");
  // Leaves a free record behind, so the test also covers freeing a store with a gap. Afterwards
  // numbering must start again at 0.
  DeleteSlide(store, 0);
  FreeSlides(store);
  EXPECT_TRUE(store.slides.empty());
  EXPECT_EQ(store.first, kNoSlide);
  EXPECT_TRUE(Query(store, 0, 0, 255).empty());
  EXPECT_EQ(AddSlide(store, 5, 7, u'a', u"again"), 0);
  EXPECT_EQ(Query(store, 0, 0, 255), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(GetSlide(store, 1), nullptr);
}

TEST(SlideStore, DeletingTheRecordUnderTheCursorMovesItOn) {
  SlideStore store;
  for (char16_t c = u'a'; c <= u'c'; ++c) AddSlide(store, 1, 7, c, u"x");
  BeginSlideQuery(store, 0, 0, 255);
  EXPECT_EQ(NextSlide(store), 0);
  // Record 1 is due next when it goes, so the query must continue with 2 and not hand out a free
  // record.
  DeleteSlide(store, 1);
  EXPECT_EQ(NextSlide(store), 2);
  EXPECT_EQ(NextSlide(store), kNoSlide);
}

TEST(SlideStore, GetSlideGivesTheRecord) {
  SlideStore store;
  const std::int32_t i = AddSlide(store, 8, 17, 5, u"F5 text");
  const Slide* s = GetSlide(store, i);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->direction, 8u);
  EXPECT_EQ(s->code, 17);
  EXPECT_EQ(s->parameter, 5);
  EXPECT_EQ(s->text, u"F5 text");
  EXPECT_EQ(GetSlide(store, 1), nullptr);
}

}  // namespace
}  // namespace zendra
