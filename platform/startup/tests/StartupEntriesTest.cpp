/*
 * Compares whole result vectors, so a missing, extra or misplaced command line fails the test.
 */
#include "platform/startup/StartupEntries.h"

#include <gtest/gtest.h>

namespace startup {
namespace {

using Lines = std::vector<std::u16string>;

TEST(StartupOrder, RunsEntriesByNameIgnoringCase) {
  Lines lines = StartupOrder({{u"zendra", u"\"C:\\a\\z.exe\""},
                              {u"Abacine", u"\"C:\\a\\b.exe\" -x"},
                              {u"help", u"h.exe"},
                              {u"Beta", u"b2.exe"}});
  EXPECT_EQ(lines, (Lines{u"\"C:\\a\\b.exe\" -x", u"b2.exe", u"h.exe", u"\"C:\\a\\z.exe\""}));
}

TEST(StartupOrder, NamesThatDifferOnlyInCaseKeepOneOrder) {
  Lines forward = StartupOrder({{u"tool", u"lower.exe"}, {u"Tool", u"upper.exe"}});
  Lines backward = StartupOrder({{u"Tool", u"upper.exe"}, {u"tool", u"lower.exe"}});
  // The sort is stable, so without the last comparison of stored names each result would follow
  // its input order and the two would differ.
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(forward, (Lines{u"upper.exe", u"lower.exe"}));
}

TEST(StartupOrder, EmptyAndBlankCommandLinesAreLeftOut) {
  // The empty line counts as blank because std::all_of is true for an empty range.
  EXPECT_EQ(StartupOrder({{u"a", u""}, {u"b", u" \t "}, {u"c", u"c.exe"}}), (Lines{u"c.exe"}));
  EXPECT_TRUE(StartupOrder({}).empty());
}

}  // namespace
}  // namespace startup
