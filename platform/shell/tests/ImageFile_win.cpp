// SHLoadImageFile: each picture format the shell decodes, and files it cannot.
#include "platform/shell/HandheldShell_win.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The pictures made at build time: four 8 x 8 blocks, red, green, blue and white.
const wchar_t* const kFolder = TEST_PICTURES;
constexpr int kWidth = 32;
constexpr int kHeight = 8;
// In the order of the blocks from left to right; the index is also the block's number in the
// picture.
const COLORREF kBlocks[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};

std::wstring Picture(const wchar_t* name) {
  return std::wstring(kFolder) + L"/" + name;
}

// The channel values are promoted to int before the subtraction, so a negative difference is kept
// and abs works.
bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST(LoadImageFile, DecodesEveryFormatIntoAScreenBitmap) {
  struct Case {
    const wchar_t* file;
    int tolerance;  // JPEG is lossy
  } cases[] = {{L"blocks.png", 0}, {L"blocks.bmp", 0}, {L"blocks.gif", 0}, {L"blocks.jpg", 24}};
  HDC screen = GetDC(nullptr);
  int screenBits = GetDeviceCaps(screen, BITSPIXEL);
  HDC dc = CreateCompatibleDC(screen);
  for (const Case& c : cases) {
    HBITMAP bitmap = SHLoadImageFile(Picture(c.file).c_str());
    // Index 7 is the first letter of the extension, printed as a number: 112, the code of p, means
    // the PNG failed.
    ASSERT_NE(bitmap, nullptr) << static_cast<int>(c.file[7]);
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, kWidth);
    EXPECT_EQ(info.bmHeight, kHeight);
    EXPECT_EQ(info.bmBitsPixel, screenBits);  // device-dependent
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int b = 0; b < 4; ++b) {
      // Samples the middle of each block, x = 4, 12, 20 and 28, away from the edges where lossy
      // compression mixes neighbouring colours.
      COLORREF got = GetPixel(dc, b * 8 + 4, 4);
      EXPECT_TRUE(Near(got, kBlocks[b], c.tolerance)) << "block " << b << " got " << std::hex << got;
    }
    // The bitmap has to leave the DC before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

// Covers an empty name, a missing file, a file that is there but holds no picture, and a null
// pointer.
TEST(LoadImageFile, GivesNullForWhatItCannotDecode) {
  const std::wstring cases[] = {L"", Picture(L"missing.png"), Picture(L"notapicture.png")};
  for (const std::wstring& name : cases) EXPECT_EQ(SHLoadImageFile(name.c_str()), nullptr);
  EXPECT_EQ(SHLoadImageFile(nullptr), nullptr);
}

}  // namespace
