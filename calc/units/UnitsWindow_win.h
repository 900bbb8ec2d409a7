// Units on the calculator's window: the units display drawn on the face's surfaces, and
// the "Unit Item Edit" and rate table dialogs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "calc/engine/EngineState.h"
#include "calc/keypad/DisplayFont_win.h"
#include "calc/keypad/KeypadLayout.h"
#include "calc/keypad/SkinRecord.h"
#include "calc/keypad/Surface_win.h"
#include "calc/keypad/TextLog_win.h"
#include "calc/units/RateEditor.h"
#include "calc/units/UnitFiles.h"

namespace abacine {

// The face's surfaces the units display is drawn on, and the layout audit's log (or null).
struct UnitsCanvas {
  HDC backBuffer;
  HDC skin;
  HDC line;
  HDC display;
  std::vector<DrawnText>* textLog;
};

// Full redraw in units mode: the box pictures and unit names on the back buffer.
void DrawUnitsFrame(const UnitsCanvas& canvas, const KeypadLayout& layout, const SkinRecord& skin,
                    const UnitsState& units);
// The converted value in the display surface.
void DrawConvertedValue(const UnitsCanvas& canvas, const KeypadLayout& layout, const SkinRecord& skin,
                        UnitsState& units, EngineState& engine);

// The rate table's editor and surface, kept from one opening of the dialog to the next.
struct RateTable {
  RateEditor editor;
  Surface table;
  std::vector<DrawnText>* textLog;  // the layout audit's, when it watches
};

// What the units dialogs work on: the LPARAM of their DialogBoxParamW.
struct UnitsDialogContext {
  UnitsState& units;
  EngineState& engine;
  const KeypadLayout& layout;
  DataFileNamer files;
  COLORREF background;  // of the rate table
  RateTable& rateTable;
};

INT_PTR CALLBACK UnitItemEditDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The rate table of the current category (dialog 175).
INT_PTR CALLBACK RateEditorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The rate table's surface, at shut-down.
void ReleaseRateTable(RateTable& rateTable);

// The context a units dialog was opened with (stored at WM_INITDIALOG); null before.
UnitsDialogContext* DialogContext(HWND dialog, UINT message, LPARAM lParam);

}  // namespace abacine
