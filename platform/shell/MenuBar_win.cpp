// The menu bar: a tool bar along the bottom of the screen, owned by its window.
// Buttons send WM_COMMAND to the owner or open a popup of the bar's menu.
#include "platform/shell/ShellScreen_win.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sip/HostLink_win.h"
#include "platform/sip/MenuBarHeight.h"

namespace {

// Builds a tool bar window from a menu or button resource and runs it through a window subclass.
// SHCreateMenuBar makes the window, attaches a MenuBarState, adds the buttons and then records the
// bar as a property of its owner, where SHFindMenuBar looks it up. MenuBarProc receives the state
// as its reference data, opens popups on a tap, keeps the tips in step with the buttons and frees
// the state when the window goes. The subclass has to be in place before the buttons are built,
// because a failed build relies on it for the clean-up.
constexpr wchar_t kMenuBarProp[] = L"HandheldMenuBar";
constexpr UINT_PTR kMenuBarSubclassId = 0x3B0A;
// BuildFromMenu adds the item's position, so a popup in third place gets 0xE002. PopupFor looks at
// the command alone, so ordinary commands have to stay apart from the values in use here.
constexpr WORD kFirstPopupCommand = 0xE000;  // commands of buttons that open popups
constexpr int kResourceHeaderWords = 2;      // menu id, button count
constexpr int kResourceButtonWords = 7;      // image, command, state, style, string, 0, popup
constexpr int kDefaultImageSize = 16;

struct PopupButton {
  int command;
  int popupIndex;
};

// Everything a menu bar owns; deleted with the bar.
struct MenuBarState {
  HWND owner = nullptr;
  HMENU menu = nullptr;
  std::vector<PopupButton> popups;
  std::vector<std::wstring> tips;
  HWND tooltip = nullptr;
  std::vector<UINT_PTR> tipIds;
  HBRUSH background = nullptr;  // with SHCMBF_COLORBK
};

// ---- tool tips -------------------------------------------------------------

void ClearTips(HWND bar, MenuBarState& state) {
  for (UINT_PTR id : state.tipIds) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = bar;
    info.uId = id;
    SendMessageW(state.tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  }
  state.tipIds.clear();
}

void AddTip(HWND bar, MenuBarState& state, int index, const std::wstring& text) {
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = bar;
  info.uId = static_cast<UINT_PTR>(index) + 1;
  // The tooltip keeps this rectangle as it is now and does not follow the button, hence the
  // refresh after layout changes.
  SendMessageW(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info.rect));
  info.lpszText = const_cast<wchar_t*>(text.c_str());
  if (SendMessageW(state.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) state.tipIds.push_back(info.uId);
}

// Gives the stored tips to the buttons that are not separators, in order.
void RefreshTips(HWND bar, MenuBarState& state) {
  if (!state.tooltip) return;
  ClearTips(bar, state);
  int count = static_cast<int>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0));
  // Counts strings, while i counts buttons. With button, separator, button and two strings, the
  // second string goes to index 2. An empty string uses up its turn.
  std::size_t next = 0;
  for (int i = 0; i < count && next < state.tips.size(); ++i) {
    TBBUTTON button{};
    SendMessageW(bar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
    if (button.fsStyle & BTNS_SEP) continue;
    const std::wstring& text = state.tips[next++];
    if (!text.empty()) AddTip(bar, state, i, text);
  }
}

LRESULT SetTipStrings(HWND bar, MenuBarState& state, WPARAM count, LPARAM strings) {
  auto array = reinterpret_cast<const wchar_t* const*>(strings);
  state.tips.clear();
  for (WPARAM i = 0; i < count; ++i) state.tips.emplace_back(array[i] ? array[i] : L"");
  if (!state.tooltip) {
    state.tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, bar, nullptr, nullptr, nullptr);
    if (!state.tooltip) return FALSE;
  }
  RefreshTips(bar, state);
  return TRUE;
}

// ---- popups ----------------------------------------------------------------

const PopupButton* PopupFor(const MenuBarState& state, int command) {
  for (const PopupButton& p : state.popups)
    if (p.command == command) return &p;
  return nullptr;
}

// Opens the popup of the button under the pen; true when there was one.
bool OpenPopupAt(HWND bar, MenuBarState& state, LPARAM lParam) {
  // LOWORD and HIWORD are unsigned; the casts restore negative positions, so 0xFFFF becomes -1.
  POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  int index = static_cast<int>(SendMessageW(bar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&pt)));
  if (index < 0) return false;
  TBBUTTON button{};
  SendMessageW(bar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
  const PopupButton* popup = PopupFor(state, button.idCommand);
  HMENU sub = popup && state.menu ? GetSubMenu(state.menu, popup->popupIndex) : nullptr;
  // A popup button that is disabled or has no submenu still counts as handled, so the press is
  // swallowed. A plain command returns false and goes on to the tool bar.
  if (!sub || !(button.fsState & TBSTATE_ENABLED)) return popup != nullptr;
  RECT r;
  SendMessageW(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  POINT corner{r.left, r.top};
  ClientToScreen(bar, &corner);
  SendMessageW(bar, TB_PRESSBUTTON, static_cast<WPARAM>(button.idCommand), TRUE);
  SetForegroundWindow(state.owner);  // so that a tap elsewhere closes the menu
  TrackPopupMenuEx(sub, TPM_LEFTALIGN | TPM_BOTTOMALIGN, corner.x, corner.y, state.owner, nullptr);
  SendMessageW(bar, TB_PRESSBUTTON, static_cast<WPARAM>(button.idCommand), FALSE);
  return true;
}

// ---- the bar's window procedure --------------------------------------------

void DestroyState(HWND bar, MenuBarState* state) {
  // The property is removed only while it names this bar, so that another bar recorded for the
  // owner is left alone.
  if (GetPropW(state->owner, kMenuBarProp) == bar) RemovePropW(state->owner, kMenuBarProp);
  if (state->tooltip) DestroyWindow(state->tooltip);
  if (state->menu) DestroyMenu(state->menu);
  if (state->background) DeleteObject(state->background);
  delete state;
}

bool ChangesButtons(UINT message) {
  return message == TB_ADDBUTTONSW || message == TB_INSERTBUTTONW || message == TB_DELETEBUTTON ||
         message == TB_SETBUTTONINFOW || message == TB_AUTOSIZE;
}

LRESULT CALLBACK MenuBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
  auto* state = reinterpret_cast<MenuBarState*>(data);
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND: {
      // A top-level tool bar has no parent to paint the room after its buttons.
      RECT r;
      GetClientRect(bar, &r);
      HBRUSH brush = state->background ? state->background : GetSysColorBrush(COLOR_BTNFACE);
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      if (OpenPopupAt(bar, *state, lParam)) return 0;
      break;
    case TB_SETTOOLTIPS:
      // With a null lParam the message keeps its standard meaning, a tooltip handle in wParam, and
      // goes to the tool bar.
      if (lParam) return SetTipStrings(bar, *state, wParam, lParam);
      break;
    case TB_GETTOOLTIPS:
      if (state->tooltip) return reinterpret_cast<LRESULT>(state->tooltip);
      break;
    case WM_NCDESTROY:
      // The subclass comes off before the state is deleted, so no later message can reach
      // MenuBarProc with a dangling pointer.
      RemoveWindowSubclass(bar, MenuBarProc, id);
      DestroyState(bar, state);
      return DefSubclassProc(bar, message, wParam, lParam);
  }
  // The tool bar acts first, since RefreshTips reads the new buttons back from it. The messages
  // RefreshTips sends to the bar are not in ChangesButtons, so this does not recurse.
  LRESULT result = DefSubclassProc(bar, message, wParam, lParam);
  if (ChangesButtons(message)) RefreshTips(bar, *state);
  return result;
}

// ---- building the buttons --------------------------------------------------

int AddString(HWND bar, const std::wstring& text) {
  std::wstring list = text;
  list.push_back(L'\0');  // the list ends with an empty string
  // c_str() supplies the second terminator, so "File" goes out as four letters and two nulls. The
  // result is the index of the new string in the bar's pool.
  return static_cast<int>(SendMessageW(bar, TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(list.c_str())));
}

bool AddButton(HWND bar, int image, int command, BYTE state, BYTE style, const std::wstring& text) {
  TBBUTTON button{};
  button.iBitmap = image;
  button.idCommand = command;
  button.fsState = state;
  button.fsStyle = style;
  button.iString = text.empty() ? -1 : AddString(bar, text);
  return SendMessageW(bar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button)) != FALSE;
}

std::wstring MenuItemText(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = text;
  info.cch = static_cast<UINT>(std::size(text) - 1);
  if (!GetMenuItemInfoW(menu, position, TRUE, &info)) return {};
  return text;
}

// One button per top-level item of the menu.
bool BuildFromMenu(HWND bar, MenuBarState& state) {
  int count = GetMenuItemCount(state.menu);
  if (count < 0) return false;
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STATE;
    if (!GetMenuItemInfoW(state.menu, static_cast<UINT>(i), TRUE, &info)) return false;
    if (info.fType & MFT_SEPARATOR) {
      AddButton(bar, 0, 0, 0, BTNS_SEP, {});
      continue;
    }
    // A popup gets a command made from its position. Separators are counted in i as well, which
    // keeps it valid as the index for GetSubMenu.
    int command = info.hSubMenu ? kFirstPopupCommand + i : static_cast<int>(info.wID);
    if (info.hSubMenu) state.popups.push_back({command, i});
    BYTE enabled = (info.fState & MFS_DISABLED) ? 0 : TBSTATE_ENABLED;
    std::wstring text = MenuItemText(state.menu, static_cast<UINT>(i));
    if (!AddButton(bar, I_IMAGENONE, command, enabled, BTNS_AUTOSIZE, text)) return false;
  }
  return true;
}

std::wstring ResourceString(HINSTANCE instance, UINT id) {
  const wchar_t* text = nullptr;
  // With a buffer size of zero LoadStringW stores a pointer to the resource itself instead of
  // copying. That text need not end in a null, so the copy relies on the length.
  int length = LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 && text ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

// The menu bar resource: buttons with their strings, popups of a menu.
bool BuildFromResource(HWND bar, MenuBarState& state, HINSTANCE instance, const WORD* words, std::size_t wordCount) {
  if (wordCount < kResourceHeaderWords) return false;
  std::size_t buttons = words[1];
  // Three buttons need 2 + 3 * 7 = 23 words; a resource of 22 is refused before any button is
  // read.
  if (wordCount < kResourceHeaderWords + buttons * kResourceButtonWords) return false;
  if (words[0]) state.menu = LoadMenuW(instance, MAKEINTRESOURCEW(words[0]));
  for (std::size_t b = 0; b < buttons; ++b) {
    const WORD* w = words + kResourceHeaderWords + b * kResourceButtonWords;
    // The word is signed: 0xFFFE has to become -2, which is I_IMAGENONE.
    int image = static_cast<short>(w[0]);
    BYTE style = static_cast<BYTE>(w[3]);
    std::wstring text = (style & BTNS_SEP) ? std::wstring() : ResourceString(instance, w[4]);
    if (w[6] != NOMENU) state.popups.push_back({w[1], w[6]});
    if (!AddButton(bar, image, w[1], static_cast<BYTE>(w[2]), style, text)) return false;
  }
  return true;
}

bool BuildButtons(HWND bar, MenuBarState& state, const SHMENUBARINFO& info) {
  if (info.dwFlags & SHCMBF_EMPTYBAR) return true;
  HINSTANCE instance = info.hInstRes;
  LPCWSTR id = MAKEINTRESOURCEW(info.nToolBarId);
  if (!(info.dwFlags & SHCMBF_HMENU)) {
    HRSRC found = FindResourceW(instance, id, RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    // Once button data is found its result is final: a malformed resource fails the bar rather
    // than falling back to a menu.
    if (data)
      return BuildFromResource(bar, state, instance, static_cast<const WORD*>(data),
                               SizeofResource(instance, found) / sizeof(WORD));
  }
  state.menu = LoadMenuW(instance, id);
  return state.menu && BuildFromMenu(bar, state);
}

HWND CreateBarWindow(const SHMENUBARINFO& info) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // The whole strip, narrowed below when a host is found and the panel button is not hidden. The
  // std::min keeps the width from going negative: a 50-pixel button on a 40-pixel strip leaves 0.
  RECT r = ShellMenuBarRect();
  // The input panel button of the desktop's host keeps the right end of the strip.
  if (!(info.dwFlags & SHCMBF_HIDESIPBUTTON) && hostlink::FindHost() != nullptr)
    r.right -= std::min<LONG>(sip::PanelButtonWidth(r.bottom - r.top), r.right - r.left);
  DWORD style =
      WS_POPUP | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
  HWND bar = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TOOLBARCLASSNAMEW, L"", style, r.left, r.top,
                             r.right - r.left, r.bottom - r.top, info.hwndParent, nullptr, info.hInstRes, nullptr);
  if (!bar) return nullptr;
  // Has to come before any bitmap or button is added: the tool bar learns the size of TBBUTTON
  // from it.
  SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(bar, TB_SETPARENT, reinterpret_cast<WPARAM>(info.hwndParent), 0);
  return bar;
}

bool ValidInfo(const SHMENUBARINFO* info) {
  // In a 32-bit build both sizes are 36. In a 64-bit build the structure takes 56 bytes, and 36 is
  // still accepted.
  return info && (info->cbSize == kShMenuBarInfoDeviceSize || info->cbSize == sizeof *info) &&
         IsWindow(info->hwndParent);
}

}  // namespace

BOOL SHCreateMenuBar(PSHMENUBARINFO info) {
  if (!ValidInfo(info)) return FALSE;
  info->hwndMB = nullptr;
  HWND bar = CreateBarWindow(*info);
  if (!bar) return FALSE;
  auto* state = new MenuBarState;
  state->owner = info->hwndParent;
  if (info->dwFlags & SHCMBF_COLORBK) state->background = CreateSolidBrush(info->clrBk);
  // Once this succeeds, WM_NCDESTROY frees the state; until then it belongs to this function.
  if (!SetWindowSubclass(bar, MenuBarProc, kMenuBarSubclassId, reinterpret_cast<DWORD_PTR>(state))) {
    delete state;
    DestroyWindow(bar);
    return FALSE;
  }
  // Images go in before the buttons, so this bitmap's first image has index 0 when the buttons
  // refer to it.
  if (info->nBmpId && info->cBmpImages > 0)
    CommandBar_AddBitmap(bar, info->hInstRes, info->nBmpId, info->cBmpImages, kDefaultImageSize, kDefaultImageSize);
  if (!BuildButtons(bar, *state, *info)) {
    DestroyWindow(bar);  // the subclass frees the state
    return FALSE;
  }
  // The old bar goes only after the new one is complete, so a failure leaves it in use. It has to
  // be looked up before the property is overwritten.
  if (HWND old = SHFindMenuBar(info->hwndParent)) DestroyWindow(old);
  SetPropW(info->hwndParent, kMenuBarProp, bar);
  if (!(info->dwFlags & SHCMBF_HIDDEN)) ShowWindow(bar, SW_SHOWNOACTIVATE);
  info->hwndMB = bar;
  return TRUE;
}

HWND SHFindMenuBar(HWND window) {
  if (!IsWindow(window)) return nullptr;
  auto bar = static_cast<HWND>(GetPropW(window, kMenuBarProp));
  return bar && IsWindow(bar) ? bar : nullptr;
}

int CommandBar_AddBitmap(HWND bar, HINSTANCE hInst, int idBitmap, int imageCount, int imageWidth, int imageHeight) {
  if (!IsWindow(bar) || imageCount <= 0) return -1;
  // The image size has to be set before the first bitmap is added; a zero or negative size leaves
  // it as it is.
  if (imageWidth > 0 && imageHeight > 0) SendMessageW(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(imageWidth, imageHeight));
  TBADDBITMAP add{hInst, static_cast<UINT_PTR>(idBitmap)};
  return static_cast<int>(
      SendMessageW(bar, TB_ADDBITMAP, static_cast<WPARAM>(imageCount), reinterpret_cast<LPARAM>(&add)));
}
