// Skin pictures: PNG files decoded with libpng into RGB(A) rows, and the 24-bit bitmap bytes
// (a 40-byte bitmap header and blue-green-red rows padded to four bytes) made from them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace abacine {

constexpr uint32_t kPngMaxWidth = 4096;  // larger pictures are refused before any allocation
constexpr uint32_t kPngMaxHeight = 4096;
constexpr char kPngReadError[] = "Read Error";
constexpr char kPngOutOfMemory[] = "Visual PNG: out of memory";
constexpr char kPngNotOpened[] = "cannot open the file";
constexpr char kPngBadSignature[] = "not a PNG file";
constexpr char16_t kPngErrorCaptionText[] = u"Error Open PNG";  // caption of the failure box

constexpr int32_t kBitmapHeaderBytes = 40;
constexpr uint8_t kBitmapFillGrey = 127;  // blue = green = red of pixels the image leaves out

struct FreeBytes {
  void operator()(uint8_t* p) const { std::free(p); }
};

// A decoded picture: height rows of rowBytes bytes, red-green-blue(-alpha), top row first.
struct PngImage {
  std::unique_ptr<uint8_t, FreeBytes> pixels;
  int32_t width = 0;
  int32_t height = 0;
  int32_t channels = 0;  // 3 or 4
  size_t rowBytes = 0;
  bool hasBackground = false;        // the file has a bKGD chunk
  uint8_t backgroundColour[3] = {};  // its red, green, blue (low bytes)

  const uint8_t* Row(int32_t y) const { return pixels.get() + static_cast<size_t>(y) * rowBytes; }
};

// Decodes the file at path into image (emptied first). False when the file cannot be opened,
// is no PNG, is larger than kPngMaxWidth x kPngMaxHeight or cannot be decoded; message (when
// given) then receives the reason, the library's own text for decoding errors.
bool DecodePng(std::u16string_view path, PngImage& image, std::string* message = nullptr);

// DecodePng on a file already open for reading at its start; the caller closes it.
bool DecodePngStream(std::FILE* file, PngImage& image, std::string* message = nullptr);

// Bytes of one bitmap row of the width: 3 x width rounded up to a multiple of four.
int32_t BitmapRowBytes(int32_t width);

// The 24-bit bitmap of the image at its own size: a 40-byte header (size 40, width, minus the
// height because rows run top first, 1 plane, 24 bits, no compression, the rest 0), then the
// rows, blue-green-red, the padding grey. An empty image gives the header alone.
std::vector<uint8_t> BuildBitmapBytes(const PngImage& image);

}  // namespace abacine
