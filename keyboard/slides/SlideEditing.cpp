// The editor's store operations and slide list rows.
#include "keyboard/slides/SlideEditing.h"

#include <algorithm>
#include <utility>

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/KeyNames.h"

namespace zendra {

// code, short name, long name
const DirectionName kDirectionNames[kDirectionCount] = {
    {kDirectionNorth, u"N", u"North"}, {kDirectionNortheast, u"NE", u"North east"},
    {kDirectionEast, u"E", u"East"},   {kDirectionSoutheast, u"SE", u"South east"},
    {kDirectionSouth, u"S", u"South"}, {kDirectionSouthwest, u"SW", u"South west"},
    {kDirectionWest, u"W", u"West"},   {kDirectionNorthwest, u"NW", u"North west"},
};

namespace {

inline const char16_t kNoSlideSelected[] = u"No slide is selected";

// The table is read by position, so its rows must stay in the order of the direction numbers,
// starting at 1: direction 3 reads entry 2, East. The test for 0 matters because the unsigned
// subtraction would wrap around.
const DirectionName* FindDirection(std::uint32_t direction) {
  if (direction < 1 || direction > kDirectionCount) return nullptr;
  return &kDirectionNames[direction - 1];
}

bool SameKey(const Slide& a, const Slide& b) {
  return a.direction == b.direction && a.code == b.code && a.parameter == b.parameter;
}

}  // namespace

std::u16string_view DirectionShortName(std::uint32_t direction) {
  const DirectionName* d = FindDirection(direction);
  return d == nullptr ? std::u16string_view() : d->shortName;
}

std::u16string_view DirectionLongName(std::uint32_t direction) {
  const DirectionName* d = FindDirection(direction);
  return d == nullptr ? std::u16string_view() : d->longName;
}

// Lists by direction take in character keys only, whatever their letter.
ListFilter DirectionFilter(std::uint32_t direction) {
  return ListFilter{direction, kActionChar, kAnyParameter};
}

ListFilter KeyFilter(std::uint16_t code, std::uint16_t parameter) {
  return ListFilter{kAnyDirection, code, parameter};
}

// Compares the packed keys rather than subtracting them, because a 64-bit difference would not fit
// the int result. Slides with equal direction, code and parameter give 0.
int CompareSlideKeys(const Slide& a, const Slide& b) {
  const std::uint64_t x = SlideKey(a.direction, a.code, a.parameter);
  const std::uint64_t y = SlideKey(b.direction, b.code, b.parameter);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Only the text changes, never the key, so the slide keeps its place in key order. An index
// without a slide returns false.
bool ReplaceSlideText(SlideStore& store, std::int32_t index, std::u16string_view text) {
  if (GetSlide(store, index) == nullptr) return false;
  store.slides[index].text.assign(text.data(), text.size());
  return true;
}

bool RemoveSlide(SlideStore& store, std::int32_t index) {
  return DeleteSlide(store, index);
}

// Both slides must have the same key; exchanging the texts then has the effect of exchanging the
// slides, while indices and key order stay as they are.
bool SwapSlideContents(SlideStore& store, std::int32_t i, std::int32_t j) {
  if (GetSlide(store, i) == nullptr || GetSlide(store, j) == nullptr) return false;
  Slide& a = store.slides[i];
  Slide& b = store.slides[j];
  if (!SameKey(a, b)) return false;
  std::swap(a.text, b.text);
  return true;
}

std::u16string KeyNameText(std::uint16_t code, std::uint16_t parameter) {
  const char16_t* name = KeyNameOf(Action{code, parameter});
  return name == nullptr ? std::u16string() : std::u16string(name);
}

// A list by direction names the key; other lists show the direction's short name instead.
std::u16string KeyColumnText(SlideListMode mode, const Slide& slide) {
  if (mode != kByDirection) return std::u16string(DirectionShortName(slide.direction));
  std::u16string name = KeyNameText(slide.code, slide.parameter);
  // A character key without a name shows the character itself: parameter 97 gives "a".
  if (name.empty() && slide.code == kActionChar) name.assign(1, static_cast<char16_t>(slide.parameter));
  return name;
}

std::vector<ListRow> BuildListRows(SlideStore& store, SlideListMode mode, const ListFilter& filter) {
  std::vector<ListRow> rows;
  // A filter open in both direction and code gives an empty list, not the whole store.
  if (filter.direction == kAnyDirection && filter.code == kAnyCode) return rows;
  // The query's position is kept in the store, so no other query may be started on it before this
  // loop ends.
  BeginSlideQuery(store, filter.direction, filter.code, filter.parameter);
  for (std::int32_t i = NextSlide(store); i != kNoSlide; i = NextSlide(store)) {
    rows.push_back(ListRow{i, KeyColumnText(mode, store.slides[i])});
  }
  return rows;
}

// The rows must already be in key order. A new slide goes after those with an equal key: for keys
// 1, 2, 2, 3 a new 2 gets position 3. An index without a slide gives the end of the list.
std::size_t InsertRowPosition(const SlideStore& store, const std::vector<ListRow>& rows, std::int32_t index) {
  const Slide* added = GetSlide(store, index);
  if (added == nullptr) return rows.size();
  // Rows are in key order, so the first greater row is found by halving.
  auto greater = std::upper_bound(rows.begin(), rows.end(), *added, [&store](const Slide& s, const ListRow& row) {
    const Slide* other = GetSlide(store, row.index);
    return other != nullptr && CompareSlideKeys(s, *other) < 0;
  });
  return static_cast<std::size_t>(greater - rows.begin());
}

// Moves a slide by exchanging texts with the neighbouring row, which works only between slides of
// the same key. The caption is set in every case, and the message is emptied on success.
MoveResult MoveRow(SlideStore& store, std::vector<ListRow>& rows, std::ptrdiff_t selected, bool up,
                   std::u16string* message, std::u16string* caption) {
  *caption = up ? u"Cannot move up" : u"Cannot move down";
  if (selected < 0 || static_cast<std::size_t>(selected) >= rows.size()) {
    *message = kNoSlideSelected;
    return MoveResult::NoSelection;
  }
  // Signed arithmetic lets a move up from row 0 give -1, which the next test catches.
  const std::ptrdiff_t neighbour = up ? selected - 1 : selected + 1;
  if (neighbour < 0 || static_cast<std::size_t>(neighbour) >= rows.size()) {
    *message = up ? u"Already at top" : u"Already at bottom";
    return MoveResult::AtEdge;
  }
  ListRow& a = rows[static_cast<std::size_t>(selected)];
  ListRow& b = rows[static_cast<std::size_t>(neighbour)];
  if (!SwapSlideContents(store, a.index, b.index)) {
    *message = a.keyText + (up ? u" before " : u" after ") + b.keyText;
    return MoveResult::OtherKey;
  }
  // The rows keep their store indices, since the contents have moved between those slides; the
  // caller has to move the selection itself if it is to follow the text.
  std::swap(a.keyText, b.keyText);
  message->clear();
  return MoveResult::Moved;
}

}  // namespace zendra
