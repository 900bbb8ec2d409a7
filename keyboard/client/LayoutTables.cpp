// The layout variants as data: letter grids built from one assignment and the accent
// replacements, number grids, symbol panels and action panels.
#include "keyboard/client/LayoutTables.h"

#include <cstddef>

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

// Holds the content of the layout variants and finds one by name. Letter grids are computed: each
// accent variant is laid over one common letter assignment, giving a table of maps on first use.
// Number grids, symbol panels and action panels are constant arrays. FindLayout is the way in: it
// settles SymbolNormal by the option, then searches the fixed table, then the letter variants.
// Maps run row by row from the top left, so a cell's index is row * columns + column, and the
// results point into static data that callers must not free.
constexpr std::int32_t kMainColumns = 6;
// Five rows of six make 30 cells; the letter string below has exactly 30 characters plus its
// terminating zero, so a changed row or column count no longer fits it.
constexpr std::int32_t kMainCells = kPanelRows * kMainColumns;
constexpr std::int32_t kPairCells = kPanelRows * 2;
constexpr std::int32_t kColumnCells = kPanelRows * 1;

// ---- Letter grids ----------------------------------------------------------------
//
// The letters sit by frequency in running text: the most frequent nearest the centre
// and the space cells, the rarest in the outer corners.
//   row 1:  j  p  w  f  b  x       rare, outer row
//   row 2:  l  s  a  o  h  c       frequent, beside the space cells
//   row 3:  _  _  e  t  _  _       the two most frequent between the space pairs
//   row 4:  u  r  i  n  d  m       frequent, beside the space cells
//   row 5:  q  v  g  y  k  z       rare, outer row
constexpr char16_t kLetterGrid[kMainCells + 1] = u"jpwfbxlsaohc  et  urindmqvgykz";

// One substitution, matched on the exact character: a table for capitals must list capitals in its
// from column.
struct Replacement {
  char16_t from;
  char16_t to;
};

// One accent variant: replaced letters and the spacing marks of the space cells
// (columns 1-2 and columns 5-6).
struct AccentVariant {
  const char16_t* name;
  // Capitalizing comes before replacing, so this flag decides whether replacements must be keyed
  // by a-z or by A-Z.
  bool capitals;
  const Replacement* replacements;
  // The number of replacements; 0 goes with the null pointer of the Normal variants, so the search
  // loop never touches it.
  std::int32_t count;
  char16_t leftMark;
  char16_t rightMark;
};

// Letters missing from a table keep their plain form, so LetterAcute still offers b, d and the
// rest.
constexpr Replacement kAcute[] = {{u'a', u'á'}, {u'c', u'ç'}, {u'e', u'é'}, {u'i', u'í'},
                                  {u'o', u'ó'}, {u'u', u'ú'}, {u'y', u'ý'}};
constexpr Replacement kCircum[] = {{u'a', u'â'}, {u'e', u'ê'}, {u'i', u'î'}, {u'o', u'ô'},
                                   {u's', u'š'}, {u'u', u'û'}, {u'z', u'ž'}};
constexpr Replacement kGrave[] = {{u'a', u'à'}, {u'd', u'ð'}, {u'e', u'è'}, {u'i', u'ì'},
                                  {u'o', u'ò'}, {u't', u'þ'}, {u'u', u'ù'}};
// m gives the micro sign here, while kCapsUmlaut has no entry for M, so CapsUmlaut shows a plain
// M.
constexpr Replacement kUmlaut[] = {{u'a', u'ä'}, {u'e', u'ë'}, {u'i', u'ï'}, {u'm', u'µ'}, {u'n', u'ñ'},
                                   {u'o', u'ö'}, {u's', u'ß'}, {u'u', u'ü'}, {u'y', u'ÿ'}};
constexpr Replacement kCapsAcute[] = {{u'A', u'Á'}, {u'C', u'Ç'}, {u'E', u'É'}, {u'I', u'Í'},
                                      {u'O', u'Ó'}, {u'U', u'Ú'}, {u'Y', u'Ý'}};
constexpr Replacement kCapsCircum[] = {{u'A', u'Â'}, {u'E', u'Ê'}, {u'I', u'Î'}, {u'O', u'Ô'},
                                       {u'S', u'Š'}, {u'U', u'Û'}, {u'Z', u'Ž'}};
constexpr Replacement kCapsGrave[] = {{u'A', u'À'}, {u'D', u'Ð'}, {u'E', u'È'}, {u'I', u'Ì'},
                                      {u'O', u'Ò'}, {u'T', u'Þ'}, {u'U', u'Ù'}};
constexpr Replacement kCapsUmlaut[] = {{u'A', u'Ä'}, {u'E', u'Ë'}, {u'I', u'Ï'}, {u'N', u'Ñ'},
                                       {u'O', u'Ö'}, {u'S', u'ß'}, {u'U', u'Ü'}, {u'Y', u'Ÿ'}};

// Takes the array by reference so that its length is deduced; a pointer would not compile. Adding
// a replacement therefore needs no count to be changed by hand.
template <std::size_t N>
constexpr std::int32_t CountOf(const Replacement (&)[N]) {
  return static_cast<std::int32_t>(N);
}

// name, capitals, replacements, marks of columns 1-2 and 5-6
const AccentVariant kLetterVariants[] = {
    {u"LetterNormal", false, nullptr, 0, u' ', u' '},
    {u"LetterAcute", false, kAcute, CountOf(kAcute), 0x0027, 0x00B0},
    {u"LetterCircum", false, kCircum, CountOf(kCircum), 0x005E, 0x005E},
    {u"LetterGrave", false, kGrave, CountOf(kGrave), 0x0060, 0x0060},
    {u"LetterUmlaut", false, kUmlaut, CountOf(kUmlaut), 0x007E, 0x0022},
    {u"CapsNormal", true, nullptr, 0, u' ', u' '},
    {u"CapsAcute", true, kCapsAcute, CountOf(kCapsAcute), 0x00B4, 0x00B8},
    {u"CapsCircum", true, kCapsCircum, CountOf(kCapsCircum), 0x02C6, 0x02C6},
    {u"CapsGrave", true, kCapsGrave, CountOf(kCapsGrave), 0x0060, 0x0060},
    {u"CapsUmlaut", true, kCapsUmlaut, CountOf(kCapsUmlaut), 0x02DC, 0x00A8},
};
// Must equal the number of rows in kLetterVariants: the constructor below indexes that table with
// it, and a row beyond it would never be built.
constexpr std::int32_t kLetterVariantCount = 10;

// A linear search where the first match wins. A letter without an entry comes back unchanged,
// which is also how the Normal variants with count 0 work.
char16_t ReplaceLetter(const AccentVariant& v, char16_t letter) {
  for (std::int32_t i = 0; i < v.count; ++i) {
    if (v.replacements[i].from == letter) return v.replacements[i].to;
  }
  return letter;
}

// Writes kMainCells entries, so map must have room for all of them. For CapsAcute, cell 14 holds
// e, which becomes E and then É.
void FillLetterMap(const AccentVariant& v, std::uint16_t* map) {
  for (std::int32_t i = 0; i < kMainCells; ++i) {
    const char16_t c = kLetterGrid[i];
    if (c == u' ') {
      // The blanks are cells 12, 13, 16 and 17. Modulo 6 gives columns 0 and 1 for the left mark,
      // 4 and 5 for the right one; LetterAcute so gets 0x0027 on the left and 0x00B0 on the right.
      map[i] = (i % kMainColumns) < 2 ? v.leftMark : v.rightMark;
    } else {
      // Plain arithmetic is enough because the grid holds only a-z and blanks: e is 0x65, minus
      // 0x61 plus 0x41 gives 0x45, E.
      const char16_t letter = v.capitals ? static_cast<char16_t>(c - u'a' + u'A') : c;
      map[i] = ReplaceLetter(v, letter);
    }
  }
}

// The ten letter variants, built once from the grid and the replacement tables.
struct LetterVariants {
  // The storage that the entries of variants point into. A copy of this object would still point
  // at the maps of the one it was copied from, so it is handed out by reference.
  std::uint16_t maps[kLetterVariantCount][kMainCells];
  LayoutVariant variants[kLetterVariantCount];
  LetterVariants() {
    for (std::int32_t v = 0; v < kLetterVariantCount; ++v) {
      FillLetterMap(kLetterVariants[v], maps[v]);
      // The map B pointer is null because letter grids have no half cells.
      variants[v] = LayoutVariant{kLetterVariants[v].name, kKindMainGrid, maps[v], nullptr};
    }
  }
};

// A function-local static is built on the first call and lives until the program ends, so pointers
// to its variants and maps stay valid after a lookup.
const LetterVariants& Letters() {
  static const LetterVariants letters;
  return letters;
}

// ---- Number grids ----------------------------------------------------------------

constexpr std::uint16_t kNumberCalcul[kMainCells] = {
    u'<',   u'>',   u'=', 0x00D7, 0x00F7, u'+',  //
    0x00A4, 0x00B0, u'@', u'7',   u'8',   u'9',  //
    u' ',   u' ',   u'&', u'4',   u'5',   u'6',  //
    0x00A5, 0x00A2, u'%', u'1',   u'2',   u'3',  //
    0x20AC, 0x00A3, u'$', u'*',   u'0',   u'#',
};

// Same as kNumberCalcul except that the digits of rows 2 and 4 are swapped: 1 2 3 stand above 4 5
// 6, as on a telephone.
constexpr std::uint16_t kNumberPhone[kMainCells] = {
    u'<',   u'>',   u'=', 0x00D7, 0x00F7, u'+',  //
    0x00A4, 0x00B0, u'@', u'1',   u'2',   u'3',  //
    u' ',   u' ',   u'&', u'4',   u'5',   u'6',  //
    0x00A5, 0x00A2, u'%', u'7',   u'8',   u'9',  //
    0x20AC, 0x00A3, u'$', u'*',   u'0',   u'#',
};

// Shown for both number layouts. Superscripts 1 to 3 stand in row 2, which matches the digits of
// kNumberPhone; in kNumberCalcul those cells hold 7, 8 and 9. The two space cells become no-break
// spaces.
constexpr std::uint16_t kNumberShifted[kMainCells] = {
    0x2020, 0x009D, 0x00AA, 0x00AC, 0x00BA, 0x00B1,  //
    0x2021, 0x0081, 0x007C, 0x00B9, 0x00B2, 0x00B3,  //
    0x00A0, 0x00A0, 0x00A6, 0x00BC, 0x00BD, 0x00BE,  //
    0x00E3, 0x00F5, 0x2030, 0x201A, 0x00AF, 0x00B7,  //
    0x00C3, 0x00D5, 0x0192, 0x201E, 0x00AD, 0x2026,
};

// ---- Symbol panels (left cell, right cell per row) ------------------------------

constexpr std::uint16_t kPunctuationMap[kPairCells] = {u'-', u'!', u',', u'?', u'.', u':', u'\'', u'(', u'/', u')'};
// Also serves as map B of the half-cell SymbolNormal, so the order counts there: cell 0 pairs -
// with 1, and cell 9 pairs ) with 0.
constexpr std::uint16_t kDigitMap[kPairCells] = {u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'0'};
// Currency signs fill the left column, other marks the right one.
constexpr std::uint16_t kSymbolAcute[kPairCells] = {0x00A2, 0x00A9, 0x00A3, 0x00AE, u'$',
                                                    0x2122, 0x00A5, 0x00B6, 0x20AC, 0x00A7};
// Each row is a matching pair, the opening mark on the left and the closing one on the right.
constexpr std::uint16_t kSymbolCircum[kPairCells] = {0x2039, 0x203A, u'<', u'>', 0x00AB,
                                                     0x00BB, u'{',   u'}', u'[', u']'};
// The first four rows hold the small letter on the left and its capital on the right, so both are
// there whatever the shift state. The last row holds the en dash and the em dash.
constexpr std::uint16_t kSymbolGrave[kPairCells] = {0x00E5, 0x00C5, 0x00E6, 0x00C6, 0x00F8,
                                                    0x00D8, 0x0153, 0x0152, 0x2013, 0x2014};
constexpr std::uint16_t kSymbolUmlaut[kPairCells] = {u'=', u'#', u'*', u'@', 0x2022, u'&', u'+', u'%', u'|', 0x00A6};
// Follows kPunctuationMap cell by cell: - becomes _, ! becomes ¡, ? becomes ¿ and / becomes a
// backslash. Moving a cell in one map calls for the same move in the other.
constexpr std::uint16_t kSymbolShifted[kPairCells] = {u'_', 0x00A1, 0x2018, 0x00BF, 0x2019,
                                                      u';', u'"',   0x201C, u'\\',  0x201D};

// ---- Action panels ---------------------------------------------------------------

constexpr std::uint16_t kLeftAbc[kColumnCells] = {kActionEsc, kActionTab, kActionCaps, kActionControl, kActionLetters};
// Differs from kLeftAbc only in the last cell. That cell names the mode it leads to, so this map
// is shown outside number mode.
constexpr std::uint16_t kLeft123[kColumnCells] = {kActionEsc, kActionTab, kActionCaps, kActionControl, kActionNumbers};
constexpr std::uint16_t kRightAbc[kColumnCells] = {kActionBack, kActionEnter, kActionCaps, kActionControl,
                                                   kActionLetters};
constexpr std::uint16_t kRight123[kColumnCells] = {kActionBack, kActionEnter, kActionCaps, kActionControl,
                                                   kActionNumbers};

// The first three rows repeat one action in both cells, so either cell gives the same result; the
// last two rows hold four separate actions.
constexpr std::uint16_t kLeftAccents[kPairCells] = {kActionEsc,    kActionEsc,   kActionTab,   kActionTab,
                                                    kActionShift,  kActionShift, kActionGrave, kActionAcute,
                                                    kActionCircum, kActionUmlaut};
constexpr std::uint16_t kLeftArrows[kPairCells] = {kActionEsc,       kActionEsc,   kActionTab,      kActionTab,
                                                   kActionShift,     kActionShift, kActionWideLeft, kActionLeft,
                                                   kActionWideRight, kActionRight};
// Mirrors kLeftAccents in the last two rows: Grave, Acute becomes Acute, Grave, and Circum, Umlaut
// becomes Umlaut, Circum.
constexpr std::uint16_t kRightAccents[kPairCells] = {kActionBack,   kActionBack,  kActionEnter, kActionEnter,
                                                     kActionShift,  kActionShift, kActionAcute, kActionGrave,
                                                     kActionUmlaut, kActionCircum};
// Mirrored like the accents: the wide arrows are in the right column here and in the left column
// of kLeftArrows.
constexpr std::uint16_t kRightArrows[kPairCells] = {kActionBack,  kActionBack,     kActionEnter, kActionEnter,
                                                    kActionShift, kActionShift,    kActionLeft,  kActionWideLeft,
                                                    kActionRight, kActionWideRight};

constexpr std::uint16_t kSidebarAccents[kColumnCells] = {kActionHide, kActionAdd, kActionExpand, kActionAccents,
                                                         kActionInfo};
// Used by both LeftSidebarArrows and RightSidebarArrows. Those differ only in name, and the name
// also selects the picture file.
constexpr std::uint16_t kSidebarArrows[kColumnCells] = {kActionHide, kActionAdd, kActionExpand, kActionArrows,
                                                        kActionInfo};

// name, kind, map A, map B (null: same as map A). Letter variants come from Letters().
const LayoutVariant kFixedVariants[] = {
    {u"NumberCalcul", kKindMainGrid, kNumberCalcul, nullptr},
    {u"NumberPhone", kKindMainGrid, kNumberPhone, nullptr},
    {u"NumberShifted", kKindMainGrid, kNumberShifted, nullptr},
    {u"SymbolNormal", kKindSymbolPanel, kPunctuationMap, kDigitMap},
    {u"SymbolDigits", kKindSymbolPanel, kDigitMap, nullptr},
    {u"SymbolPunctuation", kKindSymbolPanel, kPunctuationMap, nullptr},
    {u"SymbolAcute", kKindSymbolPanel, kSymbolAcute, nullptr},
    {u"SymbolCircum", kKindSymbolPanel, kSymbolCircum, nullptr},
    {u"SymbolGrave", kKindSymbolPanel, kSymbolGrave, nullptr},
    {u"SymbolUmlaut", kKindSymbolPanel, kSymbolUmlaut, nullptr},
    {u"SymbolShifted", kKindSymbolPanel, kSymbolShifted, nullptr},
    {u"LeftAbc", kKindModeColumn, kLeftAbc, nullptr},
    {u"Left123", kKindModeColumn, kLeft123, nullptr},
    {u"RightAbc", kKindModeColumn, kRightAbc, nullptr},
    {u"Right123", kKindModeColumn, kRight123, nullptr},
    {u"LeftAccents", kKindSidePanel, kLeftAccents, nullptr},
    {u"LeftArrows", kKindSidePanel, kLeftArrows, nullptr},
    {u"RightAccents", kKindSidePanel, kRightAccents, nullptr},
    {u"RightArrows", kKindSidePanel, kRightArrows, nullptr},
    {u"SidebarAccents", kKindSideBar, kSidebarAccents, nullptr},
    {u"LeftSidebarArrows", kKindSideBar, kSidebarArrows, nullptr},
    {u"RightSidebarArrows", kKindSideBar, kSidebarArrows, nullptr},
};

// Neither pointer may be null. The loop stops at the first difference or at the end of a, and the
// last comparison holds only if both strings end there, so a mere prefix such as Letter does not
// match LetterAcute.
bool SameName(const char16_t* a, const char16_t* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

const LayoutVariant* FindLetterVariant(const char16_t* name) {
  for (const LayoutVariant& v : Letters().variants) {
    if (SameName(v.name, name)) return &v;
  }
  return nullptr;
}

}  // namespace

const LayoutVariant* FindLayout(const char16_t* name) {
  if (name == nullptr) return nullptr;
  for (const LayoutVariant& v : kFixedVariants) {
    if (SameName(v.name, name)) return &v;
  }
  return FindLetterVariant(name);
}

}  // namespace zendra
