// The "Zendra Options" property sheet: page procedures that translate control messages
// into the option rules, the sheet callback, and its full-screen placement.
#include "keyboard/tools/options/OptionsSheet_win.h"

#include <commctrl.h>

#include <string>

#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/tools/options/OptionsIds.h"
#include "keyboard/tools/options/PageScroll_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

constexpr wchar_t kDisplayDriverKey[] = L"Drivers\\Display\\GPE";
constexpr wchar_t kLogicalPixelsValue[] = L"LogicalPixelsX";
constexpr int kSheetMargin = 4;         // pixels around the tab control and the OK button
constexpr int kApplyButtonId = 0x3021;  // the sheet's Apply and Help buttons
constexpr int kHelpButtonId = 0x0009;

// RunOptionsSheet sets this before PropertySheetW, because PSCB_PRECREATE already arrives inside
// that call. The app it points to must outlive the sheet.
OptionsApp* current = nullptr;  // the sheet callback has no context of its own

// "About": the fonts of its eight text lines in control order; -1 is the system font.
const int kAboutFonts[IDC_ABOUT_COUNT] = {kTahoma14Bold, kTahoma10Bold, kTahoma8, -1,
                                          kTahoma10Bold, kTahoma8,      kTahoma8, kTahoma8};

// The lists that write one option each: control, list.
struct ListRow {
  int control;
  OptionList list;
};
// Serves both the "Visual" and the "Operations" page. OpenPage walks the whole table for "Visual",
// and OpenOptionList passes over a row whose control is not on the page.
const ListRow kListRows[] = {
    {IDC_KEYBOARD_SIZE, OptionList::KeyboardSize}, {IDC_SIDE_BAR, OptionList::SideBarPosition},
    {IDC_NUMBERS, OptionList::NumbersLayout},      {IDC_SHIFTING, OptionList::Shifting},
    {IDC_PRODUCE_KEY, OptionList::ProduceKey},
};

// The "Use slides for" buttons, in value order.
const int kUseSlidesButtons[kUseSlidesChoices] = {IDC_SLIDES_CUSTOM, IDC_SLIDES_CAPS, IDC_SLIDES_MINIMUM};

// Valid only once WM_INITDIALOG has stored the pointer in DWLP_USER; before that there is no app
// to refer to.
OptionsApp& PageApp(HWND page) {
  return *reinterpret_cast<OptionsApp*>(GetWindowLongPtrW(page, DWLP_USER));
}

// The control uses the font without owning it, so a font from app.fonts must stay alive until the
// pages are gone.
void SetControlFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// Every control of the page in Tahoma 9 bold, but the "Half-Cells" text line.
void SetPageFonts(HWND page, OptionsApp& app) {
  for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const bool systemFont = GetDlgCtrlID(child) == IDC_CELLS_LINE;
    SetControlFont(child, systemFont ? static_cast<HFONT>(GetStockObject(SYSTEM_FONT)) : app.fonts[kTahoma9Bold]);
  }
}

// The page fills the tab control's display area, scrolling where it is too short.
void FitPage(HWND page) {
  // The page is a child of the sheet, so its position has to be in the sheet's client coordinates,
  // not in the tab control's.
  HWND sheet = GetParent(page);
  HWND tab = PropSheet_GetTabControl(sheet);
  if (!tab) return;
  RECT area;
  GetWindowRect(tab, &area);
  // A RECT is passed as two points, its corners, to turn screen coordinates into the sheet's.
  MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&area), 2);
  // FALSE asks for the display area that belongs to a given window rectangle, that is, the part
  // below or beside the tabs.
  TabCtrl_AdjustRect(tab, FALSE, &area);
  SetWindowPos(page, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  FitPageScroll(page);
}

// The sheet over the visible area: the tab control above a lone OK button.
void PlaceSheet(HWND sheet) {
  const RECT area = FitVisibleArea();
  MoveWindow(sheet, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  // A button that the sheet does not have gives a null handle, and ShowWindow then just fails.
  for (int id : {IDCANCEL, kApplyButtonId, kHelpButtonId}) ShowWindow(GetDlgItem(sheet, id), SW_HIDE);
  RECT client;
  GetClientRect(sheet, &client);
  HWND ok = GetDlgItem(sheet, IDOK);
  RECT button{};
  if (ok) {
    GetWindowRect(ok, &button);
    const int width = button.right - button.left, height = button.bottom - button.top;
    const int top = client.bottom - kSheetMargin - height;
    SetWindowPos(ok, nullptr, client.right - kSheetMargin - width, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // From here the client area ends at the button's top, so the tab control keeps a margin above
    // the button. With a 240 x 268 client and a 60 x 22 button, the button goes to 176, 242 and
    // the tab control becomes 232 x 234. Without an OK button the tab control reaches down to the
    // bottom margin.
    client.bottom = top;
  }
  HWND tab = PropSheet_GetTabControl(sheet);
  SetWindowPos(tab, nullptr, kSheetMargin, kSheetMargin, client.right - 2 * kSheetMargin,
               client.bottom - 2 * kSheetMargin, SWP_NOZORDER);
  // The page on show may have been fitted to the tab control's earlier size, so it is fitted
  // again. The other pages are fitted when PSN_SETACTIVE reaches them.
  if (HWND page = PropSheet_GetCurrentPageHwnd(sheet)) FitPage(page);
}

// Publishes the window so that BringOpenSheetForward can find it; FinishOptionsSheet withdraws it.
// A menu bar that cannot be made is only reported, and the sheet goes on whatever the user
// answers.
void InitializeSheet(HWND sheet) {
  current->sheet = sheet;
  SetRendezvousWord(kRendezvousOptionsWindow, WordFromWindow(sheet));
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  bar.hwndParent = sheet;
  bar.dwFlags = SHCMBF_EMPTYBAR;
  if (!SHCreateMenuBar(&bar)) HandheldMessageBox(sheet, kOptionsMenuBarFailed, kOptionsCaption, MB_OKCANCEL);
  SHSipPreference(sheet, SIP_DOWN);
  // Comes last, so that the visible area is measured after the menu bar has been made and the
  // input panel has been asked to go down.
  PlaceSheet(sheet);
}

// The sheet handle is null at PSCB_PRECREATE, so work that needs the window waits for
// PSCB_INITIALIZED.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
  switch (message) {
    case PSCB_PRECREATE:  // before any page exists: every page opens with the loaded options
      StartOptions(current->session);
      return 0;
    case PSCB_INITIALIZED:
      InitializeSheet(sheet);
      return 0;
    case kSheetVersionQuery:
      return kSheetVersion;
  }
  return 0;
}

// Callers match items by position, so the box has to keep the order of insertion; a sorting box
// would select and store the wrong item. The converted text lives until SendMessageW returns,
// which is long enough because the box copies it.
void AddItem(HWND box, const char16_t* text, LPARAM data) {
  const LRESULT index = SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide::toWide(text).c_str()));
  // CB_ERR and CB_ERRSPACE are negative: the item was not added and there is nothing to attach
  // data to.
  if (index >= 0) SendMessageW(box, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// Gives -1 when nothing is selected; ChooseOptionItem takes that as an index off the list and
// writes nothing.
int SelectedIndex(HWND page, int control) {
  return static_cast<int>(SendDlgItemMessageW(page, control, CB_GETCURSEL, 0, 0));
}

// ----- lists that write one option -----

const ListRow* FindListRow(int control) {
  for (const ListRow& row : kListRows) {
    if (row.control == control) return &row;
  }
  return nullptr;
}

void OpenOptionList(HWND page, const ListRow& row, OptionsApp& app) {
  HWND box = GetDlgItem(page, row.control);
  if (!box) return;
  const std::vector<OptionItem> items = OptionListItems(row.list, app.effectiveWidth);
  for (const OptionItem& item : items) AddItem(box, item.text, item.value);
  // The settings table is searched by option name and yields a pointer to a KeyboardSettings
  // member. The result is used unchecked, so each name from OptionListName must be in that table.
  const std::uint32_t value = app.session.settings.*FindSetting(OptionListName(row.list))->member;
  // A stored value that no item carries gives -1, which clears the selection. CB_SETCURSEL sends
  // no CBN_SELCHANGE, so opening a page writes nothing.
  SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(SelectedOptionItem(items, value)), 0);
}

// Builds the items again instead of keeping them. The selected index fits only while
// app.effectiveWidth is the same as when OpenOptionList filled the box.
void ChooseFromList(HWND page, const ListRow& row, OptionsApp& app) {
  ChooseOptionItem(app.session, row.list, OptionListItems(row.list, app.effectiveWidth),
                   SelectedIndex(page, row.control));
}

// ----- "Half-Cells" -----

void ShowHalfCells(HWND page, const HalfCellsView& view) {
  // Neither CB_SETCURSEL nor CheckDlgButton sends a notification that HalfCellsCommand acts on, so
  // showing a view cannot set off another choice.
  SendDlgItemMessageW(page, IDC_CELLS, CB_SETCURSEL, view.halfCells ? kHalfCellsItem : kFullCellsItem, 0);
  for (int id : {IDC_SYMBOLS_CAPTION, IDC_PUNCTUATION, IDC_DIGITS})
    EnableWindow(GetDlgItem(page, id), view.buttonsEnabled);
  if (view.buttonsEnabled) {
    CheckDlgButton(page, IDC_PUNCTUATION, view.punctuationChecked ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, IDC_DIGITS, view.digitsChecked ? BST_CHECKED : BST_UNCHECKED);
  }
  SetDlgItemTextW(page, IDC_CELLS_LINE, wide::toWide(view.line).c_str());
}

void OpenHalfCells(HWND page, OptionsApp& app) {
  HWND cells = GetDlgItem(page, IDC_CELLS);
  // The order matters: the item constants 0 and 1 are also the positions that ShowHalfCells
  // selects and ChooseHalfCells receives.
  AddItem(cells, kFullCellsText, kFullCellsItem);
  AddItem(cells, kHalfCellsText, kHalfCellsItem);
  ShowHalfCells(page, HalfCellsViewFor(app.session.settings.symbols));
}

void HalfCellsCommand(HWND page, int control, int code, OptionsApp& app) {
  if (control == IDC_CELLS && code == CBN_SELCHANGE) {
    ShowHalfCells(page, ChooseHalfCells(app.session, SelectedIndex(page, IDC_CELLS)));
  } else if (control == IDC_PUNCTUATION && code == BN_CLICKED) {
    // The constant names the opposite of the button, here and in the branch below: the button
    // tells what sliding gives. Matching the names up would store the wrong choice.
    ShowHalfCells(page, ChooseSymbolsButton(app.session, kSymbolsDigits));
  } else if (control == IDC_DIGITS && code == BN_CLICKED) {
    ShowHalfCells(page, ChooseSymbolsButton(app.session, kSymbolsPunctuation));
  }
}

// ----- "Sliding" -----

void OpenSliding(HWND page, OptionsApp& app) {
  const KeyboardSettings& s = app.session.settings;
  const int button = UseSlidesButton(s.useSlidesFor);
  // Needs the three button identifiers to be consecutive, since the whole range is cleared before
  // one is checked. For a value without a button, none is checked.
  if (button >= 0) CheckRadioButton(page, IDC_SLIDES_CUSTOM, IDC_SLIDES_MINIMUM, kUseSlidesButtons[button]);
  HWND arrows = GetDlgItem(page, IDC_SLIDE_DISTANCE_ARROWS);
  SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(page, IDC_SLIDE_DISTANCE)), 0);
  // The range must be set before the position. An up-down control starts with a range of 0 to 100,
  // so a stored distance of 150 set first would be cut to 100.
  SendMessageW(arrows, UDM_SETRANGE32, kSlideDistanceMin, kSlideDistanceMax);
  SendMessageW(arrows, UDM_SETPOS32, 0, ShownSlideDistance(s.slideDistance));
  // Only a stored 1 ticks the box; any other value shows it clear.
  CheckDlgButton(page, IDC_SLIDE_TO_CHOICE, s.slideToChoice == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void SlidingCommand(HWND page, int control, int code, OptionsApp& app) {
  // Edits in the number field also arrive as commands and are dropped here. The distance is
  // written from the arrows' UDN_DELTAPOS in PageNotify.
  if (code != BN_CLICKED) return;
  for (std::uint32_t value = 0; value < kUseSlidesChoices; ++value) {
    // The position in kUseSlidesButtons is the value stored, so reordering that array would change
    // what each button means.
    if (control == kUseSlidesButtons[value]) ChooseUseSlidesFor(app.session, value);
  }
  if (control == IDC_SLIDE_TO_CHOICE) {
    ChooseSlideToChoice(app.session, IsDlgButtonChecked(page, IDC_SLIDE_TO_CHOICE) == BST_CHECKED);
  }
}

// ----- "Operations" -----

void OpenOperations(HWND page, OptionsApp& app) {
  // The result can be used unchecked because kListRows has a row for this control.
  OpenOptionList(page, *FindListRow(IDC_PRODUCE_KEY), app);
  HWND box = GetDlgItem(page, IDC_INPUT_METHOD);
  const std::vector<InputMethodEntry> methods = EnumerateInputMethods();
  for (std::size_t i = 0; i < methods.size(); ++i) AddItem(box, methods[i].name.c_str(), static_cast<LPARAM>(i));
  // The box was filled in enumeration order, so the index into methods is also the item's
  // position; -1 leaves the box without a selection.
  SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(StartupInputMethodIndex(app.store, methods)), 0);
}

void ChooseInputMethod(HWND page, OptionsApp& app) {
  HWND box = GetDlgItem(page, IDC_INPUT_METHOD);
  const LRESULT index = SendMessageW(box, CB_GETCURSEL, 0, 0);
  // Without a selection, or when the length cannot be read, this is negative and nothing is
  // stored.
  const LRESULT length = index < 0 ? CB_ERR : SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return;
  // CB_GETLBTEXT also writes a terminator, which the reported length leaves out: a name of 5
  // characters needs 6.
  std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name.data()));
  // Cuts the terminator off again. Left in, it would count as part of the name and the exact
  // comparison would find no input method.
  name.resize(wide::boundedLength(name.c_str(), name.size()));
  // The methods are enumerated afresh and matched by name, so of two with the same name the first
  // is stored, whichever was picked. A name that is no longer installed stores nothing.
  ChooseStartupInputMethod(app.store, EnumerateInputMethods(), wide::fromWide(name));
}

// ----- pages -----

enum class Page { HalfCells, Sliding, Visual, Operations, About };

void OpenPage(HWND page, Page which, OptionsApp& app) {
  switch (which) {
    case Page::HalfCells:
      OpenHalfCells(page, app);
      break;
    case Page::Sliding:
      OpenSliding(page, app);
      break;
    case Page::Visual:
      for (const ListRow& row : kListRows) OpenOptionList(page, row, app);
      break;
    case Page::Operations:
      OpenOperations(page, app);
      break;
    case Page::About:
      for (int i = 0; i < IDC_ABOUT_COUNT; ++i) {
        HFONT font = kAboutFonts[i] < 0 ? static_cast<HFONT>(GetStockObject(SYSTEM_FONT)) : app.fonts[kAboutFonts[i]];
        SetControlFont(GetDlgItem(page, IDC_ABOUT_FIRST + i), font);
      }
      // Leaves before SetPageFonts, which would replace the fonts just given to the single lines.
      return;
  }
  SetPageFonts(page, app);
}

void PageCommand(HWND page, Page which, int control, int code, OptionsApp& app) {
  switch (which) {
    case Page::HalfCells:
      HalfCellsCommand(page, control, code, app);
      break;
    case Page::Sliding:
      SlidingCommand(page, control, code, app);
      break;
    case Page::Visual:
    case Page::Operations:
      if (code != CBN_SELCHANGE) break;
      // One branch serves both pages because control identifiers are unique across them. The input
      // method box has no row in kListRows and is handled first.
      if (control == IDC_INPUT_METHOD) {
        ChooseInputMethod(page, app);
      } else if (const ListRow* row = FindListRow(control)) {
        ChooseFromList(page, *row, app);
      }
      break;
    case Page::About:
      break;
  }
}

// Page notifications: fit on showing, the arrows' steps, and no validation.
INT_PTR PageNotify(HWND page, const NMHDR* header, OptionsApp& app) {
  switch (header->code) {
    case PSN_SETACTIVE:
      FitPage(page);
      // A dialog procedure hands its answer to a notification over in DWLP_MSGRESULT and returns
      // TRUE to say that it is set. Here 0 accepts the activation; under PSN_KILLACTIVE, FALSE
      // lets the user leave the page.
      SetWindowLongPtrW(page, DWLP_MSGRESULT, 0);
      return TRUE;
    case PSN_KILLACTIVE:
      SetWindowLongPtrW(page, DWLP_MSGRESULT, FALSE);
      return TRUE;
    case PSN_APPLY:
      SetWindowLongPtrW(page, DWLP_MSGRESULT, PSNRET_NOERROR);
      return TRUE;
    case UDN_DELTAPOS:
      if (header->idFrom == IDC_SLIDE_DISTANCE_ARROWS) {
        // Sent before the control moves, so iPos is still the old position and the new one has to
        // be worked out from iDelta. Returning FALSE lets the control make the step itself, which
        // is why the returned distance is not needed here.
        const NMUPDOWN* step = reinterpret_cast<const NMUPDOWN*>(header);
        StepSlideDistance(app.session, step->iPos, step->iDelta);
      }
      return FALSE;
  }
  return FALSE;
}

// A DLGPROC has no parameter for the kind of page, so each Page value gets a procedure of its own.
template <Page which>
INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const PROPSHEETPAGEW* sheetPage = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
      // Stored before OpenPage, because filling the controls can already send WM_COMMAND, and
      // PageApp reads this pointer. For a sheet page lParam is the PROPSHEETPAGEW, whose own
      // lParam holds the app.
      SetWindowLongPtrW(page, DWLP_USER, sheetPage->lParam);
      OpenPage(page, which, PageApp(page));
      return TRUE;
    }
    case WM_COMMAND:
      PageCommand(page, which, LOWORD(wParam), HIWORD(wParam), PageApp(page));
      return FALSE;
    case WM_NOTIFY:
      return PageNotify(page, reinterpret_cast<const NMHDR*>(lParam), PageApp(page));
    case WM_VSCROLL:
      return ScrollPage(page, wParam, lParam) ? TRUE : FALSE;
  }
  return FALSE;
}

// The pages in order: template, tab title, procedure.
struct PageRow {
  int templateId;
  int titleId;
  DLGPROC procedure;
};
const PageRow kPages[] = {
    {IDD_HALF_CELLS, IDS_HALF_CELLS, PageProc<Page::HalfCells>},
    {IDD_SLIDING, IDS_SLIDING, PageProc<Page::Sliding>},
    {IDD_VISUAL, IDS_VISUAL, PageProc<Page::Visual>},
    {IDD_OPERATIONS, IDS_OPERATIONS, PageProc<Page::Operations>},
    {IDD_ABOUT, IDS_ABOUT, PageProc<Page::About>},
};
constexpr UINT kPageCount = sizeof(kPages) / sizeof(kPages[0]);

std::vector<InputMethodEntry>* enumerated = nullptr;  // SipEnumIM's callback has no context

int CollectInputMethod(IMENUMINFO* info) {
  // Bounded by the size of the name field, so a name that fills it without a terminator is not
  // read past its end.
  const std::size_t length = wide::boundedLength(info->szName, MAX_PATH);
  enumerated->push_back({wide::fromWide(std::wstring_view(info->szName, length)), FromClsid(info->clsid)});
  // A nonzero result continues the enumeration.
  return 1;
}

}  // namespace

void ClientMessages::PostClientSlides() {
  PostToClient(kRendezvousClientSlidesMsg);
}

void ClientMessages::PostClientSettings() {
  PostToClient(kRendezvousClientSettingsMsg);
}

bool BringOpenSheetForward() {
  HWND sheet = CheckedWindow(GetRendezvousWord(kRendezvousOptionsWindow), kSheetWindowClass);
  if (!sheet) return false;
  SetForegroundWindow(sheet);
  ShowWindow(sheet, SW_SHOW);
  return true;
}

std::int32_t ReadEffectiveScreenWidth() {
  HDC screen = GetDC(nullptr);
  const std::int32_t screenPpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  DWORD logical = 0, size = sizeof logical;
  // RRF_RT_REG_DWORD makes a value of another type fail like a missing one, and hasLogical is then
  // false.
  const bool hasLogical = RegGetValueW(HKEY_LOCAL_MACHINE, kDisplayDriverKey, kLogicalPixelsValue, RRF_RT_REG_DWORD,
                                       nullptr, &logical, &size) == ERROR_SUCCESS;
  return EffectiveScreenWidth(HandheldScreenWidth(), hasLogical, logical, screenPpi);
}

std::vector<InputMethodEntry> EnumerateInputMethods() {
  std::vector<InputMethodEntry> methods;
  // Points to a local, so it is valid only during SipEnumIM and is cleared right after. Two
  // enumerations must not overlap.
  enumerated = &methods;
  SipEnumIM(CollectInputMethod);
  enumerated = nullptr;
  return methods;
}

// Has to run before the sheet opens, because the pages take their fonts from app.fonts as they are
// created. A second run without DeleteOptionsFonts between would lose the first handles.
void MakeOptionsFonts(OptionsApp& app) {
  app.fonts[kTahoma8] = MakeFont(kTahomaFace, 8, false, false);
  app.fonts[kTahoma9Bold] = MakeFont(kTahomaFace, 9, true, false);
  app.fonts[kTahoma10Bold] = MakeFont(kTahomaFace, 10, true, false);
  app.fonts[kTahoma14Bold] = MakeFont(kTahomaFace, 14, true, false);
}

void DeleteOptionsFonts(OptionsApp& app) {
  for (HFONT& font : app.fonts) {
    if (font) DeleteObject(font);
    // Cleared so that a second call deletes nothing twice.
    font = nullptr;
  }
}

// A modal sheet returns after it has closed. A modeless one returns its window handle at once, and
// the caller then runs the message loop and destroys the window. The page array may be local
// because the sheet copies it, but app is held by address and must stay alive.
INT_PTR RunOptionsSheet(OptionsApp& app, bool modeless) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  PROPSHEETPAGEW pages[kPageCount] = {};
  for (UINT i = 0; i < kPageCount; ++i) {
    pages[i].dwSize = sizeof pages[i];
    pages[i].dwFlags = PSP_USETITLE;
    pages[i].hInstance = instance;
    pages[i].pszTemplate = MAKEINTRESOURCEW(kPages[i].templateId);
    pages[i].pfnDlgProc = kPages[i].procedure;
    pages[i].pszTitle = MAKEINTRESOURCEW(kPages[i].titleId);
    pages[i].lParam = reinterpret_cast<LPARAM>(&app);
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  // Full screen is the callback's placement; the changes are written at once, so no Apply.
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOAPPLYNOW | (modeless ? PSH_MODELESS : 0);
  header.hInstance = instance;
  header.pszCaption = kOptionsCaption;
  header.nPages = kPageCount;
  header.nStartPage = 0;
  header.ppsp = pages;
  header.pfnCallback = SheetCallback;
  current = &app;
  return PropertySheetW(&header);
}

// To be called once the sheet's window is gone, since its controls use the fonts deleted here.
// Clearing the published word keeps a later BringOpenSheetForward from looking for a closed sheet.
void FinishOptionsSheet(OptionsApp& app) {
  FinishOptions(app.session);
  DeleteOptionsFonts(app);
  SetRendezvousWord(kRendezvousOptionsWindow, 0);
  app.sheet = nullptr;
}

}  // namespace zendra
