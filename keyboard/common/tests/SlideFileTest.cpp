// Reading slide files into the store, choosing the file, and writing the store back.
#include "keyboard/common/SlideFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "keyboard/common/KeyNames.h"
#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/common/tests/RecordedMessages.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

// The store in order, one slide as "direction code parameter|text".
std::vector<std::u16string> Dump(const SlideStore& store) {
  // The walk follows the next links from store.first, so the result shows the chain's order. The
  // slides' positions in store.slides don't show, and a broken link would appear as missing
  // slides.
  std::vector<std::u16string> out;
  for (std::int32_t i = store.first; i != kNoSlide; i = store.slides[i].next) {
    const Slide& s = store.slides[i];
    // Digits and blanks are plain ASCII, so copying the chars one by one into a u16string below
    // widens them correctly.
    std::string head = std::to_string(s.direction) + " " + std::to_string(s.code) + " " + std::to_string(s.parameter);
    out.push_back(std::u16string(head.begin(), head.end()) + u"|" + s.text);
  }
  return out;
}

using Lines = std::vector<std::u16string>;

// The expected slides read as direction, code, parameter and text. A key given as one character
// has code 7 and its value as parameter, so "a" under [NORTH] gives "1 7 97". A named key has a
// code of its own: <enter> gives "14 0" and <f12> gives "17 12".
TEST(SlideFileParse, LineRules) {
  struct Row {
    const char* name;
    // A std::string rather than a char pointer, because one row holds NUL bytes: built with an
    // explicit length, it keeps what follows the first NUL.
    std::string file;
    Lines slides;
    // RecordedMessages joins caption and text with ": ", so "Invalid slide definition: a" is the
    // caption "Invalid slide definition" with the rejected token "a" as its text.
    Lines messages;
  };
  // Two rows fix how large references are cut. 65601 is 65536 + 65 and 4294967361 is 2^32 + 65, so
  // both keep 65, which is "A". The twenty nines go past 64 bits and give U+FFFF instead of some
  // leftover low bits.
  const Row rows[] = {
      {"euro reference", "[NORTH]\na\t\t&#8364;\n", {u"1 7 97|\u20AC"}, {}},
      {"no digit after &#", "[NORTH]\na\t\t&#x41;\n", {u"1 7 97|&#x41;"}, {}},
      {"no semicolon", "[NORTH]\na\t\t&#65 x\n", {u"1 7 97|&#65 x"}, {}},
      {"unterminated at end", "[NORTH]\na\t\t&#65", {u"1 7 97|&#65"}, {}},
      {"bare &#", "[NORTH]\na\t\t&#;&#\n", {u"1 7 97|&#;&#"}, {}},
      {"decoded & is not rescanned", "[NORTH]\na\t\t&#38;#66;\n", {u"1 7 97|&#66;"}, {}},
      {"value cut to 16 bits", "[NORTH]\na\t\t&#65601;|&#4294967361;\n", {u"1 7 97|A|A"}, {}},
      {"huge value", "[NORTH]\na\t\t&#99999999999999999999;\n", {u"1 7 97|\uFFFF"}, {}},
      {"reference to NUL ends the text", "[NORTH]\na\t\tab&#0;cd\n", {u"1 7 97|ab"}, {}},
      {"reference to LF ends the text", "[NORTH]\na\t\tab&#10;cd\nb\t\tef&#10;", {u"1 7 97|ab", u"1 7 98|ef"}, {}},
      {"reference to LF before the key is a blank", "[NORTH]\n&#10;a x\n", {u"1 7 97|x"}, {}},
      {"reference to LF after the key", "[NORTH]\na&#10;x\n", {}, {u"Invalid slide definition: a"}},
      {"reference to CR stays in the text", "[NORTH]\na\t\tx&#13;y\n", {u"1 7 97|x\ry"}, {}},
      {"pilcrow reference stays", "[NORTH]\na\t\t&#182;\n", {u"1 7 97|\u00B6"}, {}},
      {"pilcrow byte is a line break", "[NORTH]\na\t\tx\xB6y\n", {u"1 7 97|x\ry"}, {}},
      {"lower-case header", "[north]\na\t\tx\n", {u"1 7 97|x"}, {}},
      {"mixed-case header", "[North]\na\t\tx\n", {u"1 7 97|x"}, {}},
      {"header with trailing text", "  [southwest]xyz abc\na\t\tx\n", {u"6 7 97|x"}, {}},
      {"all headers",
       "[NORTHEAST]\na x\n[EAST]\na x\n[SOUTHEAST]\na x\n[SOUTH]\na x\n[WEST]\na x\n[NORTHWEST]\na x\n",
       {u"2 7 97|x", u"3 7 97|x", u"4 7 97|x", u"5 7 97|x", u"7 7 97|x", u"8 7 97|x"},
       {}},
      {"upper-case key name rejected", "[NORTH]\n<ENTER>\t\tx\n", {}, {u"Invalid slide definition: <ENTER>"}},
      {"key name", "[NORTH]\n<enter>\t\tx\n<f12> y\n", {u"1 14 0|x", u"1 17 12|y"}, {}},
      {"unknown token", "[NORTH]\nab\t\tx\n", {}, {u"Invalid slide definition: ab"}},
      {"name with a space splits", "[NORTH]\n<landscape left>\tx\n", {}, {u"Invalid slide definition: <landscape"}},
      {"key then LF", "[NORTH]\na\nb\t\tok\n", {u"1 7 98|ok"}, {u"Invalid slide definition: a"}},
      {"key at end of file", "[NORTH]\na", {}, {u"Invalid slide definition: a"}},
      {"key then tab", "[NORTH]\na\t\n", {u"1 7 97|"}, {}},
      {"unknown token with no text", "[NORTH]\nab\n", {}, {u"Invalid slide definition: ab"}},
      {"blank rest is empty", "[NORTH]\na \t \n", {u"1 7 97|"}, {}},
      {"trailing blanks kept", "[NORTH]\n  a  x y \t\n", {u"1 7 97|x y \t"}, {}},
      {"CRLF", "[NORTH]\r\na\t\tx\r\n", {u"1 7 97|x"}, {}},
      {"CR alone ends a line", "[NORTH]\r\ra\t\tx\rb y\r", {u"1 7 97|x", u"1 7 98|y"}, {}},
      {"mixed line ends", "[NORTH]\na x\r\nb y\rc z", {u"1 7 97|x", u"1 7 98|y", u"1 7 99|z"}, {}},
      {"UTF-8 mark skipped", "\xEF\xBB\xBF[NORTH]\na\t\tx\n", {u"1 7 97|x"}, {}},
      {"UTF-8 mark only at the start",
       "[NORTH]\n\xEF\xBB\xBF x\n",
       {},
       {u"Invalid slide definition: \u00EF\u00BB\u00BF"}},
      {"blank lines", "\n \t \n[NORTH]\n\n\t\na x\n", {u"1 7 97|x"}, {}},
      {"before any header", "a x\n<junk> y\n[NORTH]\nb z\n", {u"1 7 98|z"}, {}},
      {"NUL ends the line",
       std::string("[NORTH]\na\t\tx\0y\nb\0\tq\n", 18),
       {u"1 7 97|x"},
       {u"Invalid slide definition: b"}},
      {"key from a reference", "[NORTH]\n&#8364;\t\teuro\n", {u"1 7 8364|euro"}, {}},
      {"high byte key", "[NORTH]\n\xE9\t\tx\n", {u"1 7 233|x"}, {}},
      {"duplicates keep file order",
       "[NORTH]\na one\nb two\na three\n",
       {u"1 7 97|one", u"1 7 97|three", u"1 7 98|two"},
       {}},
  };
  for (const Row& r : rows) {
    // The parser has to be new for each row because it remembers the last header. With a shared
    // one, the row "before any header" would take its direction from an earlier row and store
    // slides it expects to be passed over.
    SlideParser parser;
    SlideStore store;
    RecordedMessages messages;
    ParseSlideBytes(parser, store, r.file, messages);
    EXPECT_EQ(Dump(store), r.slides) << r.name;
    EXPECT_EQ(messages.shown, r.messages) << r.name;
  }
}

TEST(SlideFileParse, LongLinesAreReadIn1999CharacterPieces) {
  // 2500 characters: "a\t\t" and 1996 'k' fill the first read; "b\t\t" and 498 'm' the next.
  const std::string file = "[EAST]\na\t\t" + std::string(1996, 'k') + "b\t\t" + std::string(498, 'm') + "\n";
  SlideParser parser;
  SlideStore store;
  RecordedMessages messages;
  ParseSlideBytes(parser, store, file, messages);
  // "a", two tabs and 1996 letters make exactly 1999 characters, so the next piece begins at "b"
  // and parses as a line of its own. That is why one physical line gives two slides and no
  // message.
  EXPECT_EQ(Dump(store), (Lines{u"3 7 97|" + std::u16string(1996, u'k'), u"3 7 98|" + std::u16string(498, u'm')}));
  EXPECT_TRUE(messages.shown.empty());

  // A CR before the LF does not count towards the 1999.
  const std::string exact = "[EAST]\na\t\t" + std::string(1996, 'k') + "\r\nb\t\tz\n";
  // A second store keeps the first file's slides out of the count below. The parser can be reused,
  // as this file sets its direction again with its own header.
  SlideStore store2;
  ParseSlideBytes(parser, store2, exact, messages);
  EXPECT_EQ(Dump(store2).size(), 2u);
  EXPECT_TRUE(messages.shown.empty());
}

// FreeSlides empties the store but leaves the parser alone, so "b y", which stands before any
// header in the second text, still goes to WEST (7). The dump lists "c" first although it was read
// last, because direction 5 sorts before 7.
TEST(SlideFileParse, CurrentDirectionPersistsBetweenLoads) {
  SlideParser parser;
  SlideStore store;
  RecordedMessages messages;
  ParseSlideBytes(parser, store, "[WEST]\na x\n", messages);
  FreeSlides(store);
  ParseSlideBytes(parser, store, "b y\n[SOUTH]\nc z\n", messages);
  EXPECT_EQ(Dump(store), (Lines{u"5 7 99|z", u"7 7 98|y"}));
  EXPECT_EQ(parser.currentDirection, kDirectionSouth);
}

// Cutting the text at each length puts the end of input inside headers, references, a key name and
// the CR LF pair. Messages are not compared, since a cut right after a key rightly gives one.
// Three is the upper bound because only three lines define a slide: "a", "<f5>" and the 0xE9 key.
// The 0xB6 byte breaks the line inside the text of "a" and starts no new slide.
TEST(SlideFileParse, EveryPrefixOfAFileParses) {
  const std::string file = "[NORTH]\r\na\t\t&#8364;\xB6<enter>\n<f5> &#12\n[SOUTH]\n\xE9\t \n";
  for (std::size_t n = 0; n <= file.size(); ++n) {
    SlideParser parser;
    SlideStore store;
    RecordedMessages messages;
    ParseSlideBytes(parser, store, file.substr(0, n), messages);
    EXPECT_LE(Dump(store).size(), 3u);
  }
}

// Gives each test a folder named after it, so that tests of this fixture don't touch each other's
// files. SetUp removes the folder before creating it, because a run that was cut off may have left
// files there. The subfolder "Zendra slidefiles" is the one LoadSlides looks in below the
// installation folder.
class SlideFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zendra-slides-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Zendra slidefiles");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Names a file directly in the test's folder, not in "Zendra slidefiles", so it suits calls that
  // take a full path and not LoadSlides.
  std::u16string Path(const char* name) const { return (dir_ / name).u16string(); }
  std::filesystem::path dir_;
};

TEST_F(SlideFileOnDisk, MissingFileShowsItsFullPath) {
  SlideParser parser;
  SlideStore store;
  RecordedMessages messages;
  const std::u16string path = Path("nothing.txt");
  // kUnopened sets a file that could not be opened apart from one that was opened and refused,
  // which gives kNotSlideFile in the next test.
  EXPECT_EQ(ParseSlideFile(parser, store, path, messages), SlideFileRead::kUnopened);
  EXPECT_EQ(messages.shown, (Lines{u"Zendra: Can't open slide file " + path + u". Please reinstall"}));
  EXPECT_EQ(store.first, kNoSlide);
}

// Files that cannot be single-byte text are refused with the reason, not read as empty.
TEST_F(SlideFileOnDisk, FileThatIsNoSlideFileIsRefusedWithTheReason) {
  // The explicit lengths keep the NUL bytes in the strings. The last case is UTF-16 without a byte
  // order mark, so it is reported for its NUL bytes and not as UTF-16. This refusal belongs to
  // ParseSlideFile: ParseSlideBytes takes a NUL as the end of a line, as the line rules above
  // show.
  const struct {
    std::string bytes;
    const char16_t* reason;
  } cases[] = {
      {std::string("\xFF\xFE[\0N\0", 6), u"UTF-16 text."},
      {std::string("\xFE\xFF\0[\0N", 6), u"UTF-16 text."},
      {std::string("[NORTH]\na x\0\n", 13), u"NUL bytes."},
      {std::string("[\0N\0O\0R\0T\0H\0]\0", 14), u"NUL bytes."},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(files::WriteFileBytes(dir_ / "odd.txt", c.bytes));
    SlideParser parser;
    SlideStore store;
    // Put in beforehand to show that a refused file leaves the slides already in the store as they
    // were.
    AddSlide(store, 1, 7, u'k', u"kept");
    RecordedMessages messages;
    EXPECT_EQ(ParseSlideFile(parser, store, Path("odd.txt"), messages), SlideFileRead::kNotSlideFile);
    // The refusal names only the file, while the message for a file that can't be opened gives the
    // full path.
    EXPECT_EQ(messages.shown, (Lines{u"Zendra: odd.txt is not a slide file: it holds " + std::u16string(c.reason)}));
    EXPECT_EQ(Dump(store), (Lines{u"1 7 107|kept"}));
  }
}

// A save keeps the file it replaces beside it as "<name>.bak".
TEST_F(SlideFileOnDisk, WriteKeepsThePreviousVersion) {
  SlideStore store;
  AddSlide(store, 1, 7, u'a', u"one");
  ASSERT_TRUE(WriteSlideFile(store, Path("mine.txt")));
  // The first save replaces nothing, so there is no backup yet. The backup's name swaps the
  // extension: mine.txt goes to mine.bak, not mine.txt.bak.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "mine.bak"));
  // Taken before the second AddSlide, because WriteSlideBytes writes what the store holds at the
  // time of the call.
  const std::string first = WriteSlideBytes(store);
  AddSlide(store, 1, 7, u'b', u"two");
  ASSERT_TRUE(WriteSlideFile(store, Path("mine.txt")));
  std::string bytes;
  ASSERT_TRUE(files::ReadFileBytes(dir_ / "mine.bak", bytes));
  EXPECT_EQ(bytes, first);
  ASSERT_TRUE(files::ReadFileBytes(dir_ / "mine.txt", bytes));
  EXPECT_EQ(bytes, WriteSlideBytes(store));
}

TEST_F(SlideFileOnDisk, LoadSlidesPicksTheFileFromTheOption) {
  // The order matters: the index is the option value that selects the file, 0 to 2. Each file's
  // only slide carries that index in its text, so the dump tells which file was read.
  const char* names[] = {"CustomSlides.txt", "CapsOnlySlides.txt", "MinimumSlides.txt"};
  for (int i = 0; i < 3; ++i) {
    const std::string body = "[NORTH]\na file" + std::to_string(i) + "\n";
    ASSERT_TRUE(files::WriteFileBytes(dir_ / "Zendra slidefiles" / names[i], body));
  }
  MemorySettingsStore settings;
  settings.SetString(kProductKeyPath, kInstallationDirectoryValue, dir_.u16string());
  for (std::uint32_t use = 0; use < 3; ++use) {
    SlideParser parser;
    SlideStore store;
    RecordedMessages messages;
    EXPECT_TRUE(LoadSlides(parser, store, settings, use, messages));
    EXPECT_EQ(Dump(store), (Lines{u"1 7 97|file" + std::u16string(1, static_cast<char16_t>(u'0' + use))}));
    EXPECT_TRUE(messages.shown.empty());
  }
}

// Goes through three failures in turn: no installation folder stored, a folder without the file,
// and a path that is too long. The one store is shared, so the last check covers all three calls.
// The log is cleared between them because RecordedMessages only appends.
TEST_F(SlideFileOnDisk, LoadSlidesFailures) {
  SlideParser parser;
  SlideStore store;
  RecordedMessages messages;
  MemorySettingsStore settings;
  EXPECT_FALSE(LoadSlides(parser, store, settings, 0, messages));
  EXPECT_EQ(messages.shown, (Lines{u"Zendra: Can't find installation directory. Please reinstall"}));

  messages.shown.clear();
  settings.SetString(kProductKeyPath, kInstallationDirectoryValue, dir_.u16string());
  EXPECT_FALSE(LoadSlides(parser, store, settings, 1, messages));
  const std::u16string expectedPath = dir_.u16string() + u"\\Zendra slidefiles\\CapsOnlySlides.txt";
  EXPECT_EQ(messages.shown, (Lines{u"Zendra: Can't open slide file " + expectedPath + u". Please reinstall"}));

  // A path over 259 characters is not opened (nor cut short).
  messages.shown.clear();
  // The folder has 3 + 240 = 243 characters, "\Zendra slidefiles\" adds 19 and "CustomSlides.txt"
  // 16, which makes 278 and is well past 259. The message still has to show the whole path.
  const std::u16string longDir = u"C:\\" + std::u16string(240, u'd');
  settings.SetString(kProductKeyPath, kInstallationDirectoryValue, longDir);
  EXPECT_FALSE(LoadSlides(parser, store, settings, 0, messages));
  EXPECT_EQ(messages.shown, (Lines{u"Zendra: Can't open slide file " + longDir +
                                   u"\\Zendra slidefiles\\CustomSlides.txt. Please reinstall"}));
  EXPECT_EQ(store.first, kNoSlide);
}

// The files that come with the installation read without a message and are in the
// form the slides editor writes.
TEST(SlideFileInstalled, ReadCleanlyAndAreInTheEditorsForm) {
  const std::filesystem::path dir = ZENDRA_SLIDEFILES_DIR;
  struct Row {
    const char16_t* name;
    std::size_t count;
  };
  // The counts are those of the installed files, so adding or removing a slide there means
  // changing the number here.
  const Row rows[] = {{kCustomSlidesFile, 91}, {kCapsOnlySlidesFile, 46}, {kMinimumSlidesFile, 50}};
  for (const Row& r : rows) {
    std::string bytes;
    ASSERT_TRUE(files::ReadFileBytes(dir / std::u16string(r.name), bytes));
    SlideParser parser;
    SlideStore store;
    RecordedMessages messages;
    ParseSlideBytes(parser, store, bytes, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(store.slides.size(), r.count);
    // Compares byte for byte. An installed file must therefore list its slides in the store's
    // order, with the blank lines, tabs and escapes that WriteSlideBytes produces; a file edited
    // by hand in another layout fails here even if it reads without a message.
    EXPECT_EQ(WriteSlideBytes(store), bytes);
  }
}

// With "Pen down" a letter's cell types the letter over the selection before its slide
// is known: a shipped case change starts from a key that only toggles a state.
TEST(SlideFileInstalled, CaseChangesStartWhereNothingIsTyped) {
  const std::filesystem::path dir = ZENDRA_SLIDEFILES_DIR;
  const std::uint16_t stateKeys[] = {kActionShift, kActionCaps, kActionControl, kActionAlt};
  for (const char16_t* name : {kCustomSlidesFile, kCapsOnlySlidesFile, kMinimumSlidesFile}) {
    std::string bytes;
    ASSERT_TRUE(files::ReadFileBytes(dir / std::u16string(name), bytes));
    SlideParser parser;
    SlideStore store;
    RecordedMessages messages;
    ParseSlideBytes(parser, store, bytes, messages);
    for (const Slide& slide : store.slides) {
      const std::u16string_view text = slide.text;
      // The search goes on one character after each "<", so a "<" that starts no key name is
      // passed over and a later name in the same text is still found.
      for (std::size_t at = text.find(u'<'); at != std::u16string_view::npos; at = text.find(u'<', at + 1)) {
        const KeyName* key = MatchKeyNameAt(text.substr(at));
        // The null test has to come first, since MatchKeyNameAt gives null where no key name
        // starts and key->action would then be read through it.
        if (key == nullptr || UnpackAction(key->action).code != kActionChangeCase) continue;
        EXPECT_NE(std::find(std::begin(stateKeys), std::end(stateKeys), slide.code), std::end(stateKeys))
            << "case change from code " << slide.code << " parameter " << slide.parameter;
      }
    }
  }
}

// The slides are added out of order to show that sections and lines follow the store's order. In
// texts, "&#65;" is written as "&#38;#65;", since it would otherwise read back as "A"; "&#x41;"
// and "&#6 &" don't form a reference and stay. U+00B6 becomes a reference because its plain byte
// stands for a line break. LF is dropped, as a reference to it would end the text on reading.
TEST(SlideFileWrite, SectionsTabsAndEscapes) {
  SlideStore store;
  AddSlide(store, 5, 7, u'x', u"line\rbreak");
  AddSlide(store, 1, 14, 0, u"euro \u20AC and \u00B6 and \u00E9");
  AddSlide(store, 1, 7, u'a', u"&#65; &#x41; &#6 &");
  AddSlide(store, 5, 7, 0x20AC, u"lf\ndropped");
  AddSlide(store, 5, 7, 0xB6, u"pilcrow key");
  AddSlide(store, 5, 7, u'\r', u"cr key");
  // Lines in a section are not sorted by plain character value: the key 8364 comes before 182. The
  // literal is split after \xB6 because the "b" of "break" would be taken as another hex digit of
  // the escape.
  const std::string expected =
      "\n[NORTH]\n\n"
      "a\t\t&#38;#65; &#x41; &#6 &\n"
      "<enter>\t\teuro &#8364; and &#182; and \xE9\n"
      "\n[SOUTH]\n\n"
      "\xB6\t\tcr key\n"
      "x\t\tline\xB6"
      "break\n"
      "&#8364;\t\tlfdropped\n"
      "&#182;\t\tpilcrow key\n";
  EXPECT_EQ(WriteSlideBytes(store), expected);
}

// Reasons for leaving a slide out: an action without a key name, a direction outside 1 to 8, and a
// blank or tab as key, which the reader would skip as space before the key. The slides around them
// are still written.
TEST(SlideFileWrite, SlidesThatCannotBeWrittenAreLeftOut) {
  SlideStore store;
  AddSlide(store, 1, kActionHelp, 0, u"no name");
  AddSlide(store, 0, 7, u'a', u"no direction");
  AddSlide(store, 9, 7, u'a', u"bad direction");
  AddSlide(store, 1, 7, u' ', u"space key");
  AddSlide(store, 1, 7, u'\t', u"tab key");
  AddSlide(store, 1, 7, u'b', u"kept");
  EXPECT_EQ(WriteSlideBytes(store), "\n[NORTH]\n\nb\t\tkept\n");
  // An empty store gives no bytes at all, not even section headers.
  EXPECT_EQ(WriteSlideBytes(SlideStore{}), "");
}

// Stores of random slides whose texts the format can carry read back unchanged.
TEST(SlideFileWrite, RandomStoresReadBackUnchanged) {
  // The fixed seed makes mt19937 give the same numbers on each run, so a failing round can be
  // repeated.
  std::mt19937 rng(7);
  // The mix of "&", "#", ";" and digits lets texts form references by chance, which tests the
  // escaping. LF is absent because the writer drops it, and such a text could not read back the
  // same.
  const char16_t alphabet[] = u"ab &#;0123456789\r\u00B6\u00E9\u20AC<>\t";
  for (int round = 0; round < 50; ++round) {
    SlideStore store;
    for (int n = 0; n < 40; ++n) {
      std::u16string text;
      const std::size_t length = rng() % 30;
      // sizeof counts bytes, so half of it is the number of char16_t units, and the 1 taken off is
      // the closing NUL. Leading blanks are then removed because the reader skips blanks between
      // key and text; trailing ones survive and stay.
      for (std::size_t i = 0; i < length; ++i) text.push_back(alphabet[rng() % (sizeof alphabet / 2 - 1)]);
      while (!text.empty() && (text[0] == u' ' || text[0] == u'\t')) text.erase(0, 1);
      const std::size_t pick = rng() % kKeyNameCount;
      // About half the slides get a named key. The others take one of the alphabet's first 15
      // characters, which end at "8", so CR, tab and "<" don't occur as character keys.
      Action key = rng() % 2 ? UnpackAction(kKeyNames[pick].action) : Action{kActionChar, alphabet[rng() % 15]};
      // A blank can't be written as a key, so that slide would be missing after the reread.
      if (key.code == kActionChar && key.parameter == u' ') key.parameter = u'q';
      // A key name with a blank in it would be split at the blank when read, as "<landscape left>"
      // is in the line rules. Such slides are skipped, so a store may hold fewer than 40.
      if (KeyNameOf(key) != nullptr && std::u16string(KeyNameOf(key)).find(u' ') != std::u16string::npos) continue;
      AddSlide(store, static_cast<std::uint32_t>(1 + rng() % 8), key.code, key.parameter, text);
    }
    SlideParser parser;
    SlideStore reread;
    RecordedMessages messages;
    ParseSlideBytes(parser, reread, WriteSlideBytes(store), messages);
    // Dump compares the chains, including the order of slides with equal keys. The positions in
    // the slides vectors may differ, since the reread store is filled in written order and the
    // first one in random order.
    EXPECT_EQ(Dump(reread), Dump(store)) << round;
    EXPECT_TRUE(messages.shown.empty());
  }
}

}  // namespace
}  // namespace zendra
