// Fonts and window placement of the editor.
#include "keyboard/slides/EditorFonts_win.h"

#include <cwchar>
#include <string>

#include "platform/WideText.h"
#include "platform/sip/InputPanel.h"

namespace zendra {
namespace {

constexpr std::int32_t kPointsPerInch = 72;
constexpr std::int32_t kSmallScreenMax = 320;
constexpr std::int32_t kSmallMenuBar = 23;
constexpr std::int32_t kLargeMenuBar = 52;
constexpr BYTE kSwissDefaultPitch = 0x20;

// Asks the screen once and keeps the answer; 0 means not asked yet.
std::int32_t PixelsPerInch() {
  static std::int32_t ppi = 0;
  if (ppi == 0) {
    HDC screen = GetDC(nullptr);
    ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  return ppi;
}

}  // namespace

HFONT MakeFont(const wchar_t* face, std::uint32_t points, bool bold, bool italic) {
  const std::int32_t scaled = static_cast<std::int32_t>(points) * PixelsPerInch();
  LOGFONTW f{};
  // A negative height asks for the character height without the leading. For 11 points at 96
  // pixels per inch, 1056 / 72 is 14 with 48 left over, which rounds up to 15.
  f.lfHeight = -(scaled / kPointsPerInch + (scaled % kPointsPerInch >= kPointsPerInch / 2 ? 1 : 0));
  f.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  f.lfItalic = italic ? TRUE : FALSE;
  f.lfCharSet = DEFAULT_CHARSET;
  f.lfPitchAndFamily = kSwissDefaultPitch;
  // Copies at most 31 characters; the zeroed structure supplies the terminator for a longer name.
  wcsncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectW(&f);
}

// The caller owns the font and must delete it, as ExitSequence does.
HFONT MakeSlidesFont(SettingsStore& store, const KeyboardSettings& settings) {
  std::u16string face;
  HFONT font = nullptr;
  if (ReadSlidesFontName(store, &face) && !face.empty()) {
    font = MakeFont(wide::toWide(face).c_str(), settings.slidesFontSize, settings.slidesFontBold != 0,
                    settings.slidesFontItalic != 0);
  }
  return font != nullptr ? font : MakeFont(L"Tahoma", 9, true, false);
}

RECT FitVisibleArea() {
  SIPINFO info{};
  info.cbSize = sizeof info;
  SipGetInfo(&info);
  RECT r = info.rcVisibleDesktop;
  const std::int32_t width = GetSystemMetrics(SM_CXSCREEN);
  const std::int32_t height = GetSystemMetrics(SM_CYSCREEN);
  const std::int32_t bar = width <= kSmallScreenMax && height <= kSmallScreenMax ? kSmallMenuBar : kLargeMenuBar;
  // On a 240 by 320 screen with nothing raised the bottom is 320, so the bar's 23 come off and 297
  // is left. With the bottom at 214, 105 pixels remain below and the area stays as it is.
  if (height - r.bottom - 1 <= bar) r.bottom -= bar;
  return r;
}

}  // namespace zendra
