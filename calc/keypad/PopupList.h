// The popup list widget: metrics, geometry, hit codes, pen handling and scrolling.
// It owns no surfaces; the window draws the rectangles it computes and inverts
// pressedRect, and the timers go through TimerEffects.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/keypad/Geometry.h"
#include "calc/keypad/WindowTimers.h"

namespace abacine {

constexpr int32_t kPopupPage = 10;                  // visible rows at most, and one page of scrolling
constexpr int32_t kPopupDefaultRowAreaWidth = 160;  // stored sizes after a close
constexpr int32_t kPopupDefaultItemWidth = 100;

// kind: how items are drawn.
constexpr int32_t kPopupPlainItems = 0;
constexpr int32_t kPopupFormulaItems = 1;     // formulas; a marked row is shown inverted
constexpr int32_t kPopupFormulaItemsAlt = 4;  // formulas, marks not inverted

// Hit codes of a pen point on the open list.
constexpr int32_t kPopupHitNone = 0;      // outside the list
constexpr int32_t kPopupHitLineUp = 1;    // up-arrow box
constexpr int32_t kPopupHitLineDown = 2;  // down-arrow box
constexpr int32_t kPopupHitPageUp = 3;    // track above the scroll box
constexpr int32_t kPopupHitBox = 4;       // the scroll box
constexpr int32_t kPopupHitPageDown = 5;  // track below the scroll box
constexpr int32_t kPopupHitRow = 6;       // a row holding an item
constexpr int32_t kPopupHitInside = 7;    // anything else inside the list
constexpr int32_t kPopupHitClose = 8;     // the "close" row

// Design sizes, scaled once per open.
struct PopupMetrics {
  int32_t rowHeight;
  int32_t marginX;
  int32_t marginY;
  int32_t frameBitmapWidth;
  int32_t itemSurfaceWidth;
  int32_t scrollWidth;
  int32_t arrowHeight;
  int32_t sideWidth;  // added twice to the item width for the row area
  int32_t itemSurfaceHeight;
  int32_t closeRowHeight;
};

constexpr PopupMetrics kPopupDesignMetrics{20, 4, 4, 240, 240, 15, 20, 15, 700, 12};

PopupMetrics ScalePopupMetrics(int32_t screenHeight);

// Colours (COLORREF) of the drawing.
constexpr uint32_t kPopupBackground = 0xC8C8C8;
constexpr uint32_t kPopupTrack = 0xDCDCDC;
constexpr uint32_t kPopupLightEdge = 0xFFFFFF;
constexpr uint32_t kPopupDarkEdge = 0x000000;

// Screen rectangles of the open list; the scroll parts are empty without a scroll bar.
struct PopupGeometry {
  Rect whole;      // frame surface, copied with one extra pixel right and below
  Rect closeRow;   // raised, "close" right-aligned
  Rect rowArea;    // sunken; rows start at its top
  Rect scrollBar;  // rightmost scrollWidth pixels of the row area
  Rect upArrow;
  Rect downArrow;
  Rect track;  // between the arrow boxes
};

struct PopupListState {
  const char16_t* items;  // item i at i * itemStride; owned by the caller, kept while open
  const uint8_t* marks;   // per item, non-zero puts "*" before the text; may be null
  int32_t count;
  int32_t itemStride;
  int32_t kind;
  int32_t originX, originY;
  int32_t itemWidth;  // screen pixels
  int32_t rowAreaWidth;
  PopupMetrics metrics;
  PopupGeometry geometry;
  int32_t visibleHeight;
  int32_t topIndex;
  int32_t pixelOffset;  // topIndex * rowHeight while not dragging
  int32_t page;
  int32_t maxTop;
  int32_t boxLength, trackFree, boxOffset, lastDragY;
  int32_t downHit;
  int32_t chosenIndex;
  bool chosen;  // a row was pressed since the list opened
  bool open;
  Rect pressedRect;  // to invert after a pen down; empty when none
};

// What a release did.
enum class PopupRelease {
  Outside,  // not on the list: the caller treats it as a key
  Nothing,  // scrolled, or a press that chooses nothing
  Chosen,   // chosenIndex is the item
  Closed,   // the close row: the list is closed now
};

struct PopupOpenRequest {
  const char16_t* items;
  const uint8_t* marks;
  int32_t count;
  int32_t itemStride;
  int32_t originX, originY;  // screen pixels
  int32_t kind;
  int32_t itemWidth;  // screen pixels
};

// Builds the list and shows it (replacing an open one); stops TIMER_CARET.
void OpenPopupList(PopupListState& list, const PopupOpenRequest& request, int32_t screenHeight, TimerEffects& timers);
// Hides it and restarts TIMER_CARET.
void ClosePopupList(PopupListState& list, TimerEffects& timers);

bool HasScrollBar(const PopupListState& list);
// The hit code of a point; row is set for kPopupHitRow.
int32_t PopupHit(const PopupListState& list, int32_t x, int32_t y, int32_t* row);

// True when the point is on the open list (the pen then belongs to it).
bool PopupPenDown(PopupListState& list, int32_t x, int32_t y, TimerEffects& timers);
// Scroll box dragging; true when the list must be drawn again.
bool PopupPenMove(PopupListState& list, int32_t x, int32_t y);
PopupRelease PopupPenUp(PopupListState& list, int32_t x, int32_t y, TimerEffects& timers);
// One step of TIMER_LIST_SCROLL in the pressed direction.
void PopupScrollStep(PopupListState& list);

// Where the scroll box is drawn now (empty without a scroll bar).
Rect PopupScrollBoxRect(const PopupListState& list);
// Item text, cut at the stride; empty out of range.
std::u16string_view PopupItemText(const PopupListState& list, int32_t index);
bool PopupItemMarked(const PopupListState& list, int32_t index);
// Items the item surface holds (35 on every screen); items after it show blank.
int32_t PopupSurfaceRows(const PopupListState& list);

}  // namespace abacine
