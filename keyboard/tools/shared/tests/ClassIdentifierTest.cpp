// Class identifiers in their string form.
#include "keyboard/tools/shared/ClassIdentifier.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

// Checks parsing, rejection and formatting of class identifiers against one sample. Its bytes all
// differ, so a field read from the wrong place or in the wrong order shows up in the comparison.
const ClassIdentifier kSample = {0x12345678, 0x9ABC, 0xDEF0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};

TEST(ClassIdentifier, ParsesTheStringFormInEitherCase) {
  const char16_t* texts[] = {u"{12345678-9ABC-DEF0-0123-456789ABCDEF}", u"{12345678-9abc-def0-0123-456789abcdef}"};
  for (const char16_t* text : texts) {
    ClassIdentifier id;
    ASSERT_TRUE(ParseClassIdentifier(text, &id)) << "text " << std::u16string(text).size();
    EXPECT_EQ(id, kSample);
  }
}

TEST(ClassIdentifier, RejectsAnythingElseAndLeavesTheResult) {
  // Several of these have the right length, so that they get past the length check and reach the
  // brace, dash and digit checks.
  const char16_t* texts[] = {
      u"",
      u"12345678-9ABC-DEF0-0123-456789ABCDEF",     // no braces
      u"{12345678-9ABC-DEF0-0123-456789ABCDEF",    // no closing brace
      u"{12345678-9ABC-DEF0-0123-456789ABCDEF}x",  // trailing text
      u"{123456789ABC-DEF0-0123-456789ABCDEF0}",   // a dash moved
      u"{12345678-9ABC-DEF0-0123-456789ABCDEG}",   // not a hex digit
      u"{12345678-9ABC-DEF0-0123+456789ABCDEF}",   // not a dash
      u"{1234567--9ABC-DEF0-0123-456789ABCDEF}",   // dash in a group
      u"not a class identifier at all, really!",   // right length, wrong text
  };
  for (const char16_t* text : texts) {
    ClassIdentifier id = kSample;
    // Differs from the sample's data1, the first field parsed, so a partial write before the
    // failure would be seen.
    id.data1 = 7;
    EXPECT_FALSE(ParseClassIdentifier(text, &id)) << std::u16string(text).size();
    EXPECT_EQ(id.data1, 7u);
  }
  ClassIdentifier id;
  const char16_t embedded[] = u"{12345678-9ABC-DEF0-0123-456789ABCDE\0}";
  // The length is passed because the view would otherwise end at the null character. With all 38
  // characters the text passes the length, brace and dash checks and fails at the last digit.
  EXPECT_FALSE(ParseClassIdentifier(std::u16string_view(embedded, 38), &id));
}

TEST(ClassIdentifier, FormatsWithCapitalsAndReadsBack) {
  EXPECT_EQ(FormatClassIdentifier(kSample), u"{12345678-9ABC-DEF0-0123-456789ABCDEF}");
  // Zero fields keep their full width.
  EXPECT_EQ(FormatClassIdentifier(ClassIdentifier{}), u"{00000000-0000-0000-0000-000000000000}");
  ClassIdentifier back;
  ASSERT_TRUE(ParseClassIdentifier(FormatClassIdentifier(kSample), &back));
  EXPECT_EQ(back, kSample);
  ClassIdentifier other = kSample;
  // Changes only the last byte, so equality has to compare data4 to its end.
  other.data4[7] = 0;
  EXPECT_NE(other, kSample);
}

}  // namespace
}  // namespace zendra
