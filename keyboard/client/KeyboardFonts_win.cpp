// Fonts and window placement shared by the keyboard's windows.
#include "keyboard/client/KeyboardFonts_win.h"

#include <string>

#include "platform/WideText.h"
#include "platform/sip/InputPanel.h"

namespace zendra {
namespace {

// Turns point sizes into GDI fonts and finds the screen area left for a window above the input
// panel. MakeSlidesFont reads the stored face name and goes through MakeFont, which takes its
// height from FontPixelHeight and the screen density. That density is the only state kept between
// calls, filled on first use. FitVisibleArea stands apart from the fonts and relies on
// PlacementMenuBarHeight.
constexpr std::int64_t kPointsPerInch = 72;
// Half of kPointsPerInch, so the two must change together.
constexpr std::int64_t kRoundUpRemainder = 36;
constexpr LONG kBoldWeight = FW_BOLD;      // 700
constexpr LONG kNormalWeight = FW_NORMAL;  // 400
constexpr BYTE kSwissDefaultPitch = FF_SWISS | DEFAULT_PITCH;

std::int32_t pixelsPerInch = 0;  // 0 until first read

}  // namespace

std::int32_t FontPixelHeight(std::uint32_t points, std::int32_t ppi) {
  // Widened before multiplying so a large point size cannot overflow. At 96 pixels per inch, 10
  // points give 960, which is 13 remainder 24, so 13; 11 points give 1056, which is 14 remainder
  // 48, so 15.
  const std::int64_t product = static_cast<std::int64_t>(points) * ppi;
  std::int64_t height = product / kPointsPerInch;
  if (product % kPointsPerInch >= kRoundUpRemainder) ++height;
  return static_cast<std::int32_t>(height);
}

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
  // A negative height asks GDI for the character height; a positive one would mean the cell
  // height, internal leading included, and give smaller text.
  font.lfHeight = -FontPixelHeight(points, ScreenPixelsPerInch());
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

HFONT MakeSlidesFont(SettingsStore& store, const KeyboardSettings& settings) {
  std::u16string face;
  HFONT font = nullptr;
  // The test on the first character catches a stored value that holds only a terminator: not empty
  // as a string, but no name.
  if (ReadSlidesFontName(store, &face) && !face.empty() && face[0] != 0) {
    font = MakeFont(wide::toWide(face).c_str(), settings.slidesFontSize, settings.slidesFontBold != 0,
                    settings.slidesFontItalic != 0);
  }
  if (!font) font = MakeFont(kFallbackFontFace, kFallbackFontPoints, true, false);
  return font;
}

std::int32_t PlacementMenuBarHeight(std::int32_t screenWidth, std::int32_t screenHeight) {
  return screenWidth <= kSmallScreenMax && screenHeight <= kSmallScreenMax ? kSmallMenuBarHeight : kLargeMenuBarHeight;
}

RECT FitVisibleArea() {
  SIPINFO info{};
  // SipGetInfo needs the structure size filled in before the call.
  info.cbSize = sizeof(info);
  SipGetInfo(&info);
  RECT area = info.rcVisibleDesktop;
  const std::int32_t width = GetSystemMetrics(SM_CXSCREEN);
  const std::int32_t height = GetSystemMetrics(SM_CYSCREEN);
  const std::int32_t menuBar = PlacementMenuBarHeight(width, height);
  // With 320 rows and a bottom of 320, -1 is within 23, so the bottom becomes 297; with a bottom
  // of 240, 79 rows remain below and the area stays.
  if (height - area.bottom - 1 <= menuBar) area.bottom -= menuBar;
  return area;
}

}  // namespace zendra
