// The "Zendra Options" property sheet: its five pages over the option rules, the sheet's
// set-up and what happens after it closes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/tools/options/InputMethodChoice.h"
#include "keyboard/tools/options/OptionPages.h"
#include "keyboard/tools/shared/ToolWindows_win.h"

namespace zendra {

inline constexpr wchar_t kOptionsCaption[] = L"Zendra Options";
inline constexpr wchar_t kOptionsMenuBarFailed[] = L"SHCreateMenuBar failed";
inline constexpr wchar_t kSheetWindowClass[] = L"#32770";  // the sheet is a dialog

// The sheet callback's version query and its answer.
inline constexpr UINT kSheetVersionQuery = 3;
inline constexpr int kSheetVersion = 526;

// The messages to the running keyboard client, through the rendezvous block.
class ClientMessages : public OptionsEffects {
 public:
  void PostClientSlides() override;
  void PostClientSettings() override;
};

// The fonts of the pages, made when the program starts.
enum OptionsFont { kTahoma8, kTahoma9Bold, kTahoma10Bold, kTahoma14Bold, kOptionsFontCount };

// The program's state while the sheet is open.
struct OptionsApp {
  RegistrySettingsStore store;
  ClientMessages messages;
  OptionsSession session{store, messages, {}};
  HFONT fonts[kOptionsFontCount] = {};
  HWND sheet = nullptr;
  std::int32_t effectiveWidth = 0;  // decides the keyboard sizes offered
};

// When the rendezvous block names an open sheet: brings it forward and returns true.
bool BringOpenSheetForward();

// The screen width as the keyboard sizes count it ("LogicalPixelsX" of the display driver).
std::int32_t ReadEffectiveScreenWidth();

// The installed input methods in the order SipEnumIM gives them.
std::vector<InputMethodEntry> EnumerateInputMethods();

void MakeOptionsFonts(OptionsApp& app);
void DeleteOptionsFonts(OptionsApp& app);

// Shows the sheet at its first page. Modal: returns when it has closed. Modeless (for
// tests): returns the sheet window at once.
INT_PTR RunOptionsSheet(OptionsApp& app, bool modeless);

// After the sheet has closed: flush, clientSettingsMsg, fonts deleted, optionsWindow 0.
void FinishOptionsSheet(OptionsApp& app);

}  // namespace zendra
