// Feeds any bytes to the PNG decoder as a file and checks the decoded rows and the bitmap.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calc/keypad/PngDecode.h"

// Each broken expectation calls abort, which the fuzzer records as a crash; input the decoder
// refuses is a normal result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file) return 0;
  abacine::PngImage image;
  const bool done = abacine::DecodePngStream(file, image);
  std::fclose(file);
  if (!done) {
    // A refused file must leave the image empty, with no pixels and width 0.
    if (image.pixels || image.width != 0) std::abort();
    return 0;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > static_cast<int32_t>(abacine::kPngMaxWidth) ||
      image.height > static_cast<int32_t>(abacine::kPngMaxHeight)) {
    std::abort();
  }
  // Image rows are packed without padding: 5 pixels of 4 channels take exactly 20 bytes.
  if ((image.channels != 3 && image.channels != 4) ||
      image.rowBytes != static_cast<size_t>(image.width) * static_cast<size_t>(image.channels)) {
    std::abort();
  }
  const std::vector<uint8_t> bitmap = abacine::BuildBitmapBytes(image);
  const size_t rowSize = static_cast<size_t>(abacine::BitmapRowBytes(image.width));
  // Bitmap rows are padded to a multiple of 4 bytes, so 5 pixels of 3 bytes need 16 bytes, not 15.
  if (rowSize % 4 != 0 || bitmap.size() != abacine::kBitmapHeaderBytes + rowSize * static_cast<size_t>(image.height)) {
    std::abort();
  }
  // Every bitmap pixel is the image's pixel, blue first.
  for (int32_t y = 0; y < image.height; ++y) {
    const uint8_t* from = image.Row(y);
    const uint8_t* to = bitmap.data() + abacine::kBitmapHeaderBytes + rowSize * static_cast<size_t>(y);
    // The two pointers advance by different steps: a fourth image channel is skipped, as the
    // bitmap has only three.
    for (int32_t x = 0; x < image.width; ++x, from += image.channels, to += 3) {
      if (to[0] != from[2] || to[1] != from[1] || to[2] != from[0]) std::abort();
    }
  }
  return 0;
}
