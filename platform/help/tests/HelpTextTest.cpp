// File text decoding, character references, the command line and paths.
#include "platform/help/HelpText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the help viewer's string functions over tables of inputs and expected results, with no
// window and no files. Decoding turns raw bytes into UTF-16, and reference expansion appends to
// the caller's string and reports whether the name was known. The remaining functions take a
// document name from the raw command line to a full path and an anchor. The tests share no state,
// so their order does not matter.
TEST(HelpText, DecodesEachEncoding) {
  struct Row {
    std::string bytes;
    std::u16string text;
  } rows[] = {
      {"plain", u"plain"},
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9",
       u"caf\u00e9"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", u"caf\u00e9 \u20ac \xd83d\xde00"},
      {"caf\xE9 \x80", u"caf\u00e9 \u20ac"},  // not UTF-8: Windows-1252
      {"\xC0\xAF", u"\u00c0\u00af"},          // overlong UTF-8 is not UTF-8
      {std::string("\xFF\xFE"
                   "a\0\xAC\x20",
                   6),
       u"a\u20ac"},
      {std::string("\xFE\xFF\0a\x20\xAC\0", 7), u"a\u20ac"},  // odd last byte dropped
      {"", u""},
  };
  // A byte order mark selects the encoding and does not appear in the text.
  for (const Row& r : rows) EXPECT_EQ(help::DecodeFileText(r.bytes), r.text) << r.bytes;
}

// Names come without the & and the semicolon. Zero, surrogates and numbers too large for Unicode
// count as known and give U+FFFD; the longest one would not even fit in 32 bits. A malformed
// number or unknown name must append nothing.
TEST(HelpText, CharacterReferences) {
  struct Row {
    std::u16string name;
    bool known;
    std::u16string text;
  } rows[] = {
      {u"amp", true, u"&"},
      {u"nbsp", true, u"\u00a0"},
      {u"#65", true, u"A"},
      {u"#x41", true, u"A"},
      {u"#X1F600", true, u"\xd83d\xde00"},
      {u"#0", true, u"\ufffd"},
      {u"#xD800", true, u"\ufffd"},
      {u"#99999999999", true, u"\ufffd"},
      {u"#", false, u""},
      {u"#x", false, u""},
      {u"#12a", false, u""},
      {u"AMP", false, u""},
      {u"", false, u""},
  };
  for (const Row& r : rows) {
    std::u16string out;
    EXPECT_EQ(help::AppendCharacterReference(r.name, out), r.known);
    EXPECT_EQ(out, r.text);
  }
}

// The first word is dropped only if it names the given program, with or without folder, quotes,
// extension or matching case. In "other.htm more" it does not, so the whole line is the document.
TEST(HelpText, DocumentFromTheCommandLine) {
  struct Row {
    std::u16string line;
    std::u16string document;
  } rows[] = {
      {u"ZendraHelpContents.htm", u"ZendraHelpContents.htm"},
      {u"peghelp.exe ZendraHelpContents.htm", u"ZendraHelpContents.htm"},
      {u"\"C:\\Program Files\\peghelp.exe\"  \"my help.htm#keys\" ", u"my help.htm#keys"},
      {u"C:\\windows\\PEGHELP doc.htm", u"doc.htm"},
      {u"peghelp.exe", u""},
      {u"  ", u""},
      {u"other.htm more", u"other.htm more"},
  };
  for (const Row& r : rows) EXPECT_EQ(help::DocumentArgument(r.line, u"C:\\x\\peghelp.exe"), r.document);
}

TEST(HelpText, PathsAndFragments) {
  std::u16string file, anchor;
  help::SplitFragment(u"doc.htm#keys", file, anchor);
  EXPECT_EQ(file, u"doc.htm");
  EXPECT_EQ(anchor, u"keys");
  // The variables still hold the previous results, so this also shows that an empty part
  // overwrites the old value.
  help::SplitFragment(u"#top", file, anchor);
  EXPECT_EQ(file, u"");
  EXPECT_EQ(anchor, u"top");
  help::SplitFragment(u"doc.htm", file, anchor);
  EXPECT_EQ(anchor, u"");

  struct Row {
    std::u16string folder, name, path;
  } rows[] = {
      {u"C:\\Zendra", u"help.htm", u"C:\\Zendra\\help.htm"},
      {u"C:\\Zendra\\", u"help.htm", u"C:\\Zendra\\help.htm"},
      {u"C:\\Zendra", u"D:\\other.htm", u"D:\\other.htm"},
      {u"C:\\Zendra", u"\\root.htm", u"\\root.htm"},
      {u"", u"help.htm", u"help.htm"},
  };
  // A drive or a leading backslash in the name overrides the folder, and a folder that ends in a
  // backslash gets no second one.
  for (const Row& r : rows) EXPECT_EQ(help::ResolvePath(r.folder, r.name), r.path);
  EXPECT_EQ(help::FolderOf(u"C:\\a\\b.exe"), u"C:\\a");
  EXPECT_EQ(help::FolderOf(u"b.exe"), u"");
}

}  // namespace
