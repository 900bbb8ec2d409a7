// CodeRecord.cod: exact text, round trip, and files that are empty, short, damaged or too large.
#include "calc/engine/CodeRecordFile.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/History.h"
#include "calc/engine/tests/TempFolder.h"

namespace abacine {
namespace {

// Writes the low byte first whatever the byte order of the host: u';' becomes 3B 00. The tests use
// it both to build files and to compare saved ones byte by byte.
std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

class CodeRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetHistory(ring);
    ResetHistory(loaded);
  }
  TempFolder folder;
  // Initialised from folder, so folder has to stay declared above it: members are constructed in
  // declaration order.
  std::filesystem::path file = folder.path() / kCodeRecordFileName;
  HistoryRing ring, loaded;
  // Starts with text that no test expects back, so a load that forgot to set the line would show.
  std::u16string line = u"stale";
};

TEST_F(CodeRecordTest, TwoEvaluationsGiveTheDocumentedText) {
  PushHistory(ring, u":D1");
  PushHistory(ring, u":D2");
  // Field order is listCount, wrapped, nextIndex, browseIndex, the input line, then the history
  // places. Two filled places and 18 empty ones make 20, and each field ends with a semicolon, the
  // empty ones too.
  std::u16string expected = u";2;0;2;1;:D2;:D1;:D2;" + std::u16string(18, u';');
  EXPECT_EQ(BuildCodeRecordText(ring, u":D2"), expected);
  ASSERT_TRUE(SaveCodeRecord(file, ring, u":D2"));
  EXPECT_EQ(TempFolder::ReadAll(file), Utf16Bytes(expected));  // no byte-order mark, no line break
}

TEST_F(CodeRecordTest, RoundTripOfAWrappedRing) {
  // 23 short lines and the full-length one below make 24 pushes into 20 places, so the ring wraps
  // and its oldest entries are overwritten.
  for (int n = 0; n < 23; ++n)
    PushHistory(ring, u":D" + std::u16string(1, static_cast<char16_t>(u'a' + n)) + u":O1:A10");
  std::u16string full(kHistoryLineLength, u'9');
  PushHistory(ring, full);
  ASSERT_TRUE(SaveCodeRecord(file, ring, u":D5:O3:Dpi"));
  ASSERT_TRUE(LoadCodeRecord(file, loaded, line));
  EXPECT_EQ(line, u":D5:O3:Dpi");
  EXPECT_EQ(loaded.listCount, ring.listCount);
  // Compared with a literal, not with ring: if the pushes above ever stopped wrapping, the test
  // would fail instead of passing on two equal zeros.
  EXPECT_EQ(loaded.wrapped, 1);
  EXPECT_EQ(loaded.nextIndex, ring.nextIndex);
  EXPECT_EQ(loaded.browseIndex, ring.browseIndex);
  for (int k = 0; k < kHistorySize; ++k) EXPECT_EQ(HistoryEntry(loaded, k), HistoryEntry(ring, k)) << k;
}

TEST_F(CodeRecordTest, EmptyOrMissingFileEmptiesTheHistory) {
  PushHistory(loaded, u":D1");
  // The file does not exist yet. That counts as a successful load of an empty history, and the
  // load leaves a file behind. The entry pushed first proves that old contents are cleared.
  EXPECT_TRUE(LoadCodeRecord(file, loaded, line));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(loaded.nextIndex, 0);
  EXPECT_EQ(loaded.listCount, 0);
  EXPECT_EQ(HistoryEntry(loaded, 0), u"");
  EXPECT_EQ(line, u"");
}

// entry0 and entry19 are the first and last places of the ring, where a parser that miscounts
// fields would show it.
struct ParseCase {
  const char* name;
  std::u16string text;
  int32_t listCount, wrapped, nextIndex, browseIndex;
  std::u16string line, entry0, entry19;
};

// loaded and line are not reset between rows, so each row also checks that the parser clears what
// the row before left: "counters only" must empty the line that still holds :D7.
TEST_F(CodeRecordTest, ParsingDamagedTextsStaysInBounds) {
  const std::u16string tooLong(kHistoryLineLength + 1, u'1');
  // Entries :DA to :DY. The twentieth is 'A' + 19 = 'T', so :DT must end up in place 19 and the
  // five after it must be dropped.
  const std::u16string twentyFive = [] {
    std::u16string t;
    for (int k = 0; k < 25; ++k) t += u":D" + std::u16string(1, static_cast<char16_t>(u'A' + k)) + u";";
    return t;
  }();
  // In "counts out of range" 50 becomes 19, 7 becomes 1 and 99 becomes 0, while browseIndex keeps
  // its -4. In "fractional counters" 2.9 is cut to 2, but wrapped 0.5 counts as nonzero and gives
  // 1. An overlong entry leaves its place empty; the :D2 after it does not move up. The length 13
  // in the terminator row is exactly that of the literal, so the NUL follows the last semicolon
  // directly.
  const ParseCase cases[] = {
      {"preamble skipped", u"junk;3;1;4;3;:D7;:D1;", 3, 1, 4, 3, u":D7", u":D1", u""},
      {"last field without ; ignored", u";3;0;2;1;:D7;:D1", 3, 0, 2, 1, u":D7", u"", u""},
      {"counters only", u";3;0", 3, 0, 0, 0, u"", u"", u""},
      {"no separator at all", u"nothing here", 0, 0, 0, 0, u"", u"", u""},
      {"counts out of range", u";50;7;99;-4;;", 19, 1, 0, -4, u"", u"", u""},
      {"negative count", u";-5;0;-1;1e99;", 0, 0, 0, 0, u"", u"", u""},
      {"not numbers", u";x;y;z;w;:D1;", 0, 0, 0, 0, u":D1", u"", u""},
      {"fractional counters", u";2.9;0.5;3.7;2.2;", 2, 1, 3, 2, u"", u"", u""},
      {"overlong fields dropped", u";1;0;1;0;" + tooLong + u";" + tooLong + u";:D2;", 1, 0, 1, 0, u"", u"", u""},
      {"more than twenty entries", u";19;1;5;4;:D0;" + twentyFive, 19, 1, 5, 4, u":D0", u":DA", u":DT"},
      {"stops at a terminator", std::u16string(u";1;0;1;0;:D1;", 13) + std::u16string(1, u'\0') + u":D2;", 1, 0, 1, 0,
       u":D1", u"", u""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParseCodeRecordText(c.text, loaded, line);
    EXPECT_EQ(loaded.listCount, c.listCount);
    EXPECT_EQ(loaded.wrapped, c.wrapped);
    EXPECT_EQ(loaded.nextIndex, c.nextIndex);
    EXPECT_EQ(loaded.browseIndex, c.browseIndex);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(HistoryEntry(loaded, 0), c.entry0);
    EXPECT_EQ(HistoryEntry(loaded, 19), c.entry19);
  }
}

TEST_F(CodeRecordTest, OversizedFileReadsOnlyItsFirst64000Characters) {
  // The first 17 characters are whole fields, then the run of x begins. Character 64000 falls
  // inside that run, so neither its closing semicolon nor :D9 is read.
  std::u16string text = u";1;0;1;0;:D4;:D4;" + std::u16string(70000, u'x') + u";:D9;";
  TempFolder::WriteAll(file, Utf16Bytes(text) + "\x01");  // odd byte count too
  ASSERT_TRUE(LoadCodeRecord(file, loaded, line));
  EXPECT_EQ(line, u":D4");
  EXPECT_EQ(HistoryEntry(loaded, 0), u":D4");
  EXPECT_EQ(HistoryEntry(loaded, 1), u"");  // the long field is cut off by the limit
}

TEST_F(CodeRecordTest, TruncatedFileAtEveryLength) {
  PushHistory(ring, u":D12:O1:D3");
  PushHistory(ring, u":O24:D30:O37");
  std::string bytes = Utf16Bytes(BuildCodeRecordText(ring, u":D1"));
  // A step of 3 bytes cuts at even and odd offsets, so files ending in half a character are
  // covered as well as those ending between characters.
  for (std::size_t n = 0; n <= bytes.size(); n += 3) {
    TempFolder::WriteAll(file, bytes.substr(0, n));
    ASSERT_TRUE(LoadCodeRecord(file, loaded, line));
    EXPECT_LE(HistoryEntry(loaded, 1).size(), std::u16string_view(u":O24:D30:O37").size());
    EXPECT_GE(loaded.nextIndex, 0);
    EXPECT_LT(loaded.nextIndex, kHistorySize);
  }
  // The text has 55 characters, 110 bytes, so the last pass writes 108 bytes and loses just the
  // final semicolon. The second entry is complete by then.
  EXPECT_EQ(HistoryEntry(loaded, 1), u":O24:D30:O37");
}

// What the reader would leave out of a file: such a file is kept before it is replaced.
TEST(CodeRecordTakesWhole, OnlyFilesTheReaderTakesEntirely) {
  HistoryRing ring;
  ResetHistory(ring);
  PushHistory(ring, u":D2");
  // Already has all 20 history places, which is why one more :D3; is too many below while two more
  // empty fields lose nothing.
  const std::u16string written = BuildCodeRecordText(ring, u":D1");
  struct Case {
    const char* what;
    std::u16string text;
    bool whole;
  } cases[] = {
      {"empty", u"", true},
      {"as written", written, true},
      {"no separator", u"0 0 0 0 :D1", false},
      {"text before the first field", u"x" + written, false},
      {"text after the last field", written + u"x", false},
      {"a NUL inside", written + std::u16string(1, u'\0') + u";", false},
      {"a line too long", u";0;0;0;0;" + std::u16string(256, u'1') + u";", false},
      {"a line of the largest length", u";0;0;0;0;" + std::u16string(255, u'1') + u";", true},
      {"one entry too many", written + u":D3;", false},
      {"empty fields past the last entry", written + u";;", true},
      {"more than 64000 characters", u";" + std::u16string(64000, u'1') + u";", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeRecordTakesWhole(Utf16Bytes(c.text)), c.whole) << c.what;
}

TEST_F(CodeRecordTest, SaveReplacesOrKeepsTheOldFile) {
  // Longer than the new text, so bytes left over from the old file would be noticed.
  TempFolder::WriteAll(file, std::string(200000, 'z'));
  ASSERT_TRUE(SaveCodeRecord(file, ring, u":D1"));
  EXPECT_EQ(TempFolder::ReadAll(file), Utf16Bytes(BuildCodeRecordText(ring, u":D1")));
  // A directory under this name makes the next save fail. It must report that and leave the
  // earlier file as it was.
  std::filesystem::create_directory(folder.path() / "CodeRecord.cod.new");
  EXPECT_FALSE(SaveCodeRecord(file, ring, u":D2"));
  EXPECT_EQ(TempFolder::ReadAll(file), Utf16Bytes(BuildCodeRecordText(ring, u":D1")));
}

TEST_F(CodeRecordTest, EngineFormsCarryTheInputLine) {
  static EngineState state{};
  std::u16string typed = u":D2:O1:D3";
  // copy() writes no terminator; the value-initialised buffer supplies it.
  typed.copy(state.line.expressionLine, typed.size());
  PushHistory(state.history, typed);
  ASSERT_TRUE(SaveCodeRecord(file, state));
  static EngineState fresh{};
  ASSERT_TRUE(LoadCodeRecord(file, fresh));
  EXPECT_EQ(std::u16string(fresh.line.expressionLine), typed);
  // The record has no field for the token count, so the load has to work it out from the text.
  EXPECT_EQ(fresh.line.tokenCount, 3);
  EXPECT_EQ(HistoryEntry(fresh.history, 0), typed);
}

}  // namespace
}  // namespace abacine
