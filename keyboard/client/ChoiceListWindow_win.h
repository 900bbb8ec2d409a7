// The choice list window: a top-most no-activate pop-up list box in the slides font,
// showing what the choice list record holds.
#pragma once

#include <windows.h>

#include "keyboard/client/ChoiceList.h"

namespace zendra {

// Created hidden at zero size, without a parent.
HWND CreateChoiceListWindow(HINSTANCE instance);

// Gives the list its font (no redraw).
void SetChoiceListFont(HWND list, HFONT font);

// Fills the list with the record's items (each with its slide index as item data),
// places it, selects the record's item and shows it without activating it.
void ShowChoiceListWindow(HWND list, const ChoiceListState& state);

// Brings the measures of the list in its font up to date: item height, borders, the
// screen width and where the keyboard window's (0, 0) lies on the screen. The text
// width callback measures in the list's font (context: the list window).
void UpdateChoiceMetrics(ChoiceMetrics& metrics, HWND list, HWND keyboardWindow);

// The slide index of the list's selected item, or -1 when nothing is selected.
int SelectedSlideIndex(HWND list);

}  // namespace zendra
