// What the symbol panel types with each "Symbols" option and the slide files that come
// with the installation: a tap gives the mark a cell shows, a slide the other set's.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "keyboard/client/PenTracker.h"
#include "keyboard/client/tests/KeyOutputFixture.h"
#include "keyboard/client/tests/LayoutTestSupport.h"
#include "keyboard/common/SlideFile.h"
#include "keyboard/common/tests/RecordedMessages.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

using testing_support::NameOfKind;
using testing_support::SmallSettings;

constexpr char16_t kPunctuation[] = u"-!,?.:'(/)";  // the symbol panel's cells, row by row
constexpr char16_t kDigits[] = u"1234567890";
constexpr std::int32_t kDiagonal = 30;  // per axis: beyond the default slide distance
constexpr std::int32_t kCells = 10;

std::int32_t TextWidth(void*, const std::u16string& text) {
  return static_cast<std::int32_t>(text.size()) * 6;
}

// What the focused program holds after the commands sent to the server: characters are
// typed, Backspace takes the last one back.
std::u16string Typed(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    const std::string s = Narrow({line}).front();
    unsigned code = 0, parameter = 0;
    if (std::sscanf(s.c_str(), "server %u %u", &code, &parameter) != 2) continue;
    if (code == kActionChar) text += static_cast<char16_t>(parameter);
    if (code == kActionBack && !text.empty()) text.pop_back();
  }
  return text;
}

// A small keyboard with the option, the shipped slide file and the pen.
struct Keyboard {
  KeyboardState state;
  KeyOutputState outputState;
  ClientEffectLog log;
  KeyOutput out{state, outputState, log};
  LayoutSettings layoutSettings = SmallSettings();
  PenSettings penSettings;
  LayoutsState layouts;
  ChoiceListState list;
  SlideStore store;
  ChoiceMetrics metrics{nullptr, TextWidth, 14, 1, 1, 240, 0, 239};
  PenState pen;
  PenContext context{pen, layouts, layoutSettings, penSettings, list, store, metrics, out};

  Keyboard(std::int32_t symbols, std::int32_t produceKey, const char16_t* slideFile) {
    layoutSettings.symbols = symbols;
    penSettings.produceKey = produceKey;
    SelectLayouts(layouts, state, layoutSettings, 1);
    std::string bytes;
    EXPECT_TRUE(files::ReadFileBytes(std::filesystem::path(ZENDRA_SLIDEFILES_DIR) / slideFile, bytes));
    SlideParser parser;
    RecordedMessages messages;
    ParseSlideBytes(parser, store, bytes, messages);
    EXPECT_TRUE(messages.shown.empty());
  }

  const Panel& Symbols() const { return *PanelOfKind(layouts, kKindSymbolPanel); }

  // The keyboard window point of a cell at (dx, dy) from its top left pixel; -1 is the
  // cell's middle.
  PenPoint At(std::int32_t cell, std::int32_t dx = -1, std::int32_t dy = -1) const {
    const Panel& p = Symbols();
    const Span column = p.columnTable[cell % p.columns];
    const Span row = p.rowTable[cell / p.columns];
    return PenPoint{p.left + column.first + (dx < 0 ? (column.last - column.first) / 2 : dx),
                    p.top + row.first + (dy < 0 ? (row.last - row.first) / 2 : dy)};
  }

  // The text a pen stroke from one point to another types.
  std::u16string Stroke(PenPoint from, PenPoint to) {
    log.lines.clear();
    PenDown(context, from.x, from.y);
    PenMove(context, to.x, to.y);
    PenUp(context, to.x, to.y);
    return Typed(log.lines);
  }
  std::u16string Tap(PenPoint at) { return Stroke(at, at); }
};

const char16_t* const kShippedFiles[] = {kCustomSlidesFile, kCapsOnlySlidesFile, kMinimumSlidesFile};

TEST(SymbolCells, FullCellsTypeTheirMarkByTapAndTheOtherSetBySliding) {
  struct Row {
    std::int32_t symbols;
    const char* picture;   // the panel's layout, whose picture is drawn
    const char16_t* taps;  // what each cell shows and a tap types
    std::int32_t dx, dy;   // the slide that types the other set
    const char16_t* slides;
  };
  const Row rows[] = {
      {kSymbolsDigits, "SymbolDigits", kDigits, -kDiagonal, -kDiagonal, kPunctuation},          // north-west
      {kSymbolsPunctuation, "SymbolPunctuation", kPunctuation, kDiagonal, kDiagonal, kDigits},  // south-east
  };
  for (const char16_t* file : kShippedFiles) {
    for (const Row& r : rows) {
      for (std::int32_t produceKey : {kProduceAtDown, kProduceAtUp}) {
        Keyboard k(r.symbols, produceKey, file);
        const std::string where = testing_support::Narrow(file) + " Symbols " + std::to_string(r.symbols) +
                                  " produce " + std::to_string(produceKey);
        EXPECT_EQ(NameOfKind(k.layouts, kKindSymbolPanel), r.picture) << where;
        EXPECT_EQ(k.Symbols().halfCells, 0) << where;
        for (std::int32_t cell = 0; cell < kCells; ++cell) {
          const PenPoint middle = k.At(cell);
          // The upper left and lower right corners type the same: no half cells.
          EXPECT_EQ(k.Tap(k.At(cell, 1, 1)), std::u16string(1, r.taps[cell])) << where << " cell " << cell;
          EXPECT_EQ(k.Tap(middle), std::u16string(1, r.taps[cell])) << where << " cell " << cell;
          EXPECT_EQ(k.Stroke(middle, PenPoint{middle.x + r.dx, middle.y + r.dy}), std::u16string(1, r.slides[cell]))
              << where << " cell " << cell;
        }
      }
    }
  }
}

TEST(SymbolCells, HalfCellsTypeTheMarkOfEachHalf) {
  Keyboard k(kSymbolsHalfCells, kProduceAtDown, kCustomSlidesFile);
  EXPECT_EQ(NameOfKind(k.layouts, kKindSymbolPanel), "SymbolNormal");
  for (std::int32_t cell = 0; cell < kCells; ++cell) {
    const Panel& p = k.Symbols();
    const Span column = p.columnTable[cell % p.columns];
    const Span row = p.rowTable[cell / p.columns];
    EXPECT_EQ(k.Tap(k.At(cell, 1, 1)), std::u16string(1, kPunctuation[cell])) << cell;
    EXPECT_EQ(k.Tap(k.At(cell, column.last - column.first, row.last - row.first)), std::u16string(1, kDigits[cell]))
        << cell;
  }
}

}  // namespace
}  // namespace zendra
