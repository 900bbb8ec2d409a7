// The "Choose Font" dialog: a face, a size, bold and italic, and a preview of the face
// name in the chosen font; every choice written at once.
#pragma once

#include <windows.h>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/tools/shared/ToolWindows_win.h"
#include "keyboard/tools/slidesfont/SlidesFontChoice.h"
#include "platform/shell/HandheldShell_win.h"

namespace zendra {

inline constexpr wchar_t kFontDialogCaption[] = L"Choose Font";
inline constexpr wchar_t kFontInitDialogFailed[] = L"SHInitDialog failed";
inline constexpr wchar_t kFontMenuBarFailed[] = L"SHCreateMenuBar failed";

struct FontDialogApp {
  RegistrySettingsStore store;
  KeyboardSettings settings;
  SlidesFontChoice choice;
  HFONT preview = nullptr;  // the preview's font, made after each change
  SHACTIVATEINFO activation{};
  bool modeless = false;
};

// Shows the dialog. Modal: returns when it has closed. Modeless (for tests): returns the
// dialog window at once; closing it destroys it.
INT_PTR RunFontDialog(FontDialogApp& app, bool modeless);

// After the dialog has closed: clientFontMsg to the client, the preview font deleted.
void FinishFontDialog(FontDialogApp& app);

}  // namespace zendra
