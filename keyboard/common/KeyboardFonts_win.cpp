// Fonts and window placement of the keyboard's windows.
#include "keyboard/common/KeyboardFonts_win.h"

#include <string>
#include <string_view>

#include "keyboard/common/VisibleArea.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

// Makes the fonts of the keyboard's windows from requests in points and finds the area those
// windows may cover. Font heights depend on the screen's resolution, which is read once and then
// kept for the life of the process.
constexpr LONG kBoldWeight = FW_BOLD;                          // 700
constexpr LONG kNormalWeight = FW_NORMAL;                      // 400
constexpr BYTE kSwissDefaultPitch = FF_SWISS | DEFAULT_PITCH;  // 0x20

std::int32_t pixelsPerInch = 0;  // 0 until first read

HFONT MakeRequested(const FontRequest& request) {
  return MakeFont(wide::toWide(request.face).c_str(), request.points, request.bold, request.italic);
}

}  // namespace

std::int32_t ScreenPixelsPerInch() {
  if (pixelsPerInch == 0) {
    HDC screen = GetDC(nullptr);
    pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  return pixelsPerInch;
}

HFONT MakeFont(const wchar_t* face, std::uint32_t points, bool bold, bool italic) {
  LOGFONTW font{};
  font.lfHeight = -FittedFontPixelHeight(points, ScreenPixelsPerInch(), HandheldScreenHeight());
  font.lfWeight = bold ? kBoldWeight : kNormalWeight;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = kSwissDefaultPitch;
  wide::copyBounded<wchar_t, wchar_t>(font.lfFaceName, LF_FACESIZE, std::wstring_view(face ? face : L""));
  return CreateFontIndirectW(&font);
}

// The caller owns the returned font. It can still be null if the fallback cannot be made either.
HFONT MakeSlidesFont(SettingsStore& store, const KeyboardSettings& settings) {
  HFONT font = MakeRequested(SlidesFontRequest(store, settings));
  return font ? font : MakeRequested(FallbackSlidesFont());
}

RECT FitVisibleArea() {
  SIPINFO info{};
  info.cbSize = sizeof(info);
  SipGetInfo(&info);
  RECT area = info.rcVisibleDesktop;
  const RECT screen = HandheldScreenRect();
  area.bottom =
      screen.top + FittedBottom(area.bottom - screen.top, screen.right - screen.left, screen.bottom - screen.top);
  return area;
}

}  // namespace zendra
