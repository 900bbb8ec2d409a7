// The choice list window.
#include "keyboard/client/ChoiceListWindow_win.h"

#include <string>

#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"

namespace zendra {
namespace {

// Shows a ChoiceListState in a popup list box and supplies the measurements from which that state
// is placed. The font has to be set first, since UpdateChoiceMetrics reads the item height and
// ListTextWidth the text widths from it; UpdateChoiceList then computes the state, and
// ShowChoiceListWindow displays it. Each item carries its slide's store index as item data, which
// serves both to detect changed contents and to report the selection.
constexpr wchar_t kListBoxClass[] = L"LISTBOX";

// Width of a text in the list's font.
std::int32_t ListTextWidth(void* context, const std::u16string& text) {
  HWND list = static_cast<HWND>(context);
  HDC dc = GetDC(list);
  if (!dc) return 0;
  // A fresh device context has the system font selected, which would give widths that do not match
  // the list.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
  SIZE size{};
  const std::wstring wideText = wide::toWide(text);
  GetTextExtentPoint32W(dc, wideText.c_str(), static_cast<int>(wideText.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  return size.cx;
}

// True when the list already holds exactly these items.
bool HoldsItems(HWND list, const ChoiceListState& state) {
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  // A failed count is LB_ERR (-1), which matches no size, so the list gets refilled.
  if (count != static_cast<LRESULT>(state.items.size())) return false;
  for (std::size_t i = 0; i < state.items.size(); ++i) {
    if (SendMessageW(list, LB_GETITEMDATA, i, 0) != state.items[i].slideIndex) return false;
  }
  return true;
}

void Fill(HWND list, const ChoiceListState& state) {
  // Keeps the list from repainting for every item added; the caller invalidates it afterwards.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const ChoiceItem& item : state.items) {
    const std::wstring text = wide::toWide(item.text);
    const LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index >= 0) SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(index), item.slideIndex);
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

}  // namespace

HWND CreateChoiceListWindow(HINSTANCE instance) {
  // Without LBS_SORT the items stay in the state's order, on which the selected index depends.
  // WS_EX_NOACTIVATE keeps a click from taking the activation from the application being typed
  // into.
  return CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kListBoxClass, L"",
                         WS_POPUP | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS, 0, 0, 0, 0, nullptr, nullptr, instance,
                         nullptr);
}

void SetChoiceListFont(HWND list, HFONT font) {
  if (list) SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void ShowChoiceListWindow(HWND list, const ChoiceListState& state) {
  if (!list) return;
  if (!HoldsItems(list, state)) Fill(list, state);
  SetWindowPos(list, HWND_TOPMOST, state.left, state.top, state.width, state.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Must follow Fill, because resetting the content drops the selection.
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(state.selected), 0);
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
}

void UpdateChoiceMetrics(ChoiceMetrics& metrics, HWND list, HWND keyboardWindow) {
  metrics.context = list;
  metrics.textWidth = ListTextWidth;
  const LRESULT itemHeight = list ? SendMessageW(list, LB_GETITEMHEIGHT, 0, 0) : 0;
  metrics.itemHeight = itemHeight > 0 ? static_cast<std::int32_t>(itemHeight) : 0;
  metrics.borderWidth = GetSystemMetrics(SM_CXBORDER);
  metrics.borderHeight = GetSystemMetrics(SM_CYBORDER);
  metrics.screenWidth = HandheldScreenWidth();
  POINT origin{0, 0};
  if (keyboardWindow) ClientToScreen(keyboardWindow, &origin);
  metrics.keyboardScreenLeft = origin.x;
  metrics.keyboardScreenTop = origin.y;
}

int SelectedSlideIndex(HWND list) {
  const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return -1;
  return static_cast<int>(SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
}

}  // namespace zendra
