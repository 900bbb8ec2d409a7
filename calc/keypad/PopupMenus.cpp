// The popup id table and the fixed-stride item buffer.
#include "calc/keypad/PopupMenus.h"

#include <algorithm>

#include "calc/keypad/Geometry.h"

namespace abacine {
namespace {

// Holds the table that gives each popup its place, widths and drawing kind, and builds the item
// texts the list widget reads. Items lie in one flat buffer in slots of equal length; clearing the
// buffer sets that length, so it must come before adding. A request then joins a table entry with
// the buffer, or with texts kept elsewhere, and points to them without copying.
constexpr std::u16string_view kToolsItems[] = {
    u"set data format", u"next skin",       u"previous skin", u"Assign buttons",
    u"Add Unit Item",   u"Edit Unit Value", u"Exit",
};
constexpr std::u16string_view kAboutItems[] = {u"About"};

// Not the item stride: OpenPopup passes the history's own line length for that.
constexpr int32_t kHistoryTextWidth = 255;

// id, design x, y, text width, list width, kind, fixed items.
constexpr PopupMenuDef kPopupMenus[] = {
    {kPopupTools, 5, 16, 20, 100, kPopupPlainItems, kToolsItems, 7},
    {kPopupAbout, 120, 16, 20, 70, kPopupPlainItems, kAboutItems, 1},
    {kPopupMemory, 50, 16, 10, 70, kPopupPlainItems, nullptr, 0},
    {kPopupHistory, 0, 104, kHistoryTextWidth, 200, kPopupFormulaItems, nullptr, 0},
    {kPopupGroups, 50, 104, 20, 100, kPopupPlainItems, nullptr, 0},
    {kPopupFunctions, 110, 20, 15, 60, kPopupPlainItems, nullptr, 0},
    {kPopupUnitFrom, 50, 16, 30, 70, kPopupPlainItems, nullptr, 0},
    {kPopupUnitTo, 50, 16, 30, 70, kPopupPlainItems, nullptr, 0},
    {kPopupCategories, 35, 16, 50, 70, kPopupPlainItems, nullptr, 0},
};

}  // namespace

const PopupMenuDef* FindPopupMenu(int32_t id) {
  for (const PopupMenuDef& menu : kPopupMenus)
    if (menu.id == id) return &menu;
  return nullptr;
}

void ClearPopupItems(PopupItemBuffer& buffer, int32_t stride) {
  buffer.count = 0;
  buffer.stride = std::clamp(stride, 1, kPopupBufferChars);
  buffer.text[0] = u'\0';
}

bool AddPopupItem(PopupItemBuffer& buffer, std::u16string_view text, bool marked) {
  const int32_t stride = buffer.stride;
  // Refuses the item when either the item count or the character space is used up, leaving the
  // buffer unchanged.
  if (stride <= 0 || buffer.count >= kPopupBufferItems || (buffer.count + 1) * stride > kPopupBufferChars) return false;
  char16_t* item = buffer.text + static_cast<std::size_t>(buffer.count) * stride;
  // One place is kept for the NUL, so a stride of 20 holds 19 characters and longer text is cut.
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(stride - 1));
  std::copy_n(text.data(), length, item);
  // Clears the rest of the slot, which may still hold text of an earlier popup.
  std::fill(item + length, item + stride, u'\0');
  buffer.marks[buffer.count] = marked ? 1 : 0;
  ++buffer.count;
  return true;
}

void FillFixedPopupItems(PopupItemBuffer& buffer, const PopupMenuDef& menu) {
  ClearPopupItems(buffer, menu.textWidth);
  // The position in the table becomes the item index, so the tools texts must stay in step with
  // the codes ToolsItemAction switches on.
  for (int32_t i = 0; i < menu.fixedCount; ++i) AddPopupItem(buffer, menu.fixedItems[i]);
}

PopupOpenRequest PopupRequest(const PopupMenuDef& menu, const char16_t* items, const uint8_t* marks, int32_t count,
                              int32_t stride, int32_t screenHeight) {
  // The origin is scaled here but the list width is not, because OpenPopupList scales it with the
  // text.
  return PopupOpenRequest{
      items,     marks,         count, stride, ScaleX(menu.designX, screenHeight), ScaleY(menu.designY, screenHeight),
      menu.kind, menu.listWidth};
}

PopupOpenRequest PopupRequest(const PopupMenuDef& menu, const PopupItemBuffer& buffer, int32_t screenHeight) {
  return PopupRequest(menu, buffer.text, buffer.marks, buffer.count, buffer.stride, screenHeight);
}

}  // namespace abacine
