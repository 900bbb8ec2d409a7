// The client program's state record: the options, the keyboard and pen state, the
// slides, and the windows, font and effects that show them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "keyboard/client/ChoiceList.h"
#include "keyboard/client/KeyOutput.h"
#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/Layouts.h"
#include "keyboard/client/PenTracker.h"
#include "keyboard/client/PictureCache_win.h"
#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/common/SlideFile.h"
#include "keyboard/common/SlideStore.h"

namespace zendra {

class WindowEffects;

struct ClientApp {
  HINSTANCE instance = nullptr;
  RegistrySettingsStore store;
  KeyboardSettings settings;
  LayoutSettings layoutSettings;
  PenSettings penSettings;

  KeyboardState keys;
  KeyOutputState output;
  LayoutsState layouts;
  PenState pen;
  ChoiceListState list;
  SlideStore slides;
  SlideParser parser;
  ChoiceMetrics metrics{};

  HWND mainWindow = nullptr;
  HWND sensorWindow = nullptr;  // the pen-input window, the drawing window of all panels
  HWND listWindow = nullptr;    // the choice list
  HFONT slidesFont = nullptr;
  HDC paintDc = nullptr;  // while the sensor window paints
  PictureCache pictures;  // the current keyboard size's decoded layout pictures

  std::unique_ptr<WindowEffects> effects;
};

// The one state record of the process.
ClientApp& App();

// Reads the options and derives the layout and pen settings from them.
void LoadClientSettings(ClientApp& app);

// Key output over the app's state and effects.
KeyOutput OutputOf(ClientApp& app);

// Everything a pen event needs, with the choice list metrics brought up to date; out
// is the app's key output (OutputOf) and must outlive the context.
PenContext PenContextOf(ClientApp& app, KeyOutput& out);

}  // namespace zendra
