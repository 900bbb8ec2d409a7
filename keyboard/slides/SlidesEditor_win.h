// The slides editor's windows: its one state record and the entry points of each
// window. All windows are modal dialogs stacked over the main window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/slides/CustomSlides.h"
#include "keyboard/slides/SlideEditing.h"
#include "platform/shell/HandheldShell_win.h"

namespace zendra {

struct SlidesEditor {
  HINSTANCE instance = nullptr;
  KeyboardSettings settings;
  CustomSlides slides;
  // The key each Define button starts with.
  std::uint16_t rememberedLetter = u'a';
  std::uint16_t rememberedSpecialCode = 44;  // <space>
  std::uint16_t rememberedSpecialParameter = 0;
  HFONT tahoma9Bold = nullptr;
  HFONT tahoma10Bold = nullptr;
  HFONT slidesFont = nullptr;
  std::uint16_t pickerPageStart = 0;  // kept between uses of Pick Unicode
};

SlidesEditor& Editor();

// The program: brings a running editor's topmost window forward, or runs the main
// window until Done (then saves and tells the keyboard). Returns the exit code.
int RunSlidesEditor(HINSTANCE instance);

// The open slide list: its mode, filter, rows and list view.
struct SlideListState {
  SlideListMode mode = kByDirection;
  ListFilter filter;
  std::vector<ListRow> rows;
  HWND window = nullptr;
  HWND list = nullptr;
};

// An activation record for SHHandleWMActivate, empty but for its size.
inline SHACTIVATEINFO ActivationRecord() {
  SHACTIVATEINFO info{};
  info.cbSize = sizeof info;
  return info;
}

// Runs a dialog from its template; the result of EndDialog, -1 when it can't open.
INT_PTR RunDialog(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter);

// Records the window in slidesEditorWindow of the rendezvous block.
void StoreEditorWindow(HWND window);

// Moves a window to the room above the input panel.
void PlaceWindow(HWND window);

// Shell set-up of a dialog: the Done button and a menu bar (menuId 0: an empty one);
// the shell's refusals are shown under `caption`. Returns the menu bar.
HWND SetUpDialog(HWND dialog, int menuId, const wchar_t* caption);

// The shell's Done button in the dialog's client coordinates; empty when it has none.
RECT DoneButtonRect(HWND dialog);

// Takes blanks from around the words of a menu bar's commands until all of them fit
// into the bar's width; a bar that fits stays as it is.
void FitMenuBar(HWND bar);

// Width and height of a text in a font.
SIZE TextSize(HWND window, HFONT font, const wchar_t* text);

// The width of the font's widest character: what a one-letter field must hold.
int WidestCharacter(HWND window, HFONT font);

// A message box owned by a window.
int ShowBox(HWND owner, const std::u16string& text, const wchar_t* caption, UINT flags = MB_OK);

// The slide list window for a mode and filter (Part of the main window's commands).
void RunSlideList(HWND owner, SlideListMode mode, const ListFilter& filter);

// The definition dialog. Add: index -1. Returns true when the store changed.
struct DefinitionRequest {
  bool add = true;
  bool directionChoosable = false;  // opened from a kByLetter or kBySpecial list
  std::uint32_t direction = 0;
  std::uint16_t code = 0;
  std::uint16_t parameter = 255;
  std::int32_t index = -1;
  std::ptrdiff_t row = -1;
  SlideListState* list = nullptr;
};
bool RunDefinitionDialog(HWND owner, DefinitionRequest& request);

// Pick Unicode: on OK, true and the chosen characters in *result.
bool RunPickUnicode(HWND owner, std::u16string* result);

// The file chooser for "launch": the chosen file's full path, or empty.
std::u16string ChooseFile();

// The list view's rows changed: item count, widths, a row shown and selected (-1: none).
void ShowListRows(SlideListState& list, std::ptrdiff_t select);

}  // namespace zendra
