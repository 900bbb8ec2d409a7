// Opening the face's popup lists with their items, and the action of a chosen item.
#include "calc/keypad/PopupActions.h"

#include "calc/engine/History.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"

namespace abacine {
namespace {

// Connects the popup list widget to the calculator. A popup id picks a table entry, the items are
// written into the shared popupItems buffer, and the request made from both opens the list. The
// open id is kept in c.pen.popupId, which the toggle compares and which decides what a chosen
// index means, so it must still be set when PopupItemAction runs. The history popup goes around
// the buffer and shows the history list's own entries.
void FillPopupItems(KeypadContext& c, const PopupMenuDef& menu) {
  PopupItemBuffer& items = c.popupItems;
  switch (menu.id) {
    case kPopupMemory:
      ClearPopupItems(items, menu.textWidth);
      for (int32_t k = 0; k < kMemoryCount; ++k) AddPopupItem(items, MemoryListName(k));
      break;
    case kPopupGroups:
      ClearPopupItems(items, menu.textWidth);
      for (int32_t g = 0; g < kGroupCount; ++g) AddPopupItem(items, GroupName(c.dynamic, g));
      break;
    case kPopupFunctions:
      ClearPopupItems(items, menu.textWidth);
      for (int32_t function : kAssignableFunctions) AddPopupItem(items, FunctionName(function));
      break;
    case kPopupUnitFrom:
    case kPopupUnitTo:
    case kPopupCategories:
      ClearPopupItems(items, menu.textWidth);
      c.units.FillList(menu.id, items);
      break;
    default:
      // Lists whose texts stand in the menu table come here. History does not, since OpenPopup
      // handles it before calling this.
      FillFixedPopupItems(items, menu);
  }
}

void ToolsItemAction(KeypadContext& c, int32_t item) {
  switch (item) {
    case kToolsDataFormat:
      c.effects.RedrawAll();
      c.effects.PostCommand(IDM_SETTINGS);
      break;
    case kToolsNextSkin:
    case kToolsPreviousSkin:
      c.effects.StepSkin(item == kToolsNextSkin);
      c.effects.RedrawAll();
      break;
    case kToolsAssignButtons:
      // The popup id is already reset and the list hidden when the command goes out.
      ClosePopup(c);
      c.effects.SendCommand(IDM_ASSIGN_BUTTONS);
      break;
    case kToolsAddUnitItem:
      c.effects.SendCommand(IDM_ADD_UNIT_ITEM);
      break;
    case kToolsEditUnitValue:
      c.effects.SendCommand(IDM_EDIT_UNIT_VALUE);
      break;
    case kToolsExit:
      c.effects.CloseProgram();
      break;
    default:
      break;
  }
}

void PickHistoryItem(KeypadContext& c, int32_t item) {
  // The index is checked against the list as it was built at opening, because PopupItemAction
  // passes it on unchecked.
  if (item < 0 || item >= c.engine.historyList.count) return;
  PickHistoryEntry(c.engine, HistoryListEntry(c.engine.historyList, item));
}

}  // namespace

void OpenPopup(KeypadContext& c, int32_t popupId) {
  const PopupMenuDef* menu = FindPopupMenu(popupId);
  if (menu == nullptr) return;
  PopupOpenRequest request;
  if (popupId == kPopupHistory) {
    HistoryList& history = c.engine.historyList;
    // Rebuilt at each opening. The widget keeps a pointer into these entries and PickHistoryItem
    // indexes the same list, so it must not change while the popup is open.
    BuildHistoryList(c.engine.history, history);
    request = PopupRequest(*menu, history.entries[0], nullptr, history.count,
                           static_cast<int32_t>(kHistoryLineLength + 1), c.layout.screenHeight);
  } else {
    FillPopupItems(c, *menu);
    request = PopupRequest(*menu, c.popupItems, c.layout.screenHeight);
  }
  // A list that is already open is replaced without ClosePopup, so the caret timer is not
  // restarted in between.
  c.pen.popupId = popupId;
  OpenPopupList(c.popup, request, c.layout.screenHeight, c.effects);
  c.effects.PreparePopupList();
}

void TogglePopup(KeypadContext& c, int32_t popupId) {
  if (c.pen.popupId == popupId)
    ClosePopup(c);
  else
    OpenPopup(c, popupId);
}

void ClosePopup(KeypadContext& c) {
  c.pen.popupId = kPopupNone;
  // After a release on the close row the list is already hidden. Then only the id is left to
  // reset, and the caret timer is not started a second time.
  if (c.popup.open) ClosePopupList(c.popup, c.effects);
}

void PopupItemAction(KeypadContext& c, int32_t item) {
  switch (c.pen.popupId) {
    case kPopupTools:
      ToolsItemAction(c, item);
      break;
    case kPopupAbout:
      c.effects.PostCommand(IDM_ABOUT_TEXT);
      break;
    case kPopupMemory:
      if (ChooseMemoryForSlot(c.engine.memory, item)) c.effects.RedrawAll();
      break;
    case kPopupHistory:
      PickHistoryItem(c, item);
      break;
    case kPopupGroups:
      SelectGroup(c.dynamic, item);
      break;
    case kPopupFunctions:
      AssignFromPopup(c.dynamic, item);
      break;
    case kPopupUnitFrom:
    case kPopupUnitTo:
    case kPopupCategories:
      c.units.ListChosen(c.pen.popupId, item);
      break;
    default:
      break;
  }
}

}  // namespace abacine
