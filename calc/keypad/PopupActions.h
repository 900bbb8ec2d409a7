// The face's popup lists: opening one by id with its items, closing it, and what an item
// chosen in each does.
#pragma once

#include <cstdint>

#include "calc/keypad/PenHandler.h"

namespace abacine {

// Opens popup id (1..10) with its items at its place.
void OpenPopup(KeypadContext& context, int32_t popupId);
// Opens the popup, or closes it when it is the one open (the tabs).
void TogglePopup(KeypadContext& context, int32_t popupId);
// Closes the open list, if any; popupId becomes kPopupNone.
void ClosePopup(KeypadContext& context);
// The action of item k of the open popup.
void PopupItemAction(KeypadContext& context, int32_t item);

}  // namespace abacine
