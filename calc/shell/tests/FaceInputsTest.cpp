/*
 * Checks the record of what a face was built from: a value's bytes followed by texts. Two records
 * match only if bytes and text boundaries agree, and an empty record matches nothing, not even
 * itself.
 */
#include "calc/shell/FaceInputs.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace abacine {
namespace {

// Four bytes and eight bytes leave no padding, so no indeterminate bytes enter the comparison.
struct Record {
  int32_t a;
  char16_t text[4];
};

FaceInputs Of(const Record& r, std::u16string_view first, std::u16string_view second) {
  FaceInputs inputs;
  AddValue(inputs, r);
  AddText(inputs, first);
  AddText(inputs, second);
  return inputs;
}

TEST(FaceInputsTest, AnyChangedByteOrTextBoundMakesThemDiffer) {
  const Record base{7, u"ab"};
  const FaceInputs kept = Of(base, u"x", u"yz");
  EXPECT_TRUE(SameInputs(kept, Of(base, u"x", u"yz")));
  Record other = base;
  other.text[1] = u'c';
  EXPECT_FALSE(SameInputs(kept, Of(other, u"x", u"yz")));
  other = base;
  other.a = 8;
  EXPECT_FALSE(SameInputs(kept, Of(other, u"x", u"yz")));
  // The same characters split otherwise between two texts.
  EXPECT_FALSE(SameInputs(kept, Of(base, u"xy", u"z")));
  EXPECT_FALSE(SameInputs(kept, Of(base, u"x", u"yZ")));
}

TEST(FaceInputsTest, NothingNotedIsNeverTheSame) {
  FaceInputs empty;
  EXPECT_FALSE(SameInputs(empty, empty));
  // Clearing must make a filled record count as empty again.
  FaceInputs kept = Of(Record{1, u"a"}, u"", u"");
  ClearInputs(kept);
  EXPECT_FALSE(SameInputs(kept, FaceInputs{}));
}

}  // namespace
}  // namespace abacine
