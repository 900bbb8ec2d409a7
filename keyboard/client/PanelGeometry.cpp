// Row and column tables of every panel kind at the three sizes, insets of the pressed
// rectangle, and the left-to-right order of the panels.
#include "keyboard/client/PanelGeometry.h"

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/LayoutTables.h"

namespace zendra {
namespace {

// Turns a keyboard size and a panel kind into pixels by looking them up in constant tables.
// Outside callers pass sizes 1 to 3, which SizeIndex maps to table index 0 to 2, and kinds are
// checked before they index a table. PanelLeft adds up the widths of the panels standing before
// the wanted one, and BuildPanel fills a Panel with pointers into these tables. The tables depend
// on each other: at each size the five panel widths add up to the window width, and the last row
// ends one pixel above the window height.
constexpr std::int32_t kSizeCount = 3;

// Per size: window width and height.
constexpr std::int32_t kWindowWidth[kSizeCount] = {240, 322, 480};
// Each height is the last row's end + 1, for example 80 + 1 = 81 for small, so a change to kRows
// must be matched here.
constexpr std::int32_t kWindowHeight[kSizeCount] = {81, 112, 160};

// Rows, the same for every panel.
constexpr Span kRows[kSizeCount][kPanelRows] = {
    {{0, 16}, {17, 32}, {33, 48}, {49, 64}, {65, 80}},
    {{0, 22}, {23, 44}, {45, 67}, {68, 89}, {90, 111}},
    {{0, 32}, {33, 64}, {65, 96}, {97, 128}, {129, 159}},
};

// Columns per size and kind.
constexpr Span kMainColumns[kSizeCount][6] = {
    {{0, 19}, {20, 39}, {40, 59}, {60, 79}, {80, 99}, {100, 120}},
    {{0, 25}, {26, 53}, {54, 81}, {82, 109}, {110, 137}, {138, 164}},
    {{0, 39}, {40, 79}, {80, 119}, {120, 159}, {160, 199}, {200, 240}},
};
// The end of the last column sets the panel's width. At the small size the kinds take 121 + 33 +
// 31 + 33 + 22 = 240 pixels, exactly the window width, so widening one column means narrowing
// another or changing kWindowWidth.
constexpr Span kSymbolColumns[kSizeCount][2] = {{{0, 15}, {16, 32}}, {{0, 21}, {22, 44}}, {{0, 32}, {33, 66}}};
constexpr Span kModeColumns[kSizeCount][1] = {{{0, 30}}, {{0, 34}}, {{0, 54}}};
constexpr Span kSideColumns[kSizeCount][2] = {{{0, 16}, {17, 32}}, {{0, 22}, {23, 43}}, {{0, 33}, {34, 66}}};
constexpr Span kSideBarColumns[kSizeCount][1] = {{{0, 21}}, {{0, 32}}, {{0, 49}}};

// Insets (top, bottom) of the rows; (left, right) of the columns.
constexpr Inset kRowInsets[kSizeCount][kPanelRows] = {
    {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
    {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
    {{2, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
};
// One set serves all three sizes. Only the last column has a right inset, because the next
// column's left inset already separates neighbouring keys.
constexpr Inset kMainInsets[6] = {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}};
constexpr Inset kSymbolInsets[2] = {{1, 0}, {1, 1}};
constexpr Inset kModeInsets[1] = {{1, 1}};
constexpr Inset kSideInsets[2] = {{1, 1}, {0, 1}};
constexpr Inset kSideBarInsets[kSizeCount][1] = {{{1, 1}}, {{1, 1}}, {{3, 4}}};

// Columns, character cells, per kind.
constexpr std::int32_t kKindColumns[kPanelKindCount] = {6, 2, 1, 2, 1};
// Indexed by PanelKind, like kKindColumns, so the entries must stay in the order of the enum.
constexpr std::int32_t kKindCharacters[kPanelKindCount] = {1, 1, 0, 0, 0};

// Left to right for "Side bar position" 1 and 2.
constexpr std::int32_t kOrderSideBarLeft[kPanelKindCount] = {kKindSideBar, kKindSidePanel, kKindMainGrid,
                                                             kKindSymbolPanel, kKindModeColumn};
// Each order must name every kind exactly once, since PanelLeft stops at the kind it looks for.
constexpr std::int32_t kOrderSideBarRight[kPanelKindCount] = {kKindModeColumn, kKindMainGrid, kKindSymbolPanel,
                                                              kKindSidePanel, kKindSideBar};

// 0, 1, 2 for small, medium, large; anything else is small.
std::int32_t SizeIndex(std::int32_t keyboardSize) {
  return (keyboardSize == kSizeMedium || keyboardSize == kSizeLarge) ? keyboardSize - 1 : 0;
}

bool ValidKind(std::int32_t kind) {
  return kind >= 0 && kind < kPanelKindCount;
}

// The array returned has kKindColumns[kind] entries, and callers rely on that count. The default
// case stands for the side bar, so the kind must be validated before the call.
const Span* ColumnTable(std::int32_t kind, std::int32_t size) {
  switch (kind) {
    case kKindMainGrid:
      return kMainColumns[size];
    case kKindSymbolPanel:
      return kSymbolColumns[size];
    case kKindModeColumn:
      return kModeColumns[size];
    case kKindSidePanel:
      return kSideColumns[size];
    default:
      return kSideBarColumns[size];
  }
}

const Inset* ColumnInsets(std::int32_t kind, std::int32_t size) {
  switch (kind) {
    case kKindMainGrid:
      return kMainInsets;
    case kKindSymbolPanel:
      return kSymbolInsets;
    case kKindModeColumn:
      return kModeInsets;
    case kKindSidePanel:
      return kSideInsets;
    default:
      return kSideBarInsets[size];
  }
}

}  // namespace

std::int32_t KindColumns(std::int32_t kind) {
  return ValidKind(kind) ? kKindColumns[kind] : 0;
}

std::int32_t KindCharacterCells(std::int32_t kind) {
  return ValidKind(kind) ? kKindCharacters[kind] : 0;
}

// Columns start at 0 and their ends are inclusive, hence the + 1: the medium main grid ends at 164
// and is 165 wide. An unknown kind gives 0, whereas BuildPanel falls back to the main grid.
std::int32_t PanelWidth(std::int32_t kind, std::int32_t keyboardSize) {
  if (!ValidKind(kind)) return 0;
  return ColumnTable(kind, SizeIndex(keyboardSize))[kKindColumns[kind] - 1].last + 1;
}

std::int32_t KeyboardWidth(std::int32_t keyboardSize) {
  return kWindowWidth[SizeIndex(keyboardSize)];
}

std::int32_t KeyboardHeight(std::int32_t keyboardSize) {
  return kWindowHeight[SizeIndex(keyboardSize)];
}

// Any position other than kSideBarLeft uses the right-hand order. With the side bar on the left at
// the small size, the main grid starts at 22 + 33 = 55. A kind found in neither order gets the
// full window width.
std::int32_t PanelLeft(std::int32_t kind, std::int32_t sideBarPosition, std::int32_t keyboardSize) {
  const std::int32_t* order = sideBarPosition == kSideBarLeft ? kOrderSideBarLeft : kOrderSideBarRight;
  std::int32_t left = 0;
  for (std::int32_t i = 0; i < kPanelKindCount && order[i] != kind; ++i) left += PanelWidth(order[i], keyboardSize);
  return left;
}

// The panel keeps pointers to the static tables and to the variant's maps and name without copying
// them, so the maps and name must outlive the panel.
void BuildPanel(Panel& panel, const LayoutVariant& variant, std::int32_t keyboardSize, std::int32_t left) {
  const std::int32_t kind = ValidKind(variant.kind) ? variant.kind : kKindMainGrid;
  const std::int32_t size = SizeIndex(keyboardSize);
  panel.kind = kind;
  panel.rows = kPanelRows;
  panel.columns = kKindColumns[kind];
  panel.rowTable = kRows[size];
  panel.columnTable = ColumnTable(kind, size);
  panel.rowInsets = kRowInsets[size];
  panel.columnInsets = ColumnInsets(kind, size);
  panel.left = left;
  panel.top = 0;
  // Inclusive, so the next panel starts one pixel further on: a small side panel at left 22 ends
  // at 22 + 32 = 54, and its neighbour starts at 55.
  panel.right = left + panel.columnTable[panel.columns - 1].last;
  panel.bottom = panel.top + panel.rowTable[panel.rows - 1].last;
  panel.characterCells = kKindCharacters[kind];
  panel.halfCells = variant.mapB != nullptr ? 1 : 0;
  panel.mapA = variant.mapA;
  // Without a second map both pointers name the same one, so a reader of mapB never meets null
  // where mapA is set.
  panel.mapB = variant.mapB != nullptr ? variant.mapB : variant.mapA;
  panel.layoutName = variant.name;
  panel.latched = 0;
}

}  // namespace zendra
