// The calculator's process state (engine, layout, skin, window handles and drawing
// surfaces) and the operations of the main window, the display, the skins and the dialogs.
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
#include "calc/shell/GroupDialogs_win.h"
#include "calc/shell/KeptFace_win.h"
#include "calc/shell/WindowEffects_win.h"
#include "calc/units/UnitsPen.h"
#include "calc/units/UnitsWindow_win.h"
#include "platform/files/FileGuard.h"
#include "platform/shell/HandheldShell_win.h"

namespace abacine {

constexpr int kDataDirectoryChars = 50;
constexpr int kResourceTextChars = 100;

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
  wchar_t dataDirectory[kDataDirectoryChars];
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

}  // namespace abacine

namespace abacine {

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
  WindowEffects effects;
  UnitsPen unitsPen{units, layout, DataFile};
  files::FileGuard fileGuard;  // the data files' reading and saving
};

// The pen handling's view of the state, with the window's effects.
KeypadContext PenContext();

CalculatorState& Calculator();

// ---- main window ----
int RunCalculator(HINSTANCE instance, int showCommand);
// The mutex that makes this process the one calculator, held until the process ends; null
// when another calculator runs (its window is brought to the front, once it has one).
HANDLE ClaimCalculatorInstance(HINSTANCE instance);
// The running calculator's window restored and brought to the front; false when none shows.
bool BringRunningCalculatorForward(HINSTANCE instance);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ApplyFullScreen(HWND window);
// Registers the class and creates the main window; null on failure.
HWND CreateMainWindow(HINSTANCE instance, int showCommand);
// The message loop with accelerator table 3; returns the quit code.
int RunMessageLoop(HINSTANCE instance);
// The start state: engine reset, first skin name, built-in buttons, the instance.
void ResetCalculator(HINSTANCE instance);

// ---- display ----
// The face on the back buffer, copied from the kept face when nothing it shows changed,
// then the back buffer onto dc.
void RedrawAll(HDC dc, HWND window);
// Draws the whole face onto the back buffer (the skin is loaded).
void ComposeFace(HWND window);
void DrawResultArea();
void BlinkCaret(HWND window);
void RedrawInputLine(HWND window);
// The display font of this cell and weight, kept until shut-down (or until the table of
// kept fonts is full and emptied): select it at once and never delete it.
HFONT MakeDisplayFont(int width, int height, int weight);
// Selects that font into dc unless it is selected there already.
void SelectDisplayFont(HDC dc, int width, int height, int weight);
// Text fitted to r in the largest font from start down to the smallest legible size, cut
// with "…" beyond that, on back or over the picture (kOverPicture); the font stays
// selected. Returns the text as drawn.
constexpr COLORREF kOverPicture = CLR_INVALID;
FittedText DrawFittedText(HDC dc, std::u16string_view text, const Rect& r, FontCell start, int weight, COLORREF fore,
                          COLORREF back, UINT flags);
void ReleaseDrawing();

// ---- popup list ----
// Draws the opened list's frame, items and scroll box into its surfaces.
void PreparePopupList(HWND window);
// Puts the list onto the back buffer.
void DrawPopupList(HWND window, HDC dc);

// ---- skins ----
void LoadSkin(HWND window);
void LoadSkinImage(HDC dc, HWND window);
void StepSkin(HWND window, bool forward);
// Which picture a screen shows: the "Qu" picture (laid out for y x 3/4) on screens of
// height 240 and 480, scaled by the layout's own x factor.
struct SkinPicture {
  bool quPrefix;
  int factor;
};
SkinPicture ChooseSkinPicture(int screenHeight);
// A bitmap of the PNG directory\name through a DIB section; on failure the "Error Open PNG"
// box with the path and a grey bitmap of the design size.
HBITMAP LoadPngBitmap(HWND window, const std::wstring& directory, const std::wstring& name, bool quPicture, int& width,
                      int& height);
void ReleaseSkins();

// ---- dialogs ----
INT_PTR CALLBACK SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TextDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// A dialog from its template, owned by the main window or the given owner.
INT_PTR RunDialog(int templateId, DLGPROC procedure, LPARAM parameter = 0, HWND owner = nullptr);

}  // namespace abacine
