// Vertical scrolling of a sheet page whose controls reach below the room it has.
#include "keyboard/tools/options/PageScroll_win.h"

#include <algorithm>

namespace zendra {
namespace {

constexpr int kPageMargin = 4;  // pixels kept after the last control and before the right edge
constexpr int kLineStep = 16;   // pixels an arrow of the scroll bar moves

RECT RectInPage(HWND page, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

SCROLLINFO ScrollRecord(UINT mask) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = mask;
  return info;
}

int ScrollPosition(HWND page) {
  SCROLLINFO info = ScrollRecord(SIF_POS);
  return GetScrollInfo(page, SB_VERT, &info) ? info.nPos : 0;
}

void MoveTo(HWND page, int from, int to) {
  if (from == to) return;
  ScrollWindowEx(page, 0, from - to, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  SetScrollPos(page, SB_VERT, to, TRUE);
}

// The lowest bottom edge of the page's controls, and every control narrowed to end
// inside `right`.
int ContentBottom(HWND page, LONG right) {
  int bottom = 0;
  for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT r = RectInPage(page, child);
    if (r.right > right && right > r.left) {
      SetWindowPos(child, nullptr, 0, 0, right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
    }
    bottom = std::max<int>(bottom, r.bottom);
  }
  return bottom;
}

}  // namespace

void FitPageScroll(HWND page) {
  MoveTo(page, ScrollPosition(page), 0);
  RECT client;
  GetClientRect(page, &client);
  const int content = ContentBottom(page, client.right - kPageMargin) + kPageMargin;
  const bool scrolls = content > client.bottom;
  ShowScrollBar(page, SB_VERT, scrolls);
  if (!scrolls) return;
  GetClientRect(page, &client);  // without the scroll bar's width
  ContentBottom(page, client.right - kPageMargin);
  SCROLLINFO info = ScrollRecord(SIF_RANGE | SIF_PAGE | SIF_POS);
  info.nMax = content - 1;
  info.nPage = static_cast<UINT>(client.bottom);
  SetScrollInfo(page, SB_VERT, &info, TRUE);
}

bool ScrollPage(HWND page, WPARAM wParam, LPARAM lParam) {
  if (lParam != 0) return false;  // an up-down control's steps
  SCROLLINFO info = ScrollRecord(SIF_ALL);
  if (!GetScrollInfo(page, SB_VERT, &info)) return false;
  const int last = info.nMax - static_cast<int>(info.nPage) + 1;
  int to = info.nPos;
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      to -= kLineStep;
      break;
    case SB_LINEDOWN:
      to += kLineStep;
      break;
    case SB_PAGEUP:
      to -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      to += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      to = info.nTrackPos;
      break;
    case SB_TOP:
      to = 0;
      break;
    case SB_BOTTOM:
      to = last;
      break;
    default:
      return true;
  }
  MoveTo(page, info.nPos, std::clamp(to, 0, std::max(0, last)));
  return true;
}

}  // namespace zendra
