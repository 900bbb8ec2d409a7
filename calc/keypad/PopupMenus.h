// The calculator's popup lists by id: who opens them, their fixed items, where they
// open and how wide they are, and the item buffer they are built in.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/keypad/PopupList.h"

namespace abacine {

// popupId values; 0 is none.
constexpr int32_t kPopupNone = 0;
constexpr int32_t kPopupTools = 1;        // tab 1
constexpr int32_t kPopupAbout = 2;        // tab 4
constexpr int32_t kPopupMemory = 3;       // holding memory button 21 or 22
constexpr int32_t kPopupHistory = 4;      // button 42
constexpr int32_t kPopupGroups = 5;       // button 44
constexpr int32_t kPopupFunctions = 6;    // holding a dynamic function button
constexpr int32_t kPopupUnitFrom = 7;     // units display box 3
constexpr int32_t kPopupUnitTo = 8;       // units display box 4
constexpr int32_t kPopupCategories = 10;  // tab 2
constexpr int32_t kPopupLastId = 10;

// Items of popup 1.
constexpr int32_t kToolsDataFormat = 0;
constexpr int32_t kToolsNextSkin = 1;
constexpr int32_t kToolsPreviousSkin = 2;
constexpr int32_t kToolsAssignButtons = 3;
constexpr int32_t kToolsAddUnitItem = 4;
constexpr int32_t kToolsEditUnitValue = 5;
constexpr int32_t kToolsExit = 6;

struct PopupMenuDef {
  int32_t id;
  int32_t designX, designY;               // scaled with ScaleX / ScaleY
  int32_t textWidth;                      // characters per item (the item stride)
  int32_t listWidth;                      // screen pixels, not scaled
  int32_t kind;                           // kPopupPlainItems or kPopupFormulaItems
  const std::u16string_view* fixedItems;  // null when the items come from the state
  int32_t fixedCount;
};

// The entry of id 1..10; null for 0, 9 and anything else.
const PopupMenuDef* FindPopupMenu(int32_t id);

constexpr int32_t kPopupBufferItems = 64;
constexpr int32_t kPopupBufferChars = 4096;

// Items laid out at a fixed stride, as the list widget reads them.
struct PopupItemBuffer {
  char16_t text[kPopupBufferChars];
  uint8_t marks[kPopupBufferItems];
  int32_t count;
  int32_t stride;
};

// Empties the buffer for items of `stride` characters (terminator included).
void ClearPopupItems(PopupItemBuffer& buffer, int32_t stride);
// Appends an item cut to stride - 1 characters; false (nothing added) when full.
bool AddPopupItem(PopupItemBuffer& buffer, std::u16string_view text, bool marked = false);
// Clears the buffer to the menu's stride and adds its fixed items.
void FillFixedPopupItems(PopupItemBuffer& buffer, const PopupMenuDef& menu);

// The open request for a menu over items held elsewhere (at the given stride).
PopupOpenRequest PopupRequest(const PopupMenuDef& menu, const char16_t* items, const uint8_t* marks, int32_t count,
                              int32_t stride, int32_t screenHeight);
PopupOpenRequest PopupRequest(const PopupMenuDef& menu, const PopupItemBuffer& buffer, int32_t screenHeight);

}  // namespace abacine
