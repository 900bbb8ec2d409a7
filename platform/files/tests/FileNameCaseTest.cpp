/*
 * Runs a table of name pairs through SameFileName and compares each answer with the expected one,
 * over ASCII, Latin, Greek and Cyrillic letters, unequal lengths and empty names.
 */
#include "platform/files/FileNameCase.h"

#include <gtest/gtest.h>

#include <iterator>

namespace files {
namespace {

TEST(FileNameCase, NamesThatDifferOnlyByCaseAreTheSameFile) {
  const struct {
    std::u16string_view a;
    std::u16string_view b;
    bool same;
  } cases[] = {
      {u"Speed", u"speed", true},
      {u"SPEED", u"sPeEd", true},
      {u"Währung", u"WÄHRUNG", true},
      {u"Länge ÿ", u"LÄNGE Ÿ", true},
      {u"Łódź", u"ŁÓDŹ", true},
      {u"Ĳ ĳ", u"Ĳ Ĳ", true},
      {u"Σσς", u"ΣΣΣ", true},
      {u"Длина ё", u"ДЛИНА Ё", true},
      {u"Speed", u"Speed2", false},
      {u"Speed", u"Spe ed", false},
      {u"a×b", u"a÷b", false},  // × and ÷ are no letters
      {u"ı", u"I", false},      // dotless i has no pair here
      {u"", u"", true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(SameFileName(cases[i].a, cases[i].b), cases[i].same) << "case " << i;
    // The swapped call checks that the order of the names does not matter; the index tells which
    // row failed, since the loop goes on after a failure.
    EXPECT_EQ(SameFileName(cases[i].b, cases[i].a), cases[i].same) << "case " << i;
  }
}

}  // namespace
}  // namespace files
