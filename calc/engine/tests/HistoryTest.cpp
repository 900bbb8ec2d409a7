// The history ring: storing lines, wrapping and the newest-first list.
#include "calc/engine/History.h"

#include <gtest/gtest.h>

#include <string>

namespace abacine {
namespace {

// Fills a history ring through PushHistory and checks its counters, its slots and the newest-first
// list that BuildHistoryList derives from it. The list is a snapshot, so it has to be built after
// the pushes it should show. The fixture resets the ring before each test, and the numbered lines
// made here tell by their text which push filled a slot.
std::u16string Line(int n) {
  std::string s = ":D" + std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

class HistoryTest : public testing::Test {
 protected:
  void SetUp() override { ResetHistory(ring); }
  void PushLines(int from, int to) {
    for (int n = from; n <= to; ++n) PushHistory(ring, Line(n));
  }
  HistoryRing ring;
  HistoryList list;
};

TEST_F(HistoryTest, FirstLinesFillTheRingInOrder) {
  PushLines(1, 2);
  EXPECT_EQ(ring.nextIndex, 2);
  EXPECT_EQ(ring.browseIndex, 1);
  EXPECT_EQ(ring.listCount, 2);
  EXPECT_EQ(ring.wrapped, 0);
  BuildHistoryList(ring, list);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(HistoryListEntry(list, 0), u":D2");
  EXPECT_EQ(HistoryListEntry(list, 1), u":D1");
  EXPECT_EQ(HistoryListEntry(list, 2), u"");
}

// Push 21 lands in slot 0 over ":D1" and leaves nextIndex at 1. The list then runs from ":D21"
// down to ":D3"; ":D2" is not listed.
TEST_F(HistoryTest, TwentyOneLinesWrapAndListTheNineteenNewest) {
  PushLines(1, 21);
  EXPECT_EQ(ring.nextIndex, 1);
  EXPECT_EQ(ring.wrapped, 1);
  EXPECT_EQ(ring.listCount, 19);
  EXPECT_EQ(HistoryEntry(ring, 0), u":D21");
  BuildHistoryList(ring, list);
  EXPECT_EQ(list.count, 19);
  for (int k = 0; k < 19; ++k) EXPECT_EQ(HistoryListEntry(list, k), Line(21 - k)) << k;
  EXPECT_EQ(HistoryListEntry(list, 19), u"");
}

TEST_F(HistoryTest, ExactlyTwentyLinesWrapToSlotZero) {
  PushLines(1, 20);
  EXPECT_EQ(ring.nextIndex, 0);
  EXPECT_EQ(ring.browseIndex, 19);
  EXPECT_EQ(ring.wrapped, 1);
  BuildHistoryList(ring, list);
  EXPECT_EQ(HistoryListEntry(list, 0), u":D20");  // starts at entry 19
  EXPECT_EQ(HistoryListEntry(list, 18), u":D2");
}

TEST_F(HistoryTest, LongLinesAreKeptWholeUpToTheLineLimit) {
  std::u16string full(kHistoryLineLength, u'7');
  PushHistory(ring, full);
  EXPECT_EQ(HistoryEntry(ring, 0), full);
  PushHistory(ring, full + u"89");
  EXPECT_EQ(HistoryEntry(ring, 1).size(), kHistoryLineLength);
}

// The bad index 57 must not be used as a slot: the push goes to slot 0 and nextIndex continues at
// 1. Reads outside the range give an empty text.
TEST_F(HistoryTest, DamagedCountersNeverIndexOutsideTheRing) {
  ring.nextIndex = 57;
  ring.listCount = -4;
  BuildHistoryList(ring, list);
  EXPECT_EQ(list.count, 0);
  PushHistory(ring, u":D5");
  EXPECT_EQ(HistoryEntry(ring, 0), u":D5");
  EXPECT_EQ(ring.nextIndex, 1);
  EXPECT_EQ(HistoryEntry(ring, -1), u"");
  EXPECT_EQ(HistoryListEntry(list, 20), u"");
}

TEST(HistoryEngine, PushesTheInputLine) {
  static EngineState state{};
  ResetHistory(state.history);
  std::u16string line = u":D1:O1:D2";
  // copy() writes no terminator, so the line ends where the buffer already holds a zero.
  line.copy(state.line.expressionLine, line.size());
  PushHistory(state);
  EXPECT_EQ(HistoryEntry(state.history, 0), line);
}

}  // namespace
}  // namespace abacine
