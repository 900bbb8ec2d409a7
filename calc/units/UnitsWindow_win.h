// Units on the calculator's window: the category files at start-up and shut-down, units
// mode and its display, the unit and category lists, and the "Unit Item Edit" dialog.
#pragma once

#include <windows.h>

#include <string>

#include "calc/units/UnitsMode.h"

namespace abacine {

UnitsState& Units();

// Start-up: the category list, category 0 and the function buttons' file.
void LoadUnitFiles();
// Shut-down: the function buttons' file and the current category.
void SaveUnitFiles();

// The category of units.list.current from its file (popup 10, start-up).
void LoadCurrentCategory();
bool SaveCurrentCategory();

// Full redraw in units mode: the box pictures and unit names on the back buffer, the
// converted value in the display surface.
void DrawUnitsFrame();
void DrawConvertedValue();

// A Tahoma font of width x height, made smaller (both ways alike) until text fits
// `available` pixels on dc. The caller deletes it.
HFONT CreateFittedFont(HDC dc, const std::wstring& text, int available, int width, int height);

INT_PTR CALLBACK UnitItemEditDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The rate table of the current category (dialog 175).
INT_PTR CALLBACK RateEditorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The rate table's surface, at shut-down.
void ReleaseRateTable();

}  // namespace abacine
