// The definition dialog's checks and text conversions, and the writer's line limit.
#include "keyboard/slides/SlideDefinition.h"

#include <gtest/gtest.h>

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/SlideFile.h"
#include "keyboard/common/tests/RecordedMessages.h"

namespace zendra {
namespace {

// Each row breaks one rule or none, except the second, which breaks three and shows that the
// missing direction is reported first. The stored text stays empty unless the check is Ok.
TEST(SlideDefinition, ChecksInOrderWithStoredText) {
  struct Row {
    const char* name;
    std::uint32_t direction;
    std::uint16_t code;
    std::uint16_t parameter;
    std::u16string text;
    DefinitionCheck check;
    std::u16string stored;
  };
  const std::u16string longest(1000, u'x');
  // Parameter 255 with a character code, a code of 0 and a space as letter all count as no key. A
  // euro takes seven places as &#8364;, so 285 take 1995 and fit, while 286 take 2002 and exceed
  // the 1999 characters of a line.
  const Row rows[] = {
      {"no direction", 0, kActionChar, u'a', u"abc", DefinitionCheck::NoDirection, u""},
      {"no direction beats no key", 0, kActionChar, 255, u"", DefinitionCheck::NoDirection, u""},
      {"no letter", 1, kActionChar, 255, u"abc", DefinitionCheck::NoKey, u""},
      {"no code", 1, 0, 0, u"abc", DefinitionCheck::NoKey, u""},
      {"space as letter", 1, kActionChar, u' ', u"abc", DefinitionCheck::NoKey, u""},
      {"empty text", 1, kActionChar, u'a', u"", DefinitionCheck::EmptyText, u""},
      {"plain", 4, kActionChar, u'a', u"abc", DefinitionCheck::Ok, u"abc"},
      {"leading space", 1, kActionChar, u'a', u" a b", DefinitionCheck::Ok, u"<space>a b"},
      {"leading tab", 1, kActionChar, u'a', u"\tx", DefinitionCheck::Ok, u"<tab>x"},
      {"euro reference", 1, kActionChar, u'a', u"&#8364;!", DefinitionCheck::Ok, u"\u20AC!"},
      {"line breaks", 1, kActionEnter, 0, u"one\r\ntwo\r\n", DefinitionCheck::Ok, u"one\rtwo\r"},
      {"longest plain text", 1, kActionChar, u'a', longest, DefinitionCheck::Ok, longest},
      // 1000 characters from 256 up: seven places each in the file.
      {"too long in the file", 1, kActionChar, u'a', std::u16string(1000, u'\u20AC'), DefinitionCheck::TooLong, u""},
      {"285 euros fit", 1, kActionChar, u'a', std::u16string(285, u'\u20AC'), DefinitionCheck::Ok,
       std::u16string(285, u'\u20AC')},
      {"286 euros do not", 1, kActionChar, u'a', std::u16string(286, u'\u20AC'), DefinitionCheck::TooLong, u""},
  };
  for (const Row& r : rows) {
    DefinitionInput input;
    input.direction = r.direction;
    input.code = r.code;
    input.parameter = r.parameter;
    input.text = r.text;
    // New for each row, so that text left from an accepted row cannot hide a failed check that
    // writes to it.
    std::u16string stored;
    EXPECT_EQ(CheckDefinition(input, &stored), r.check) << r.name;
    EXPECT_EQ(stored, r.stored) << r.name;
  }
  EXPECT_EQ(std::u16string(DefinitionMessage(DefinitionCheck::NoKey)), u"No key specified.");
  EXPECT_EQ(std::u16string(DefinitionMessage(DefinitionCheck::EmptyText)), u"Slide expansion text is empty.");
}

TEST(SlideDefinition, AcceptedTextReadsBackTheSame) {
  // Every text the dialog accepts is written so that the reader gives it back.
  const std::u16string texts[] = {std::u16string(1000, u'x'), std::u16string(285, u'\u20AC'), u"a\rb", u"<space>",
                                  std::u16string(300, u'\u00B6')};
  // Follows each text through check, store, writer and reader. The last one matters because the
  // file uses that same character for a line break.
  for (const std::u16string& typed : texts) {
    std::u16string stored;
    DefinitionInput input;
    input.direction = 1;
    input.code = kActionChar;
    input.parameter = u'a';
    input.text = typed;
    ASSERT_EQ(CheckDefinition(input, &stored), DefinitionCheck::Ok);
    SlideStore store;
    AddSlide(store, 1, kActionChar, u'a', stored);
    SlideParser parser;
    SlideStore reread;
    RecordedMessages messages;
    ParseSlideBytes(parser, reread, WriteSlideBytes(store), messages);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_NE(reread.first, kNoSlide);
    // Compares with the stored text, not the typed one, since the check may rewrite what was
    // typed, as it does with a leading space.
    EXPECT_EQ(reread.slides[reread.first].text, stored);
  }
}

TEST(SlideDefinition, TextForFieldShowsLineBreaks) {
  // The reverse of the check, which turns each CR LF of the field into a single CR.
  EXPECT_EQ(TextForField(u"a\rb\r"), u"a\r\nb\r\n");
  EXPECT_EQ(TextForField(u"plain"), u"plain");
}

// A slide read from a line of 1999 characters with a one-tab separator is written back
// with one tab, so that reading it again gives the same text.
TEST(SlideFileLineLimit, LongestLineSurvivesARoundTrip) {
  // Key, one tab and 1997 characters make 1999; the usual two tabs would make 2000.
  const std::string text(1997, 'y');
  const std::string file = "[NORTH]\na\t" + text + "\n";
  SlideParser parser;
  SlideStore store;
  RecordedMessages messages;
  ParseSlideBytes(parser, store, file, messages);
  ASSERT_NE(store.first, kNoSlide);
  ASSERT_EQ(store.slides[store.first].text.size(), 1997u);
  const std::string written = WriteSlideBytes(store);
  // Finds nothing if two tabs were written, because the text would then not follow the first tab
  // directly.
  EXPECT_NE(written.find("a\t" + text + "\n"), std::string::npos);
  SlideParser again;
  SlideStore reread;
  ParseSlideBytes(again, reread, written, messages);
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_NE(reread.first, kNoSlide);
  EXPECT_EQ(reread.slides[reread.first].text, store.slides[store.first].text);
  // No second slide: the long line was read in one piece.
  EXPECT_EQ(reread.slides[reread.first].next, kNoSlide);
}

TEST(SlideFileLineLimit, SlideThatCannotFitIsLeftOutAndCounted) {
  SlideStore store;
  // Key, two tabs and 1996 characters make 1999. The next slide needs 2000 even with one tab.
  AddSlide(store, 1, kActionChar, u'a', std::u16string(1996, u'x'));  // two tabs fit exactly
  AddSlide(store, 1, kActionChar, u'b', std::u16string(1998, u'x'));  // nothing fits
  std::size_t tooLong = 0;
  const std::string written = WriteSlideBytes(store, &tooLong);
  // The writer leaves the slide out without failing, so this count is how a caller learns of it.
  EXPECT_EQ(tooLong, 1u);
  EXPECT_EQ(written, "\n[NORTH]\n\na\t\t" + std::string(1996, 'x') + "\n");
  // One for the key, one for a single tab and seven for the reference.
  EXPECT_EQ(SlideLineLength(kActionChar, u'a', u"\u20AC"), 9u);
}

}  // namespace
}  // namespace zendra
