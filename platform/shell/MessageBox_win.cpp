// The handheld message box: a dialog built at run time from MessageBoxLayout.
#include "platform/shell/MessageBox_win.h"

#include <algorithm>
#include <string>

#include "platform/shell/MessageBoxLayout.h"
#include "platform/sip/InputPanel_win.h"

namespace {

// Runs a modal dialog whose size and controls are worked out from the text when it opens.
// HandheldMessageBox fills one BoxState and hands its address to BoxProc, which keeps it in
// DWLP_USER for the later messages. On WM_INITDIALOG, OpenBox has the layout measured first, then
// makes the controls from it and centres the box. A click ends in OnCommand, whose EndDialog
// supplies the answer. The state and its font live in HandheldMessageBox's frame, so they outlast
// the dialog.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kBoxExStyle = WS_EX_DLGMODALFRAME;
constexpr int kTextId = 0xFFFF;  // the text control
constexpr int kMaxButtons = 3;
constexpr int kButtonHeightQuarters = 7;  // a button: seven quarters of a text line high
constexpr int kButtonWidthLines = 5;      // the narrowest button: five text lines wide

// Only the first count entries of ids and labels are meaningful; the same index in both arrays
// describes one button, counted from the left.
struct ButtonSet {
  int count;
  int ids[kMaxButtons];
  const wchar_t* labels[kMaxButtons];
};

// MB_OK ... MB_CANCELTRYCONTINUE, in the order of their values.
const ButtonSet kButtonSets[] = {
    {1, {IDOK}, {L"OK"}},
    {2, {IDOK, IDCANCEL}, {L"OK", L"Cancel"}},
    {3, {IDABORT, IDRETRY, IDIGNORE}, {L"&Abort", L"&Retry", L"&Ignore"}},
    {3, {IDYES, IDNO, IDCANCEL}, {L"&Yes", L"&No", L"Cancel"}},
    {2, {IDYES, IDNO}, {L"&Yes", L"&No"}},
    {2, {IDRETRY, IDCANCEL}, {L"&Retry", L"Cancel"}},
    {3, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, {L"Cancel", L"&Try Again", L"&Continue"}},
};

// A dialog template without controls; they are made when the box opens.
struct alignas(4) BoxTemplate {
  // The three words behind the header are part of the template format. Left at zero they mean no
  // menu, the standard dialog class and an empty title; without DS_SETFONT no font data has to
  // follow.
  DLGTEMPLATE header;
  WORD menu;
  WORD windowClass;
  WORD title;
};

// Filled in two steps: HandheldMessageBox sets everything up to font, and LayOut adds metrics and
// layout once there is a window to measure with. The text and caption pointers are borrowed from
// the caller, which is blocked while the box is open.
struct BoxState {
  const wchar_t* text = nullptr;
  const wchar_t* caption = nullptr;
  UINT type = 0;
  const ButtonSet* buttons = nullptr;
  HFONT font = nullptr;
  msgbox::BoxMetrics metrics{};
  msgbox::BoxLayout layout;
};

// Measures with whatever font is selected in the DC at the time of the call, so the font must be
// selected before the layout runs. The DC is not owned and must outlive the object.
class DcTextWidth : public msgbox::TextWidth {
 public:
  explicit DcTextWidth(HDC dc) : dc_(dc) {}
  std::int32_t Of(std::u16string_view text) const override {
    SIZE size{};
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
    return size.cx;
  }

 private:
  HDC dc_;
};

// The cast relies on wchar_t being 16 bits wide on Windows, the same as char16_t.
std::u16string U16(const wchar_t* text) {
  return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}

RECT VisibleArea() {
  SIPINFO info{};
  info.cbSize = sizeof info;
  SipGetInfo(&info);
  return info.rcVisibleDesktop;
}

// Every size follows from the text font's line height. With a line of 13 pixels the margin and gap
// are 13 / 2 = 6, the narrowest button is 13 * 5 = 65 wide and a button is 13 * 7 / 4 = 22 high.
msgbox::BoxMetrics MetricsFor(const TEXTMETRICW& tm) {
  RECT frame{0, 0, 0, 0};
  // Growing an empty rectangle by the frame moves left and top below zero, so right - left and
  // bottom - top are the whole thickness of frame and caption.
  AdjustWindowRectEx(&frame, kBoxStyle, FALSE, kBoxExStyle);
  const int line = tm.tmHeight;
  const int margin = line / 2;
  const int frameWidth = frame.right - frame.left;
  return msgbox::BoxMetrics{line,
                            margin,
                            line * kButtonWidthLines,
                            line * kButtonHeightQuarters / 4,
                            margin,
                            frameWidth,
                            static_cast<int>(frame.bottom - frame.top),
                            GetSystemMetrics(SM_CXVSCROLL),
                            frameWidth + GetSystemMetrics(SM_CXSIZE) + 2 * margin};
}

// Lays the box out in the visible area in its font and the caption's.
void LayOut(HWND box, BoxState& state, const RECT& area) {
  HDC dc = GetDC(box);
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  HFONT captionFont = CreateFontIndirectW(&ncm.lfCaptionFont);
  HGDIOBJ old = SelectObject(dc, captionFont);
  DcTextWidth captionWidth(dc);
  // A second DC lets the text font stay selected beside the caption font, since LayOutBox measures
  // with both in one call.
  HDC textDc = CreateCompatibleDC(dc);
  SelectObject(textDc, state.font);
  TEXTMETRICW tm{};
  GetTextMetricsW(textDc, &tm);
  state.metrics = MetricsFor(tm);
  state.layout = msgbox::LayOutBox(U16(state.text), U16(state.caption), state.buttons->count, area.right - area.left,
                                   area.bottom - area.top, state.metrics, DcTextWidth(textDc), captionWidth);
  // The memory DC goes first, which releases state.font; the caption font is deselected before it
  // is deleted, because a font still selected in a DC must not be deleted.
  DeleteDC(textDc);
  SelectObject(dc, old);
  DeleteObject(captionFont);
  ReleaseDC(box, dc);
}

// Takes r in the box's client coordinates and turns its edges into a width and height. The control
// only borrows the font, which must therefore live until the box is closed.
HWND MakeChild(HWND box, const wchar_t* cls, const wchar_t* text, DWORD style, int id, RECT r, HFONT font) {
  HWND child =
      CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                      box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// The text: drawn line by line, or in a read-only field that scrolls.
void MakeText(HWND box, const BoxState& state, int margin) {
  const msgbox::BoxLayout& b = state.layout;
  RECT r{margin, margin, margin + b.textWidth, margin + b.textHeight};
  if (!b.scrolls) {
    // An owner-drawn static makes the box receive WM_DRAWITEM, where DrawLines paints the wrapped
    // lines instead of the raw text given here.
    MakeChild(box, L"STATIC", state.text, SS_OWNERDRAW, kTextId, r, state.font);
    return;
  }
  std::u16string joined;
  for (const std::u16string& line : b.lines) joined += (joined.empty() ? u"" : u"\r\n") + line;
  // Broken at the line ends only: the lines are wrapped already.
  HWND field = MakeChild(box, L"EDIT", reinterpret_cast<const wchar_t*>(joined.c_str()),
                         ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL, kTextId, r, state.font);
  // The layout wrapped the lines to the full text width, so the field's own margins would cut into
  // them.
  SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

// Makes the controls, places the box in the middle of the visible area; the default
// button has the focus.
void OpenBox(HWND box, BoxState& state) {
  const RECT area = VisibleArea();
  // Must come before any control is made: the positions below are all read from the metrics and
  // layout it stores.
  LayOut(box, state, area);
  const msgbox::BoxLayout& b = state.layout;
  const msgbox::BoxMetrics& m = state.metrics;
  SetWindowTextW(box, reinterpret_cast<const wchar_t*>(b.caption.c_str()));
  MakeText(box, state, m.margin);
  // The MB_DEFBUTTON value counts from zero after the shift and is capped at the last button:
  // MB_DEFBUTTON3 gives 2, which becomes 1 in a box with two buttons.
  const int defaultIndex = std::min<int>((state.type & MB_DEFMASK) >> 8, state.buttons->count - 1);
  const int top = b.textHeight + 2 * m.margin;
  HWND focus = nullptr;
  for (int i = 0; i < state.buttons->count; ++i) {
    const int left = b.buttonsLeft + i * (b.buttonWidth + m.buttonGap);
    const DWORD style = WS_TABSTOP | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND button = MakeChild(box, L"BUTTON", state.buttons->labels[i], style, state.buttons->ids[i],
                            RECT{left, top, left + b.buttonWidth, top + m.buttonHeight}, state.font);
    if (i == defaultIndex) focus = button;
  }
  // The area's origin is added because the visible area need not start at 0, 0. A box 92 wide in
  // an area 240 wide starts (240 - 92) / 2 = 74 pixels from its left edge.
  const int x = area.left + (area.right - area.left - b.width) / 2;
  const int y = area.top + (area.bottom - area.top - b.height) / 2;
  HWND after = (state.type & MB_TOPMOST) ? HWND_TOPMOST : HWND_TOP;
  SetWindowPos(box, after, x, y, b.width, b.height, 0);
  if (state.type & MB_SETFOREGROUND) SetForegroundWindow(box);
  SetFocus(focus);
}

// Steps down by the same line height the layout counted with, so the last line ends where the
// control does. The DC belongs to the system and gets its old font back.
void DrawLines(const BoxState& state, const DRAWITEMSTRUCT& item) {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ old = SelectObject(item.hDC, state.font);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  int y = item.rcItem.top;
  for (const std::u16string& line : state.layout.lines) {
    TextOutW(item.hDC, item.rcItem.left, y, reinterpret_cast<const wchar_t*>(line.c_str()),
             static_cast<int>(line.size()));
    y += state.metrics.lineHeight;
  }
  SelectObject(item.hDC, old);
}

bool HasButton(const ButtonSet& set, int id) {
  return std::find(set.ids, set.ids + set.count, id) != set.ids + set.count;
}

// Escape and the close button answer Cancel where there is one, OK in an OK box, and
// nothing otherwise.
void OnCommand(HWND box, const BoxState& state, int id) {
  // Notifications from the text field arrive here too; their id is in no button set, so they fall
  // through without closing the box.
  if (HasButton(*state.buttons, id)) {
    EndDialog(box, id);
  } else if (id == IDCANCEL && state.buttons->count == 1) {
    EndDialog(box, state.buttons->ids[0]);
  }
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer; messages sent earlier in the window's
  // creation are the reason for the checks below.
  auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(box, DWLP_USER, lParam);
      OpenBox(box, *reinterpret_cast<BoxState*>(lParam));
      return FALSE;  // the focus is set
    case WM_DRAWITEM:
      if (state && wParam == kTextId) DrawLines(*state, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (state) OnCommand(box, *state, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

// The caller owns the font and deletes it once no control uses it.
HFONT MessageFont() {
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  return CreateFontIndirectW(&ncm.lfMessageFont);
}

}  // namespace

int HandheldMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
  const UINT set = type & MB_TYPEMASK;
  // The mask leaves 0 to 15 but the table has seven rows, so types 7 to 15 return 0 before
  // anything is created.
  if (set >= sizeof kButtonSets / sizeof kButtonSets[0]) return 0;
  BoxState state;
  state.text = text ? text : L"";
  state.caption = caption ? caption : L"Error";
  state.type = type;
  state.buttons = &kButtonSets[set];
  state.font = MessageFont();
  BoxTemplate box{};
  box.header.style = kBoxStyle;
  box.header.dwExtendedStyle = kBoxExStyle | ((type & MB_TOPMOST) ? WS_EX_TOPMOST : 0);
  const INT_PTR answer =
      DialogBoxIndirectParamW(nullptr, &box.header, owner, BoxProc, reinterpret_cast<LPARAM>(&state));
  if (state.font) DeleteObject(state.font);
  // DialogBoxIndirectParamW gives 0 or -1 when the box could not be run; both are reported as 0,
  // which is no button's id.
  return answer > 0 ? static_cast<int>(answer) : 0;
}
