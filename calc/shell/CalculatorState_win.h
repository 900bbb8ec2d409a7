// The calculator's process state: engine, layout, skin, window handles and drawing surfaces.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/EngineState.h"
#include "calc/keypad/DynamicFunctions.h"
#include "calc/keypad/KeypadLayout.h"
#include "calc/keypad/PenHandler.h"
#include "calc/keypad/PopupList.h"
#include "calc/keypad/PopupMenus.h"
#include "calc/keypad/SkinRecord.h"
#include "calc/keypad/Surface_win.h"
#include "calc/keypad/TextFit.h"
#include "calc/keypad/TextLog_win.h"
#include "calc/keypad/WindowTimers.h"
#include "calc/shell/CalculatorSettings.h"
#include "calc/shell/Caret.h"
#include "calc/shell/DataFiles_win.h"
#include "calc/shell/FontCache.h"
#include "calc/shell/GroupDialog_win.h"
#include "calc/shell/KeptFace_win.h"
#include "calc/shell/WindowEffects_win.h"
#include "calc/units/UnitsPen.h"
#include "calc/units/UnitsWindow_win.h"
#include "platform/files/FileGuard.h"
#include "platform/shell/HandheldShell_win.h"

namespace abacine {

constexpr int kResourceTextChars = 100;  // the class name or title loaded from the resources

// One cached, unscaled skin picture and its scaled size.
struct SkinCacheEntry {
  Surface picture;
  int scaledWidth, scaledHeight;
};

struct WindowState {
  HINSTANCE instance;
  HWND mainWindow;
  HWND menuBar;
  SHACTIVATEINFO activation;
  UINT_PTR caretTimer;
  bool shutDown;  // the files are saved: no more drawing or dialogs
};

struct DrawingState {
  Surface backBuffer;        // the composed frame, the only surface copied to the window
  Surface skin;              // SkinDC: the scaled skin
  Surface display;           // display contents, ANDed onto the back buffer
  Surface line;              // formula items of the popup list
  Surface result;            // scratch line of the input-line renderer
  Surface about;             // copy of the skin for the picture dialog
  Surface popupFrame;        // the open popup list
  Surface popupBox;          // its scroll box
  Surface popupItems;        // its items
  KeptLayer keptFace;        // the last composed face
  KeptLayer keptBackground;  // and its background
  FaceInputs nextInputs;     // scratch: the inputs of the face about to be drawn
  uint32_t skinGeneration;   // counts the scaled skins drawn into skin
  FontCache fonts;           // display fonts, kept until shut-down
  ResultFitMemo resultFit;   // the result line's last fitted size
  TextFitMemo textFits;      // the small texts' last fits
  SkinCacheEntry cache[kMaxSkins];
  COLORREF dialogBackground;
  std::vector<DrawnText>* textLog;  // when set, every text of the face is noted in it
};

// Everything the calculator keeps for the life of the process.
struct CalculatorState {
  EngineState engine;
  KeypadLayout layout;
  WindowState window;
  DrawingState drawing;
  CalculatorSettings settings;
  SkinRecord skin;
  DynamicButtons dynamic;
  PenState pen;
  PopupListState popup;
  PopupItemBuffer popupItems;
  CaretBlink caret;
  UnitsState units;
  RateTable rateTable;
  GroupDialogWindow groupDialog;
  WindowEffects effects{*this};
  UnitsPen unitsPen{units, layout, DataFile};
  files::FileGuard fileGuard;  // the data files' reading and saving
};

// The pen handling's view of the state, with the window's effects.
KeypadContext PenContext(CalculatorState& c);

// The one state of the process. Taken once by each window or dialog procedure and by the
// program's start, and passed down from there.
CalculatorState& Calculator();

}  // namespace abacine
