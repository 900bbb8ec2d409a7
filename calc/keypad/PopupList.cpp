// The popup list widget's geometry, hit codes, pen handling and scrolling.
#include "calc/keypad/PopupList.h"

#include <algorithm>

#include "calc/keypad/TextFit.h"

namespace abacine {
namespace {

// Lays out a popup list in screen pixels and turns pen events into scrolling, a chosen item or a
// close, all on one PopupListState. OpenPopupList must come first, as it rebuilds the state and
// derives metrics, sizes and rectangles in that order. PopupPenDown stores what was hit in
// downHit, and the move, timer step and release act on that stored code, not on a new hit test.
// The position is kept in topIndex, from which SettleTop derives the offsets; only during a drag
// does boxOffset lead, until the release turns it back into a topIndex.
constexpr Rect kEmptyRect{0, 0, 0, 0};

// a / b, 0 when b is 0 (metrics of an unknown screen scale to 0).
int32_t SafeDivide(int64_t a, int64_t b) {
  return b == 0 ? 0 : static_cast<int32_t>(a / b);
}

PopupGeometry ComputeGeometry(const PopupListState& list) {
  const PopupMetrics& m = list.metrics;
  const int32_t x = list.originX;
  const int32_t y = list.originY;
  PopupGeometry g{};
  // With the unscaled design sizes and ten rows of 20, the height is 12 for the close row, 8 for
  // the two margins and 200 for the rows, 220 in all. OpenPopupList repeats this sum to place the
  // list, so both must change together.
  g.whole = {x, y, x + list.rowAreaWidth + 2 * m.marginX, y + m.closeRowHeight + 2 * m.marginY + list.visibleHeight};
  g.closeRow = {x + m.marginX - 1, y + m.marginY - 1, x + m.marginX + list.rowAreaWidth + 1,
                y + m.marginY + m.closeRowHeight - 1};
  g.rowArea = {x + m.marginX - 1, y + m.marginY + m.closeRowHeight - 1, x + m.marginX + list.rowAreaWidth + 1,
               y + m.marginY + m.closeRowHeight + list.visibleHeight + 1};
  if (list.count <= kPopupPage) return g;
  const Rect& rows = g.rowArea;
  g.scrollBar = {rows.right - m.scrollWidth, rows.top, rows.right, rows.bottom};
  g.upArrow = {g.scrollBar.left, rows.top, rows.right, rows.top + m.arrowHeight};
  g.downArrow = {g.scrollBar.left, rows.bottom - m.arrowHeight, rows.right, rows.bottom};
  g.track = {g.scrollBar.left, g.upArrow.bottom, rows.right, g.downArrow.top};
  return g;
}

void ComputeScrollBox(PopupListState& list) {
  const PopupMetrics& m = list.metrics;
  if (list.count <= kPopupPage) return;
  const int32_t trackLength = list.visibleHeight - 2 * m.arrowHeight;
  // The box takes the share of the track that the visible rows take of all rows: 25 items of 20
  // pixels with 200 visible and arrows of 20 leave a track of 160, a box of 200 * 160 / 500 = 64
  // and 96 pixels of free travel.
  list.boxLength = SafeDivide(int64_t{list.visibleHeight} * trackLength, int64_t{m.rowHeight} * list.count);
  list.trackFree = trackLength - list.boxLength;
}

// topIndex into 0..maxTop, and the offsets that follow from it.
void SettleTop(PopupListState& list) {
  // maxTop is negative for lists shorter than a page, and std::clamp needs an upper bound not
  // below the lower one.
  list.topIndex = std::clamp(list.topIndex, 0, std::max(list.maxTop, 0));
  list.pixelOffset = list.topIndex * list.metrics.rowHeight;
  // Maps 0..maxTop onto 0..trackFree: with maxTop 15 and 96 free pixels, topIndex 5 puts the box
  // at 32.
  list.boxOffset = SafeDivide(int64_t{list.topIndex} * list.trackFree, list.maxTop);
}

// The step of a scroll hit code; 0 for the others.
int32_t ScrollDelta(const PopupListState& list, int32_t hit) {
  switch (hit) {
    case kPopupHitLineUp:
      return -1;
    case kPopupHitLineDown:
      return 1;
    case kPopupHitPageUp:
      return -list.page;
    case kPopupHitPageDown:
      return list.page;
    default:
      return 0;
  }
}

void StopScrollTimers(TimerEffects& timers) {
  timers.StopTimer(TIMER_LIST_SCROLL_DELAY);
  timers.StopTimer(TIMER_LIST_SCROLL);
}

// Rectangle of visible row r (the scroll bar column left out).
Rect RowRect(const PopupListState& list, int32_t r) {
  const Rect& rows = list.geometry.rowArea;
  int32_t right = HasScrollBar(list) ? list.geometry.scrollBar.left : rows.right;
  int32_t top = rows.top + r * list.metrics.rowHeight;
  return {rows.left, top, right, top + list.metrics.rowHeight};
}

// The "close" row, never lower than its text at the smallest legible size.
int32_t CloseRowHeight(int32_t screenHeight) {
  return std::max(ScaleY(kPopupDesignMetrics.closeRowHeight, screenHeight),
                  ScaleText(kButtonTextFont.height, screenHeight));
}

}  // namespace

PopupMetrics ScalePopupMetrics(int32_t screenHeight) {
  const PopupMetrics& d = kPopupDesignMetrics;
  // The values are positional and must follow the declaration order of PopupMetrics; since all are
  // int32_t, a swapped pair would still compile.
  return PopupMetrics{ScaleY(d.rowHeight, screenHeight),         ScaleX(d.marginX, screenHeight),
                      ScaleY(d.marginY, screenHeight),           ScaleX(d.frameBitmapWidth, screenHeight),
                      ScaleX(d.itemSurfaceWidth, screenHeight),  ScaleX(d.scrollWidth, screenHeight),
                      ScaleY(d.arrowHeight, screenHeight),       ScaleX(d.sideWidth, screenHeight),
                      ScaleY(d.itemSurfaceHeight, screenHeight), CloseRowHeight(screenHeight)};
}

void OpenPopupList(PopupListState& list, const PopupOpenRequest& request, int32_t screenHeight, TimerEffects& timers) {
  // Starting from an empty state drops the scroll position, downHit and chosen of the previous
  // list, so an old choice can't be reported for the new items.
  list = PopupListState{};
  list.metrics = ScalePopupMetrics(screenHeight);
  list.items = request.items;
  list.marks = request.marks;
  list.count = std::max(request.count, 0);
  list.itemStride = request.itemStride;
  list.originX = request.originX;
  // Items as wide as their text, which the large screens draw larger.
  list.itemWidth = ScaleText(request.itemWidth, screenHeight);
  list.kind = request.kind;
  list.rowAreaWidth = list.itemWidth + 2 * list.metrics.sideWidth;
  list.maxTop = list.count - kPopupPage;
  list.page = kPopupPage;
  list.visibleHeight = list.metrics.rowHeight * std::min(list.count, kPopupPage);
  // A list taller than the room below its origin moves up, so that all of it is on the screen.
  const int32_t height = list.metrics.closeRowHeight + 2 * list.metrics.marginY + list.visibleHeight;
  // On a screen 320 high, a list of height 220 asked for at 150 opens at 100. The outer max keeps
  // the top, with its close row, visible when the list is taller than the screen.
  list.originY = std::max(0, std::min(request.originY, screenHeight - height));
  // Needs the origin, metrics, rowAreaWidth, count and visibleHeight set above.
  list.geometry = ComputeGeometry(list);
  ComputeScrollBox(list);
  list.open = true;
  timers.StopTimer(TIMER_CARET);
}

void ClosePopupList(PopupListState& list, TimerEffects& timers) {
  // Items, count and chosenIndex stay as they were, so a caller can still read the choice after
  // closing.
  list.open = false;
  list.rowAreaWidth = kPopupDefaultRowAreaWidth;
  list.itemWidth = kPopupDefaultItemWidth;
  list.pressedRect = kEmptyRect;
  timers.StartTimer(TIMER_CARET, TimerPeriod(TIMER_CARET));
}

bool HasScrollBar(const PopupListState& list) {
  return list.count > kPopupPage;
}

Rect PopupScrollBoxRect(const PopupListState& list) {
  if (!HasScrollBar(list)) return kEmptyRect;
  const Rect& t = list.geometry.track;
  return {t.left, t.top + list.boxOffset, t.right, t.top + list.boxOffset + list.boxLength};
}

int32_t PopupHit(const PopupListState& list, int32_t x, int32_t y, int32_t* row) {
  const PopupGeometry& g = list.geometry;
  if (!list.open || !PointInRect(x, y, g.whole)) return kPopupHitNone;
  // The track is only the space between the arrows; a point on it is sorted by y alone against the
  // box's current place.
  if (HasScrollBar(list) && PointInRect(x, y, g.track)) {
    Rect box = PopupScrollBoxRect(list);
    if (y < box.top) return kPopupHitPageUp;
    return y <= box.bottom ? kPopupHitBox : kPopupHitPageDown;
  }
  // The close row's bottom and the row area's top are the same y, so the close row is tested
  // before the rows.
  if (PointInRect(x, y, g.closeRow)) return kPopupHitClose;
  if (HasScrollBar(list) && PointInRect(x, y, g.downArrow)) return kPopupHitLineDown;
  if (HasScrollBar(list) && PointInRect(x, y, g.upArrow)) return kPopupHitLineUp;
  // Rows start at the row area's top; the margin above it is no row.
  if (y >= g.rowArea.top && list.metrics.rowHeight > 0) {
    // Only y counts here, so the scroll bar parts must be tested earlier. A point 45 pixels below
    // the top with rows of 20 is row 2, which is item 7 when topIndex is 5.
    int32_t r = (y - g.rowArea.top) / list.metrics.rowHeight;
    if (r < kPopupPage && list.topIndex + r < list.count) {
      if (row != nullptr) *row = r;
      return kPopupHitRow;
    }
  }
  return kPopupHitInside;
}

bool PopupPenDown(PopupListState& list, int32_t x, int32_t y, TimerEffects& timers) {
  list.pressedRect = kEmptyRect;
  int32_t row = 0;
  int32_t hit = PopupHit(list, x, y, &row);
  if (hit == kPopupHitNone) return false;
  list.downHit = hit;
  switch (hit) {
    case kPopupHitClose:
      list.pressedRect = list.geometry.closeRow;
      break;
    case kPopupHitLineUp:
      list.pressedRect = list.geometry.upArrow;
      break;
    case kPopupHitLineDown:
      list.pressedRect = list.geometry.downArrow;
      break;
    case kPopupHitRow:
      list.chosen = true;
      // Stored as an item index, not a visible row, so it stays right whatever the scroll
      // position.
      list.chosenIndex = list.topIndex + row;
      list.pressedRect = RowRect(list, row);
      break;
    default:
      break;
  }
  // Row, box and close presses have a step of 0 and start no repeat.
  if (HasScrollBar(list) && ScrollDelta(list, hit) != 0)
    timers.StartTimer(TIMER_LIST_SCROLL_DELAY, TimerPeriod(TIMER_LIST_SCROLL_DELAY));
  if (hit == kPopupHitBox) list.lastDragY = y;
  return true;
}

bool PopupPenMove(PopupListState& list, int32_t /*x*/, int32_t y) {
  if (!list.open || !HasScrollBar(list) || list.downHit != kPopupHitBox) return false;
  int32_t offset = list.boxOffset + y - list.lastDragY;
  // boxOffset stays within 0..trackFree, which the division on release relies on.
  if (offset >= 0 && offset <= list.trackFree) list.boxOffset = offset;
  list.lastDragY = y;
  // Scales box travel to content pixels: 200 * 32 / 64 = 100, five rows of 20. topIndex keeps its
  // old value until the pen is lifted.
  list.pixelOffset = SafeDivide(int64_t{list.visibleHeight} * list.boxOffset, list.boxLength);
  return true;
}

void PopupScrollStep(PopupListState& list) {
  if (!list.open || !HasScrollBar(list)) return;
  // May overshoot either end; SettleTop brings it back into range.
  list.topIndex += ScrollDelta(list, list.downHit);
  SettleTop(list);
}

PopupRelease PopupPenUp(PopupListState& list, int32_t x, int32_t y, TimerEffects& timers) {
  // The scroll timers end with the pen, wherever it is lifted.
  StopScrollTimers(timers);
  if (!list.open || !PointInRect(x, y, list.geometry.whole)) return PopupRelease::Outside;
  const int32_t hit = list.downHit;
  // The item is the one pressed, even if the pen is lifted over another row of the list.
  if (hit == kPopupHitRow || hit == kPopupHitInside) return list.chosen ? PopupRelease::Chosen : PopupRelease::Nothing;
  if (hit == kPopupHitClose) {
    ClosePopupList(list, timers);
    return PopupRelease::Closed;
  }
  if (!HasScrollBar(list)) return PopupRelease::Nothing;
  // With 96 free pixels, maxTop 15 and rows of 20, a box at 32 gives 5 + 1 = 6, one at 96 gives
  // 16, which SettleTop cuts to 15, and anything below 20 returns to the top. Arrow and page hits
  // take their step here, so a short tap scrolls without the timer.
  if (hit == kPopupHitBox)
    list.topIndex = list.boxOffset >= list.metrics.rowHeight
                        ? SafeDivide(int64_t{list.boxOffset} * list.maxTop, list.trackFree) + 1
                        : 0;
  else
    list.topIndex += ScrollDelta(list, hit);
  // Also replaces the drag's free pixelOffset with a whole number of rows.
  SettleTop(list);
  return PopupRelease::Nothing;
}

std::u16string_view PopupItemText(const PopupListState& list, int32_t index) {
  if (list.items == nullptr || index < 0 || index >= list.count || list.itemStride <= 0) return {};
  // The returned view points into the caller's items and is valid only as long as they are. Text
  // that fills its stride needs no terminator.
  const char16_t* item = list.items + static_cast<std::size_t>(index) * list.itemStride;
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(list.itemStride) && item[length] != u'\0') ++length;
  return {item, length};
}

bool PopupItemMarked(const PopupListState& list, int32_t index) {
  return list.marks != nullptr && index >= 0 && index < list.count && list.marks[index] != 0;
}

int32_t PopupSurfaceRows(const PopupListState& list) {
  return SafeDivide(list.metrics.itemSurfaceHeight, list.metrics.rowHeight);
}

}  // namespace abacine
