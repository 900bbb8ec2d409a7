// The skins: the current skin's record and picture, scaled for the screen and cached.
#pragma once

#include <windows.h>

#include <string>

#include "calc/shell/CalculatorState_win.h"

namespace abacine {

void LoadSkin(CalculatorState& c, HWND window);
void LoadSkinImage(CalculatorState& c, HDC dc, HWND window);
void StepSkin(CalculatorState& c, HWND window, bool forward);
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
void ReleaseSkins(CalculatorState& c);

}  // namespace abacine
