// Panel geometry and order, the letter grids and their variants, and SelectLayouts.
#include "keyboard/client/Layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "keyboard/client/HitTest.h"
#include "keyboard/client/LayoutTables.h"
#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::Build;
using testing_support::CellValue;
using testing_support::NameOfKind;
using testing_support::SmallSettings;

// Keyboards are built through SelectLayouts, and the resulting panels are checked for position,
// cell content, variant name and the list of updates returned. Build forces every panel to be made
// from an empty LayoutsState. The rebuild tests then call SelectLayouts again on that same
// LayoutsState, mostly without force, so the outcome depends on what the earlier call left behind.
// In those tests the state or option must change after Build, or there is no difference to detect.
TEST(PanelGeometry, PanelsTileTheWindowInBothOrdersAndEverySize) {
  for (std::int32_t size : {1, 2, 3}) {
    for (std::int32_t position : {1, 2}) {
      LayoutSettings s;
      s.keyboardSize = size;
      s.sideBarPosition = position;
      const LayoutsState layouts = Build(s);
      ASSERT_EQ(layouts.panelCount, kPanelKindCount);
      // Panels are stored in an order that need not run from left to right, so pointers to them
      // are sorted by left edge before looking for gaps.
      std::vector<const Panel*> panels;
      for (std::int32_t i = 0; i < layouts.panelCount; ++i) panels.push_back(&layouts.panels[i]);
      std::sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) { return a->left < b->left; });
      std::int32_t next = 0;
      for (const Panel* p : panels) {
        EXPECT_EQ(p->left, next) << "size " << size << " position " << position;
        EXPECT_EQ(p->top, 0);
        EXPECT_EQ(p->bottom, KeyboardHeight(size) - 1);
        // The right edge is inclusive, so the neighbour starts one pixel further. At the small
        // size with the bar at the right, the mode column ends at 30 and the grid must start at
        // 31; a gap or an overlap fails at the next panel.
        next = p->right + 1;
      }
      EXPECT_EQ(next, KeyboardWidth(size));
    }
  }
  EXPECT_EQ(KeyboardWidth(1), 240);
  EXPECT_EQ(KeyboardWidth(2), 322);
  EXPECT_EQ(KeyboardWidth(3), 480);
  EXPECT_EQ(KeyboardHeight(1), 81);
  EXPECT_EQ(KeyboardHeight(2), 112);
  EXPECT_EQ(KeyboardHeight(3), 160);
}

// The columns keep their width when the side bar changes sides: the mode column is 31 pixels wide
// at 0..30 and at 209..239, the side bar 22 at 218..239 and at 0..21.
TEST(PanelGeometry, PanelRangesAtSmallSize) {
  struct Row {
    std::int32_t position;
    std::int32_t kind;
    std::int32_t left;
    std::int32_t right;
  };
  const Row rows[] = {
      {2, kKindModeColumn, 0, 30},    {2, kKindMainGrid, 31, 151}, {2, kKindSymbolPanel, 152, 184},
      {2, kKindSidePanel, 185, 217},  {2, kKindSideBar, 218, 239}, {1, kKindSideBar, 0, 21},
      {1, kKindModeColumn, 209, 239},
  };
  for (const Row& r : rows) {
    const LayoutsState layouts = Build(SmallSettings(r.position));
    const Panel* p = PanelOfKind(layouts, r.kind);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->left, r.left) << r.position << "/" << r.kind;
    EXPECT_EQ(p->right, r.right) << r.position << "/" << r.kind;
    // The hit test agrees at both ends.
    for (std::int32_t x : {r.left, r.right}) {
      // Row 40 is about the middle of the 81 pixel height. The hit gives an index into panels, so
      // it is turned into a kind before comparing.
      const CellHit hit = HitTest(layouts, x, 40);
      ASSERT_EQ(hit.found, 1);
      EXPECT_EQ(layouts.panels[hit.panel].kind, r.kind) << "x=" << x;
    }
  }
}

// ---- Letter grids ----------------------------------------------------------------

const Panel& MainGrid(const LayoutsState& layouts) {
  // Dereferenced without a check, so the layouts must already have a main grid, as those from
  // Build do.
  return *PanelOfKind(layouts, kKindMainGrid);
}

bool IsSpaceCell(std::int32_t row, std::int32_t column) {
  // In the third row, columns 0 and 1 form the left space pair and 4 and 5 the right one; columns
  // 2 and 3 hold letters.
  return row == 2 && (column < 2 || column > 3);
}

TEST(LetterGrids, TwentySixLettersAndFourSpaceCells) {
  const LayoutsState layouts = Build(SmallSettings());
  const Panel& p = MainGrid(layouts);
  // The grid has 30 cells, 4 of them spaces. Finding 26 different letters in the other 26 cells
  // proves that each letter occurs exactly once.
  std::set<std::uint16_t> letters;
  for (std::int32_t r = 0; r < 5; ++r) {
    for (std::int32_t c = 0; c < 6; ++c) {
      const std::uint16_t v = CellValue(p, r, c);
      if (IsSpaceCell(r, c)) {
        EXPECT_EQ(v, u' ') << r << "," << c;
      } else {
        EXPECT_TRUE(v >= u'a' && v <= u'z') << r << "," << c;
        letters.insert(v);
      }
    }
  }
  EXPECT_EQ(letters.size(), 26u);
  // The most frequent letters sit between the space pairs.
  EXPECT_EQ(CellValue(p, 2, 2), u'e');
  EXPECT_EQ(CellValue(p, 2, 3), u't');
}

// The expected difference between one variant and the plain letter grid. The marks are what the
// left and right space pairs show in that variant.
struct VariantRow {
  const char* name;
  std::int32_t capsLock;
  std::int32_t accent;
  const char16_t* replacements;  // pairs: plain letter, replacement
  char16_t leftMark;
  char16_t rightMark;
};

// The capital rows are not just the small ones in upper case: the umlaut row turns m into µ but
// leaves M alone, and the acute marks differ too. Both sets therefore have to be written out.
const VariantRow kVariantRows[] = {
    {"LetterNormal", 0, 0, u"", u' ', u' '},
    {"LetterAcute", 0, 1, u"aácçeéiíoóuúyý", 0x27, 0xB0},
    {"LetterCircum", 0, 2, u"aâeêiîoôsšuûzž", 0x5E, 0x5E},
    {"LetterGrave", 0, 3, u"aàdðeèiìoòtþuù", 0x60, 0x60},
    {"LetterUmlaut", 0, 4, u"aäeëiïmµnñoösßuüyÿ", 0x7E, 0x22},
    {"CapsNormal", 1, 0, u"", u' ', u' '},
    {"CapsAcute", 1, 1, u"AÁCÇEÉIÍOÓUÚYÝ", 0xB4, 0xB8},
    {"CapsCircum", 1, 2, u"AÂEÊIÎOÔSŠUÛZŽ", 0x2C6, 0x2C6},
    {"CapsGrave", 1, 3, u"AÀDÐEÈIÌOÒTÞUÙ", 0x60, 0x60},
    {"CapsUmlaut", 1, 4, u"AÄEËIÏNÑOÖSßUÜYŸ", 0x2DC, 0xA8},
};

// The letter is capitalised before the lookup, so the caps rows must list capitals. For CapsGrave,
// e becomes E and then È; b becomes B, finds no pair and stays B.
char16_t Expected(const VariantRow& v, char16_t plain) {
  const char16_t letter = v.capsLock != 0 ? static_cast<char16_t>(plain - u'a' + u'A') : plain;
  // The list is read two characters at a time up to its terminator, and an empty list ends at
  // once. A letter without its partner would make the loop step over the terminator.
  for (const char16_t* p = v.replacements; p[0] != 0; p += 2) {
    if (p[0] == letter) return p[1];
  }
  return letter;
}

TEST(LetterGrids, EveryVariantReplacesItsLettersInPlace) {
  // The plain grid gives the letter positions, so this test holds no second copy of the
  // arrangement and checks only that each variant keeps it.
  const LayoutsState plain = Build(SmallSettings());
  for (const VariantRow& v : kVariantRows) {
    KeyboardState state;
    state.capsLock = v.capsLock;
    state.accent = v.accent;
    const LayoutsState layouts = Build(SmallSettings(), state);
    EXPECT_EQ(NameOfKind(layouts, kKindMainGrid), v.name);
    const Panel& p = MainGrid(layouts);
    for (std::int32_t r = 0; r < 5; ++r) {
      for (std::int32_t c = 0; c < 6; ++c) {
        const char16_t base = CellValue(MainGrid(plain), r, c);
        // Space cells are settled first, since the plain grid has a space there and Expected works
        // only for the letters a to z.
        const char16_t want = IsSpaceCell(r, c) ? (c < 2 ? v.leftMark : v.rightMark) : Expected(v, base);
        EXPECT_EQ(CellValue(p, r, c), want) << v.name << " " << r << "," << c;
      }
    }
  }
}

TEST(NumberGrids, PhoneOrderSwapsTheDigitRows) {
  struct Row {
    std::int32_t numbers;
    std::int32_t shift;
    const char* name;
    char16_t topDigits[3];
    char16_t bottomDigits[3];
  };
  const Row rows[] = {
      {2, 0, "NumberCalcul", {u'7', u'8', u'9'}, {u'1', u'2', u'3'}},
      {1, 0, "NumberPhone", {u'1', u'2', u'3'}, {u'7', u'8', u'9'}},
  };
  for (const Row& r : rows) {
    LayoutSettings s = SmallSettings();
    s.numbersLayout = r.numbers;
    KeyboardState state;
    // Mode 1 puts the number grid in the main panel; the numbers option then decides between the
    // two digit orders.
    state.mode = 1;
    const LayoutsState layouts = Build(s, state);
    EXPECT_EQ(NameOfKind(layouts, kKindMainGrid), r.name);
    const Panel& p = MainGrid(layouts);
    for (std::int32_t i = 0; i < 3; ++i) {
      // The digits are in columns 3 to 5. Only rows 1 and 3 trade places; the row 4 5 6 between
      // them is the same in both layouts.
      EXPECT_EQ(CellValue(p, 1, 3 + i), r.topDigits[i]);
      EXPECT_EQ(CellValue(p, 3, 3 + i), r.bottomDigits[i]);
    }
    EXPECT_EQ(CellValue(p, 0, 3), 0x00D7);  // ×
    EXPECT_EQ(CellValue(p, 4, 0), 0x20AC);  // €
    EXPECT_EQ(CellValue(p, 2, 0), u' ');
  }
}

// ---- SelectLayouts: names ------------------------------------------------------------

TEST(SelectLayouts, VariantNamesFollowStateAndOptions) {
  struct Row {
    KeyboardState state;
    std::int32_t position, arrows, numbers;
    const char* main;
    const char* symbol;
    const char* mode;
    const char* side;
    const char* bar;
  };
  // The arguments run mode, accent, caps, shift, which is not the order used for the option
  // columns beside them.
  auto S = [](std::int32_t mode, std::int32_t accent, std::int32_t caps, std::int32_t shift) {
    KeyboardState s;
    s.mode = mode;
    s.accent = accent;
    s.capsLock = caps;
    s.shift = shift;
    return s;
  };
  // Shift cancels caps for letters, so both together give LetterNormal, while the symbol panel
  // still shows SymbolShifted. An accent outranks shift on the symbol panel, as S(0, 3, 0, 1)
  // shows. With numbers, shift gives NumberShifted whichever digit order is set. Position 2 puts
  // the Left mode column opposite the Right side panel, and position 1 mirrors them.
  const Row rows[] = {
      {S(0, 0, 0, 0), 2, 1, 2, "LetterNormal", "SymbolNormal", "Left123", "RightAccents", "RightSidebarArrows"},
      {S(0, 0, 1, 1), 2, 1, 2, "LetterNormal", "SymbolShifted", "Left123", "RightAccents", "RightSidebarArrows"},
      {S(0, 0, 1, 0), 1, 1, 2, "CapsNormal", "SymbolNormal", "Right123", "LeftAccents", "LeftSidebarArrows"},
      {S(0, 3, 0, 1), 1, 0, 2, "CapsGrave", "SymbolGrave", "Right123", "LeftArrows", "SidebarAccents"},
      {S(1, 0, 0, 0), 2, 0, 2, "NumberCalcul", "SymbolPunctuation", "LeftAbc", "RightArrows", "SidebarAccents"},
      {S(1, 0, 0, 0), 1, 1, 1, "NumberPhone", "SymbolPunctuation", "RightAbc", "LeftAccents", "LeftSidebarArrows"},
      {S(1, 2, 1, 1), 2, 1, 1, "NumberShifted", "SymbolCircum", "LeftAbc", "RightAccents", "RightSidebarArrows"},
      {S(1, 0, 0, 1), 2, 1, 2, "NumberShifted", "SymbolShifted", "LeftAbc", "RightAccents", "RightSidebarArrows"},
      {S(0, 4, 0, 0), 2, 1, 2, "LetterUmlaut", "SymbolUmlaut", "Left123", "RightAccents", "RightSidebarArrows"},
      {S(0, 1, 0, 0), 2, 1, 2, "LetterAcute", "SymbolAcute", "Left123", "RightAccents", "RightSidebarArrows"},
  };
  for (const Row& r : rows) {
    LayoutSettings s = SmallSettings(r.position);
    // Arrows and accents trade places: 1 puts the arrows in the side bar and the accents in the
    // side panel, 0 the other way round.
    s.arrows = r.arrows;
    s.numbersLayout = r.numbers;
    const LayoutsState layouts = Build(s, r.state);
    EXPECT_EQ(NameOfKind(layouts, kKindMainGrid), r.main) << r.main;
    EXPECT_EQ(NameOfKind(layouts, kKindSymbolPanel), r.symbol) << r.main;
    EXPECT_EQ(NameOfKind(layouts, kKindModeColumn), r.mode) << r.main;
    EXPECT_EQ(NameOfKind(layouts, kKindSidePanel), r.side) << r.main;
    EXPECT_EQ(NameOfKind(layouts, kKindSideBar), r.bar) << r.main;
  }
}

// The panel's name is also its picture's: full cells show a picture of full cells.
TEST(SelectLayouts, SymbolsOptionChoosesTheNormalSymbolMapsAndTheirPicture) {
  struct Row {
    std::int32_t symbols;
    std::int32_t halfCells;
    char16_t a;
    char16_t b;
    const char* name;
  };
  const Row rows[] = {
      {0, 1, u'-', u'1', "SymbolNormal"}, {1, 0, u'1', u'1', "SymbolDigits"}, {2, 0, u'-', u'-', "SymbolPunctuation"}};
  for (const Row& r : rows) {
    LayoutSettings s = SmallSettings();
    s.symbols = r.symbols;
    const LayoutsState layouts = Build(s);
    const Panel& p = *PanelOfKind(layouts, kKindSymbolPanel);
    EXPECT_EQ(p.halfCells, r.halfCells);
    EXPECT_EQ(p.mapA[0], r.a);
    EXPECT_EQ(p.mapB[0], r.b);
    EXPECT_EQ(NameOfKind(layouts, kKindSymbolPanel), r.name);
  }
}

// ---- SelectLayouts: what is rebuilt when -------------------------------------------

struct Rebuilt {
  std::set<std::int32_t> kinds;
  // The part of kinds whose update has drawNow at 0: the panel's content was replaced but no
  // drawing was asked for.
  std::set<std::int32_t> notDrawn;
};

Rebuilt Kinds(const LayoutsState& layouts, const LayoutUpdates& updates) {
  Rebuilt out;
  for (std::int32_t i = 0; i < updates.count; ++i) {
    // An update names its panel by index. Turning that into a kind keeps the expected sets free of
    // the order in which panels were created.
    const std::int32_t kind = layouts.panels[updates.items[i].panel].kind;
    out.kinds.insert(kind);
    if (updates.items[i].drawNow == 0) out.notDrawn.insert(kind);
  }
  return out;
}

TEST(SelectLayouts, RebuildsOnlyThePanelsAChangeConcerns) {
  struct Row {
    const char* what;
    KeyboardState before;
    KeyboardState after;
    std::int32_t arrowsAfter;
    std::set<std::int32_t> kinds;
  };
  KeyboardState letters, numbers, caps, shift, acute, numbersAcute;
  numbers.mode = 1;
  caps.capsLock = 1;
  shift.shift = 1;
  acute.accent = 1;
  numbersAcute.mode = 1;
  numbersAcute.accent = 1;
  // An accent does not reach the main grid while numbers are shown, because no number layout
  // depends on it. A mode change also swaps the symbol panel, from SymbolNormal to
  // SymbolPunctuation. The arrows option touches two panels, since the arrows leave one and the
  // accents take their place.
  const Row rows[] = {
      {"nothing", letters, letters, 1, {}},
      {"caps", letters, caps, 1, {kKindMainGrid, kKindSymbolPanel}},
      {"shift", letters, shift, 1, {kKindMainGrid, kKindSymbolPanel}},
      {"accent with letters", letters, acute, 1, {kKindMainGrid, kKindSymbolPanel}},
      {"accent with numbers", numbers, numbersAcute, 1, {kKindSymbolPanel}},
      {"mode", letters, numbers, 1, {kKindMainGrid, kKindSymbolPanel, kKindModeColumn}},
      {"arrows", letters, letters, 0, {kKindSidePanel, kKindSideBar}},
  };
  for (const Row& r : rows) {
    LayoutSettings s = SmallSettings();
    LayoutsState layouts = Build(s, r.before);
    // Set only after Build, so that the call below sees the option change against what Build used.
    s.arrows = r.arrowsAfter;
    // The last argument is 0 here, so only panels whose variant differs come back; with 1 all of
    // them would.
    const LayoutUpdates updates = SelectLayouts(layouts, r.after, s, 0);
    EXPECT_EQ(Kinds(layouts, updates).kinds, r.kinds) << r.what;
    EXPECT_EQ(layouts.panelCount, kPanelKindCount) << r.what;  // panels are reused
    // Remembered: the same state again rebuilds nothing.
    EXPECT_EQ(SelectLayouts(layouts, r.after, s, 0).count, 0) << r.what;
  }
}

TEST(SelectLayouts, ShiftingTwoKeepsTheLetterPictureWhileShifted) {
  struct Row {
    std::int32_t shifting;
    std::int32_t mode;
    std::int32_t shift;
    bool mainDrawn;
  };
  const Row rows[] = {
      {1, 0, 1, true},   // redrawn at once
      {2, 0, 1, false},  // recorded for hit-testing only
      {2, 1, 1, true},   // numbers are always drawn
  };
  for (const Row& r : rows) {
    LayoutSettings s = SmallSettings();
    s.shifting = r.shifting;
    KeyboardState state;
    state.mode = r.mode;
    LayoutsState layouts = Build(s, state);
    state.shift = r.shift;
    const Rebuilt rebuilt = Kinds(layouts, SelectLayouts(layouts, state, s, 0));
    // The grid has to be in the update list in every row, drawn or not. Without this check, a grid
    // that was not rebuilt at all would pass the next line as drawn.
    ASSERT_EQ(rebuilt.kinds.count(kKindMainGrid), 1u);
    EXPECT_EQ(rebuilt.notDrawn.count(kKindMainGrid) == 0, r.mainDrawn) << r.shifting << "/" << r.mode;
    // Keeping the picture concerns the letters alone; the symbol panel is drawn in all three rows.
    EXPECT_EQ(rebuilt.notDrawn.count(kKindSymbolPanel), 0u);
  }
  // The shifted variant is active for hit-testing even when not drawn.
  LayoutSettings s = SmallSettings();
  s.shifting = 2;
  // Built unshifted, so that turning shift on below is a real change.
  LayoutsState layouts = Build(s);
  KeyboardState state;
  state.shift = 1;
  SelectLayouts(layouts, state, s, 0);
  EXPECT_EQ(NameOfKind(layouts, kKindMainGrid), "CapsNormal");
}

TEST(SelectLayouts, RebuildingClearsLatchedAndForceRebuildsAtANewSize) {
  LayoutSettings s = SmallSettings();
  LayoutsState layouts = Build(s);
  // This reference is used again after both SelectLayouts calls, which works because they refill
  // the panel in place and do not move it.
  Panel& main = layouts.panels[layouts.panelOfKind[kKindMainGrid]];
  // Bits 0 and 2, so two cells are marked as latched.
  main.latched = 0x5;
  KeyboardState state;
  state.capsLock = 1;
  SelectLayouts(layouts, state, s, 0);
  // Caps switches the grid from LetterNormal to CapsNormal. Latched bits belong to the cells of
  // the replaced layout, so they start again at zero; state keys have to be latched anew by a
  // separate step.
  EXPECT_EQ(main.latched, 0u);

  s.keyboardSize = kSizeLarge;
  // The keyboard state is the same as in the call before and only the size differs. Force makes
  // all the panels come back, and the panel count stays the same because existing ones are reused.
  const LayoutUpdates all = SelectLayouts(layouts, state, s, 1);
  EXPECT_EQ(all.count, kPanelKindCount);
  EXPECT_EQ(layouts.panelCount, kPanelKindCount);
  // The large keyboard is 480 x 160, so with inclusive edges its last column is 479 and its last
  // row 159.
  EXPECT_EQ(PanelOfKind(layouts, kKindSideBar)->right, 479);
  EXPECT_EQ(main.bottom, 159);
}

}  // namespace
}  // namespace zendra
