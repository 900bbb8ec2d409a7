// The editor's operations on the slide store and the slide lists built from it: the
// direction names, the key order, replacing, removing and swapping slides, the rows of
// a list and where a new row goes, and whether a row may move past its neighbour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/common/SlideStore.h"

namespace zendra {

// One direction: its code, the short name of list rows and the long name of lists.
struct DirectionName {
  std::uint32_t code;
  const char16_t* shortName;
  const char16_t* longName;
};
inline constexpr std::size_t kDirectionCount = 8;
extern const DirectionName kDirectionNames[kDirectionCount];

// The short or long name of a direction 1..8, or an empty text.
std::u16string_view DirectionShortName(std::uint32_t direction);
std::u16string_view DirectionLongName(std::uint32_t direction);

enum SlideListMode : int {
  kByDirection = 1,  // the character slides of one direction
  kByLetter = 2,     // the slides of one letter, every direction
  kBySpecial = 3,    // the slides of one special key, every direction
};

// A list's filter, as the store's query takes it (0, 0, 255 mean "any").
struct ListFilter {
  std::uint32_t direction = kAnyDirection;
  std::uint16_t code = kAnyCode;
  std::uint16_t parameter = kAnyParameter;
};

ListFilter DirectionFilter(std::uint32_t direction);                // (direction, 7, 255)
ListFilter KeyFilter(std::uint16_t code, std::uint16_t parameter);  // (0, code, parameter)

// Negative, zero or positive as the eight key bytes of a compare (direction, code,
// parameter, little-endian, as unsigned bytes in memory order).
int CompareSlideKeys(const Slide& a, const Slide& b);

// Replaces a slide's text; false for a bad or free index.
bool ReplaceSlideText(SlideStore& store, std::int32_t index, std::u16string_view text);

// Unchains a slide and frees its slot for the next addition; false for a bad index.
bool RemoveSlide(SlideStore& store, std::int32_t index);

// Exchanges direction, key and text of two slides of equal key; their links stay. False
// (nothing done) for a bad index or for keys that differ, which would break the order.
bool SwapSlideContents(SlideStore& store, std::int32_t i, std::int32_t j);

// The name of a key from the key-name table, or an empty text.
std::u16string KeyNameText(std::uint16_t code, std::uint16_t parameter);

// The key column of a row: in a kByDirection list the key's name or the character itself,
// in the other lists the direction's short name.
std::u16string KeyColumnText(SlideListMode mode, const Slide& slide);

// One row of a slide list.
struct ListRow {
  std::int32_t index;  // in the store
  std::u16string keyText;
};

// The rows of a list: the matching slides in store order. Empty when the filter's
// direction and code are both 0.
std::vector<ListRow> BuildListRows(SlideStore& store, SlideListMode mode, const ListFilter& filter);

// Where a new row for slide `index` goes: before the first row whose slide compares
// greater, else at the end.
std::size_t InsertRowPosition(const SlideStore& store, const std::vector<ListRow>& rows, std::int32_t index);

enum class MoveResult {
  Moved,        // the two slides (and the rows' texts) were exchanged
  NoSelection,  // "No slide is selected"
  AtEdge,       // "Already at top" / "Already at bottom"
  OtherKey,     // "%s before %s" / "%s after %s"
};

// Moves the row `selected` (-1: none) one up (`up`) or down: exchanges the slides when
// the neighbour has the same direction and key, and the rows' key texts with them.
// *message gets the refusal's text and *caption its caption.
MoveResult MoveRow(SlideStore& store, std::vector<ListRow>& rows, std::ptrdiff_t selected, bool up,
                   std::u16string* message, std::u16string* caption);

}  // namespace zendra
