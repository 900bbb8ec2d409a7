// Fonts, placement, the registry store and the client messages of the tool windows.
#include "keyboard/tools/shared/ToolWindows_win.h"

#include <string>

#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/tools/shared/FontHeight.h"
#include "platform/WideText.h"
#include "platform/sip/InputPanel.h"
#include "platform/sip/MenuBarHeight.h"

namespace zendra {
namespace {

constexpr BYTE kSwissDefaultPitch = FF_SWISS | DEFAULT_PITCH;  // 0x20
constexpr std::int32_t kLargeMenuBarHeight = 52;

std::int32_t pixelsPerInch = 0;  // 0 until first read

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
  font.lfHeight = -FontPixelHeight(points, ScreenPixelsPerInch());
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = kSwissDefaultPitch;
  wide::copyBounded<wchar_t, wchar_t>(font.lfFaceName, LF_FACESIZE, std::wstring_view(face ? face : L""));
  return CreateFontIndirectW(&font);
}

RECT FitVisibleArea() {
  SIPINFO info{};
  info.cbSize = sizeof(info);
  SipGetInfo(&info);
  RECT area = info.rcVisibleDesktop;
  const std::int32_t width = GetSystemMetrics(SM_CXSCREEN);
  const std::int32_t height = GetSystemMetrics(SM_CYSCREEN);
  const std::int32_t menuBar = width <= sip::kSmallScreenLimit && height <= sip::kSmallScreenLimit
                                   ? sip::kSmallMenuBarHeight
                                   : kLargeMenuBarHeight;
  if (height - area.bottom - 1 <= menuBar) area.bottom -= menuBar;
  return area;
}

bool RegistryToolStore::WriteString(const std::u16string& keyPath, const std::u16string& name,
                                    const std::u16string& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, wide::toWide(keyPath).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring text = wide::toWide(value);
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  const LONG status =
      RegSetValueExW(key, wide::toWide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

void RegistryToolStore::Flush() {
  RegFlushKey(HKEY_CURRENT_USER);
}

CLSID ToClsid(const ClassIdentifier& id) {
  CLSID clsid{};
  clsid.Data1 = id.data1;
  clsid.Data2 = id.data2;
  clsid.Data3 = id.data3;
  for (std::size_t i = 0; i < sizeof clsid.Data4; ++i) clsid.Data4[i] = id.data4[i];
  return clsid;
}

ClassIdentifier FromClsid(const CLSID& clsid) {
  ClassIdentifier id;
  id.data1 = clsid.Data1;
  id.data2 = clsid.Data2;
  id.data3 = clsid.Data3;
  for (std::size_t i = 0; i < sizeof id.data4; ++i) id.data4[i] = clsid.Data4[i];
  return id;
}

bool PostToClient(RendezvousWord messageWord) {
  return PostThroughBlock(RendezvousClientWindow, messageWord, kClientWindowClass, 0, 0);
}

}  // namespace zendra
