// Skins on the screen: the skin record and picture of the current skin, the cache of
// unscaled pictures per skin index, the scaled skin surface and its copies, PNG files
// into bitmaps through a DIB section, and stepping to the next or previous skin.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calc/keypad/PngDecode.h"
#include "calc/shell/DataFiles_win.h"
#include "calc/shell/Skin_win.h"
#include "platform/WideText.h"
#include "platform/shell/MessageBox_win.h"

namespace abacine {
namespace {

constexpr int kDesignPictureHeight = 496;  // the sprites reach down to here
constexpr BYTE kGrey = 127;

// A bitmap of the picture's own size holding the 24-bit rows of `bytes` (a 40-byte
// header and rows padded to four bytes, top row first); exact for every width.
HBITMAP BitmapFromBytes(const std::vector<uint8_t>& bytes, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  std::size_t rows = static_cast<std::size_t>(BitmapRowBytes(width)) * static_cast<std::size_t>(height);
  if (bytes.size() >= kBitmapHeaderBytes + rows) std::memcpy(bits, bytes.data() + kBitmapHeaderBytes, rows);
  GdiFlush();
  return bitmap;
}

// The grey picture shown when a skin cannot be read.
HBITMAP GreyBitmap(int width, int height) {
  std::vector<uint8_t> bytes(kBitmapHeaderBytes + static_cast<std::size_t>(BitmapRowBytes(width)) * height, kGrey);
  return BitmapFromBytes(bytes, width, height);
}

void CopyScreenArea(const KeypadLayout& l, Surface& to, const Surface& from) {
  if (to.dc && from.dc) BitBlt(to.dc, 0, 0, l.screenWidth, l.screenHeight, from.dc, 0, 0, SRCCOPY);
}

// The height of a skin picture as the layout expects it, before the screen's factor.
int DesignPictureHeight(bool quPicture) {
  return quPicture ? kDesignPictureHeight * 3 / 4 : kDesignPictureHeight;
}

// The cached picture of the current skin index, loaded on first use.
SkinCacheEntry& CachedPicture(CalculatorState& c, HDC dc, HWND window) {
  SkinPicture choice = ChooseSkinPicture(c.layout.screenHeight);
  int index = std::clamp(c.settings.skinIndex, 0, kMaxSkins - 1);
  SkinCacheEntry& entry = c.drawing.cache[index];
  if (entry.picture.dc) return entry;
  std::wstring name = wide::toWide(SkinImageFileName(c.skin, choice.quPrefix));
  int width = 0, height = 0;
  HBITMAP bitmap = LoadPngBitmap(window, DataDirectory(), name, choice.quPrefix, width, height);
  entry.picture.dc = CreateCompatibleDC(dc);
  entry.picture.bitmap = bitmap;
  entry.picture.oldBitmap = SelectObject(entry.picture.dc, bitmap);
  entry.picture.width = width;
  entry.picture.height = height;
  // A picture of another size than the layout's is stretched to it: every area of the face
  // then shows a part of the picture, never what the surface held before.
  entry.scaledWidth = kDesignWidth * choice.factor;
  entry.scaledHeight = DesignPictureHeight(choice.quPrefix) * choice.factor;
  return entry;
}

}  // namespace

SkinPicture ChooseSkinPicture(int screenHeight) {
  bool quarterHeight = screenHeight == kScreenHeightSmall || screenHeight == kScreenHeightLarge;
  int factor = ScaleX(1, screenHeight);
  return SkinPicture{quarterHeight, factor > 0 ? factor : 1};
}

HBITMAP LoadPngBitmap(HWND window, const std::wstring& directory, const std::wstring& name, bool quPicture, int& width,
                      int& height) {
  std::wstring path = directory + L"\\" + name;
  PngImage image;
  if (DecodePng(wide::fromWide(path), image)) {
    std::vector<uint8_t> bytes = BuildBitmapBytes(image);
    width = image.width;
    height = image.height;
    return BitmapFromBytes(bytes, width, height);
  }
  HandheldMessageBox(window, path.c_str(), wide::wideView(std::u16string(kPngErrorCaptionText)), 0);
  width = kDesignWidth;
  height = DesignPictureHeight(quPicture);
  return GreyBitmap(width, height);
}

void LoadSkinImage(CalculatorState& c, HDC dc, HWND window) {
  DrawingState& d = c.drawing;
  SkinCacheEntry& entry = CachedPicture(c, dc, window);
  if (!d.skin.dc) {
    CreateSurface(d.skin, dc, entry.scaledWidth, entry.scaledHeight);
    CreateSurface(d.about, dc, c.layout.screenWidth, c.layout.screenHeight);
  }
  SetStretchBltMode(d.skin.dc, COLORONCOLOR);
  StretchBlt(d.skin.dc, 0, 0, entry.scaledWidth, entry.scaledHeight, entry.picture.dc, 0, 0, entry.picture.width,
             entry.picture.height, SRCCOPY);
  ++d.skinGeneration;
  CopyScreenArea(c.layout, d.backBuffer, d.skin);
  CopyScreenArea(c.layout, d.display, d.skin);
  CopyScreenArea(c.layout, d.about, d.skin);
  const Rect& label = c.layout.FunctionLabelSprites[0];
  d.dialogBackground = GetPixel(d.skin.dc, label.left, label.top);
}

void LoadSkin(CalculatorState& c, HWND window) {
  LoadSettingsFile(c);
  ReadCurrentSkinRecord(c);
  HDC dc = GetDC(window);
  LoadSkinImage(c, dc, window);
  ReleaseDC(window, dc);
}

void StepSkin(CalculatorState& c, HWND window, bool forward) {
  StepSettingsSkin(c, forward);
  ReadCurrentSkinRecord(c);
  HDC dc = GetDC(window);
  LoadSkinImage(c, dc, window);
  ReleaseDC(window, dc);
}

void ReleaseSkins(CalculatorState& c) {
  DrawingState& d = c.drawing;
  ReleaseSurface(d.skin);
  ReleaseSurface(d.about);
  for (SkinCacheEntry& entry : d.cache) {
    ReleaseSurface(entry.picture);
    entry = SkinCacheEntry{};
  }
}

}  // namespace abacine
