// The help viewer's window: GDI drawing of the laid-out page, scrolling, link taps.
#include "platform/help/HelpWindow_win.h"

#include "platform/WideText.h"
#include "platform/files/FileIo.h"
#include "platform/help/HelpText.h"
#include "platform/shell/HandheldScreen_win.h"

#include <algorithm>
#include <string>
#include <vector>

namespace help {
namespace {

// Shows one help document in a window, with all state kept in a HelpViewer that the window finds
// through its user data. Loading replaces the document, Relayout turns it into placed pieces for
// the client width, and painting draws the pieces that touch the visible part. The measuring
// callbacks and the drawing share one font cache, so text is drawn in the font it was measured
// with. Scroll changes go through UpdateScrollBar, which keeps scrollY in range. The measuring
// device context must exist before the first layout.
constexpr wchar_t kClassName[] = L"HelpViewer";
constexpr wchar_t kCaption[] = L"Help";
constexpr wchar_t kFace[] = L"Tahoma";
constexpr wchar_t kMonoFace[] = L"Courier New";
constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kLinkColour = RGB(0, 0, 204);
constexpr COLORREF kRuleColour = RGB(160, 160, 160);
constexpr int kWheelLines = 3;
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

// Point sizes by heading level: body, h1 to h6, the title line.
constexpr int kPointSizes[kTitleLevel + 1] = {9, 15, 13, 11, 10, 9, 9, 14};

HelpViewer* ViewerOf(HWND window) {
  return reinterpret_cast<HelpViewer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Index into fonts and lineHeights: heading level, then three style bits, then the link bit. Level
// 2 with style bits 5 and a link gives 2 * 16 + 5 * 2 + 1 = 43; the largest, 7 * 16 + 7 * 2 + 1 =
// 127, is the last of the kFontSlots entries. The clamp and the mask keep odd levels and bits
// inside the arrays.
int Slot(const TextStyle& s) {
  int level = std::clamp(s.heading, 0, kTitleLevel);
  return level * 16 + static_cast<int>(s.style & 7u) * 2 + (s.link ? 1 : 0);
}

// Creates the font of a slot on first use and keeps it in the viewer, which owns it until
// ReleaseHelpViewer. Callers must not delete the handle.
HFONT FontFor(HelpViewer& viewer, const TextStyle& s) {
  int slot = Slot(s);
  if (viewer.fonts[slot]) return viewer.fonts[slot];
  int level = std::clamp(s.heading, 0, kTitleLevel);
  LOGFONTW f{};
  // A negative height asks for character height without internal leading, which is what a point
  // size means: 9 points at 96 dpi give -12.
  f.lfHeight = -MulDiv(kPointSizes[level], GetDeviceCaps(viewer.measureDC, LOGPIXELSY), 72);
  f.lfWeight = (s.style & kBold) || level > 0 ? FW_BOLD : FW_NORMAL;
  f.lfItalic = (s.style & kItalic) ? TRUE : FALSE;
  f.lfUnderline = s.link ? TRUE : FALSE;
  f.lfCharSet = DEFAULT_CHARSET;
  f.lfPitchAndFamily = (s.style & kMonospace) ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH;
  wcscpy_s(f.lfFaceName, (s.style & kMonospace) ? kMonoFace : kFace);
  viewer.fonts[slot] = CreateFontIndirectW(&f);
  return viewer.fonts[slot];
}

// Layout callback; context is the HelpViewer that Relayout put into the Measure record.
int MeasureWidth(void* context, const TextStyle& style, std::u16string_view text) {
  auto& viewer = *static_cast<HelpViewer*>(context);
  SelectObject(viewer.measureDC, FontFor(viewer, style));
  SIZE size{};
  std::wstring wide = wide::toWide(text);
  GetTextExtentPoint32W(viewer.measureDC, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

int MeasureHeight(void* context, const TextStyle& style) {
  auto& viewer = *static_cast<HelpViewer*>(context);
  int slot = Slot(style);
  // Zero marks a height not measured yet, so the stored value is at least 1.
  if (viewer.lineHeights[slot] == 0) {
    SelectObject(viewer.measureDC, FontFor(viewer, style));
    TEXTMETRICW tm{};
    GetTextMetricsW(viewer.measureDC, &tm);
    viewer.lineHeights[slot] = std::max(1, static_cast<int>(tm.tmHeight + tm.tmExternalLeading));
  }
  return viewer.lineHeights[slot];
}

int ClientHeight(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return r.bottom;
}

int LongestScroll(const HelpViewer& viewer) {
  return std::max(0, viewer.layout.height - ClientHeight(viewer.window));
}

// Brings scrollY back into range and shows it on the bar. Call it after any change of scrollY,
// page height or client height.
void UpdateScrollBar(HelpViewer& viewer) {
  viewer.scrollY = std::clamp(viewer.scrollY, 0, LongestScroll(viewer));
  // The range is inclusive, hence height - 1. With a page 1000 high and a client 300 high, the bar
  // runs from 0 to 999 with a page of 300, so its last position is 700, the same as LongestScroll.
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  viewer.layout.height - 1,
                  static_cast<UINT>(ClientHeight(viewer.window)),
                  viewer.scrollY,
                  0};
  SetScrollInfo(viewer.window, SB_VERT, &info, TRUE);
}

// Lays the page out again when the width changed or the document is new.
void Relayout(HelpViewer& viewer, bool force) {
  RECT r;
  GetClientRect(viewer.window, &r);
  if (!force && r.right == viewer.layoutWidth) return;
  // Set before UpdateScrollBar, because showing or hiding the bar changes the client width and
  // sends WM_SIZE, which enters Relayout again. That inner call must compare with the width used
  // here.
  viewer.layoutWidth = r.right;
  viewer.layout = LayoutDocument(viewer.document, r.right, Measure{&viewer, MeasureWidth, MeasureHeight});
  UpdateScrollBar(viewer);
  // No erase is needed, since Paint covers the whole client area.
  InvalidateRect(viewer.window, nullptr, FALSE);
}

// Takes any offset, even negative or past the end; UpdateScrollBar clamps it.
void ScrollTo(HelpViewer& viewer, int y) {
  viewer.scrollY = y;
  UpdateScrollBar(viewer);
  InvalidateRect(viewer.window, nullptr, FALSE);
}

void ShowTitle(HelpViewer& viewer) {
  std::wstring title = viewer.document.title.empty() ? kCaption : wide::toWide(viewer.document.title);
  SetWindowTextW(viewer.window, title.c_str());
}

// A colon at index 0 or 1 does not count, so "C:\a.htm" is a file while "http:" with its colon at
// 4 has a scheme.
bool HasScheme(std::u16string_view reference) {
  std::size_t colon = reference.find(u':');
  return colon != std::u16string_view::npos && colon > 1;  // "C:" is a drive
}

// A link: an anchor of this document, or another local document.
void FollowLink(HelpViewer& viewer, int link) {
  if (link < 0 || static_cast<std::size_t>(link) >= viewer.document.links.size()) return;
  std::u16string file, anchor;
  // file and anchor are strings of their own, so they stay valid when LoadHelpDocument replaces
  // the document and its links.
  SplitFragment(viewer.document.links[static_cast<std::size_t>(link)], file, anchor);
  if (HasScheme(file)) return;
  // An empty file means a link within this document, which is not loaded again. Relative names
  // start from the folder of the shown document.
  if (!file.empty() && !LoadHelpDocument(viewer, ResolvePath(FolderOf(viewer.path), file))) {
    MessageBeep(MB_ICONWARNING);
    return;
  }
  // The jump comes after loading because it needs the new layout. Without an anchor, or with an
  // unknown one, the page goes to its top.
  if (anchor.empty() || !JumpToAnchor(viewer, anchor)) ScrollTo(viewer, 0);
}

// ---- painting ----------------------------------------------------------------

// The advance of each character as the layout measured it. Without them GDI may space
// the glyphs of a run its own way, and a run drawn wider than measured covers the space
// before the next run.
std::vector<INT> MeasuredAdvances(HelpViewer& viewer, HFONT font, const std::wstring& text) {
  std::vector<INT> advances(text.size());
  if (text.empty()) return advances;
  SelectObject(viewer.measureDC, font);
  SIZE size{};
  if (!GetTextExtentExPointW(viewer.measureDC, text.c_str(), static_cast<int>(text.size()), 0, nullptr, advances.data(),
                             &size))
    return {};
  // The call returns running totals, so each becomes a difference: 6, 11, 18 turns into 6, 5, 7.
  // Going from the end keeps the total on the left intact until it has been subtracted.
  for (std::size_t i = advances.size() - 1; i > 0; --i) advances[i] -= advances[i - 1];
  return advances;
}

// top is the page offset shown at the upper edge of dc. The font stays selected in dc; DrawPage
// puts the old one back.
void DrawPiece(HelpViewer& viewer, HDC dc, const Piece& p, int top) {
  if (p.kind == PieceKind::Rule) {
    RECT r{p.x, p.y - top, p.x + p.width, p.y - top + p.height};
    HBRUSH brush = CreateSolidBrush(kRuleColour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    return;
  }
  HFONT font = FontFor(viewer, p.textStyle);
  SelectObject(dc, font);
  SetTextColor(dc, p.textStyle.link ? kLinkColour : kTextColour);
  std::wstring text = wide::toWide(p.text);
  std::vector<INT> advances = MeasuredAdvances(viewer, font, text);
  ExtTextOutW(dc, p.x, p.y - top, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), advances.data());
}

// Draws into a bitmap first and copies it in one step, so the cleared background never shows on
// screen.
void Paint(HelpViewer& viewer) {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(viewer.window, &ps);
  RECT client;
  GetClientRect(viewer.window, &client);
  HDC dc = CreateCompatibleDC(screen);
  // At least one pixel each way, as the client area can be empty.
  HBITMAP buffer = CreateCompatibleBitmap(screen, std::max(1L, client.right), std::max(1L, client.bottom));
  HGDIOBJ oldBitmap = SelectObject(dc, buffer);
  DrawPage(viewer, dc, client);
  BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted properly while it is selected, so the old one goes back first.
  SelectObject(dc, oldBitmap);
  DeleteObject(buffer);
  DeleteDC(dc);
  EndPaint(viewer.window, &ps);
}

// ---- input -------------------------------------------------------------------

int BodyLine(HelpViewer& viewer) {
  return MeasureHeight(&viewer, TextStyle{});
}

void OnVScroll(HelpViewer& viewer, WPARAM wParam) {
  // A page step leaves one body line in view: a client height of 300 with lines of 14 moves by
  // 286.
  int page = std::max(1, ClientHeight(viewer.window) - BodyLine(viewer));
  int y = viewer.scrollY;
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      y -= BodyLine(viewer);
      break;
    case SB_LINEDOWN:
      y += BodyLine(viewer);
      break;
    case SB_PAGEUP:
      y -= page;
      break;
    case SB_PAGEDOWN:
      y += page;
      break;
    case SB_TOP:
      y = 0;
      break;
    case SB_BOTTOM:
      y = LongestScroll(viewer);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The message carries only 16 bits of the position; nTrackPos has all 32, which long pages
      // need.
      SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(viewer.window, SB_VERT, &info);
      y = info.nTrackPos;
      break;
    }
    default:
      return;
  }
  ScrollTo(viewer, y);
}

// Keys reuse the scroll bar's actions, so both move by the same steps.
void OnKey(HelpViewer& viewer, WPARAM key) {
  static const struct {
    WPARAM key;
    WORD action;
  } kKeys[] = {{VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
               {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
  for (const auto& k : kKeys)
    if (k.key == key) OnVScroll(viewer, k.action);
  if (key == VK_ESCAPE) PostMessageW(viewer.window, WM_CLOSE, 0, 0);
}

int LinkUnder(HelpViewer& viewer, LPARAM lParam) {
  // The casts to short keep the sign of negative coordinates.
  int x = static_cast<short>(LOWORD(lParam));
  int y = static_cast<short>(HIWORD(lParam));
  return LinkAt(viewer.layout, x, y + viewer.scrollY);
}

// WM_SETCURSOR carries no position, so the cursor is asked for it. False leaves the default
// handling to set the class arrow.
bool OnSetCursor(HelpViewer& viewer) {
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(viewer.window, &pt);
  if (LinkAt(viewer.layout, pt.x, pt.y + viewer.scrollY) == kNoLink) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

LRESULT CALLBACK HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Stores the viewer before CreateWindowExW returns, because the messages sent during creation
  // already use it and its window handle. Messages that come earlier find no viewer and get the
  // default handling.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<HelpViewer*>(create->lpCreateParams)->window = window;
  }
  HelpViewer* viewer = ViewerOf(window);
  if (!viewer) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
      Relayout(*viewer, false);
      // Relayout returns early when only the height changed, but the bar's page size and the
      // scroll limit still depend on it.
      UpdateScrollBar(*viewer);
      return 0;
    case WM_PAINT:
      Paint(*viewer);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_VSCROLL:
      OnVScroll(*viewer, wParam);
      return 0;
    case WM_MOUSEWHEEL:
      // One notch forward (120) with lines of 14 moves up by 1 * 3 * 14 = 42.
      ScrollTo(*viewer,
               viewer->scrollY - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelLines * BodyLine(*viewer));
      return 0;
    case WM_KEYDOWN:
      OnKey(*viewer, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      viewer->pressedLink = LinkUnder(*viewer, lParam);
      return 0;
    case WM_LBUTTONUP: {
      int link = LinkUnder(*viewer, lParam);
      // A link is followed only when press and release hit the same one, so sliding off it cancels
      // the tap.
      if (link != kNoLink && link == viewer->pressedLink) FollowLink(*viewer, link);
      viewer->pressedLink = kNoLink;
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && OnSetCursor(*viewer)) return TRUE;
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void DrawPage(HelpViewer& viewer, HDC dc, const RECT& client) {
  HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  for (const Piece& p : viewer.layout.pieces) {
    // Pieces wholly above or below the view are skipped; both sides are in page coordinates.
    if (p.y + p.height < viewer.scrollY || p.y > viewer.scrollY + client.bottom) continue;
    DrawPiece(viewer, dc, p, viewer.scrollY);
  }
  SelectObject(dc, oldFont);
}

bool LoadHelpDocument(HelpViewer& viewer, const std::u16string& path) {
  std::string bytes;
  // Reading comes before any change, so a failure leaves the shown document as it was.
  if (!files::ReadFileBytes(files::NativePath(path), bytes, kLargestFile)) return false;
  viewer.document = ParseHtml(DecodeFileText(bytes));
  viewer.path = path;
  viewer.scrollY = 0;
  // Before the window exists there is no width to lay out for; CreateHelpWindow then does the
  // title and the layout.
  if (viewer.window) {
    ShowTitle(viewer);
    Relayout(viewer, true);
  }
  return true;
}

bool JumpToAnchor(HelpViewer& viewer, std::u16string_view anchor) {
  int y = AnchorOffset(viewer.document, viewer.layout, anchor);
  if (y < 0) return false;
  // Near the end of the page the clamp wins: an anchor at 900 on a page 1000 high with a client
  // height of 300 stops at 700.
  ScrollTo(viewer, y);
  return true;
}

// The window keeps a pointer to viewer, which must stay in place as long as the window lives. The
// window is created without WS_VISIBLE, so it is still hidden on return.
HWND CreateHelpWindow(HelpViewer& viewer, HINSTANCE instance) {
  // Made first, because a WM_SIZE during creation may already lay out and measure text.
  viewer.measureDC = CreateCompatibleDC(nullptr);
  WNDCLASSW wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = HelpWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);
  const RECT screen = HandheldScreenRect();
  HWND window =
      CreateWindowExW(0, kClassName, kCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VSCROLL, screen.left, screen.top,
                      screen.right - screen.left, screen.bottom - screen.top, nullptr, nullptr, instance, &viewer);
  if (!window) return nullptr;
  ShowTitle(viewer);
  Relayout(viewer, true);
  return window;
}

void ReleaseHelpViewer(HelpViewer& viewer) {
  for (HFONT& font : viewer.fonts) {
    if (font) DeleteObject(font);
    // Cleared handles make a second call harmless.
    font = nullptr;
  }
  if (viewer.measureDC) DeleteDC(viewer.measureDC);
  viewer.measureDC = nullptr;
}

}  // namespace help
