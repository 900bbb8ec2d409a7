// libpng glue: the decoding settings, the error and read callbacks, and the bitmap rows.
#include "calc/keypad/PngDecode.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/files/FileIo.h"

namespace abacine {
namespace {

constexpr size_t kSignatureBytes = 8;
constexpr double kScreenGamma = 2.2;
constexpr double kBackgroundGamma = 1.0;
constexpr size_t kMessageBytes = 128;
// Any one chunk the library keeps or inflates (a palette, a gamma, compressed data) stays
// below this; chunks the decoder does not use are skipped unread (kIgnoredChunks).
constexpr png_alloc_size_t kChunkMallocMax = 4u << 20;
constexpr png_uint_32 kChunkCacheMax = 16;  // ancillary chunks kept at most

// Ancillary chunks the decoder has no use for: the library skips their bytes as they come
// instead of holding a buffer as long as each chunk claims to be.
constexpr png_byte kIgnoredChunks[] =
    "cHRM\0iCCP\0sBIT\0sRGB\0hIST\0pHYs\0sPLT\0tIME\0iTXt\0tEXt\0zTXt\0oFFs\0pCAL\0sCAL\0eXIf";
constexpr int kIgnoredChunkCount = 15;
static_assert(sizeof kIgnoredChunks == 5 * kIgnoredChunkCount, "four letters and a NUL each");

// Everything the decode touches, plain data only: a library error long-jumps back across
// the callbacks and the decode, which therefore hold no objects with destructors.
struct DecodeContext {
  std::FILE* file;
  png_structp png;
  png_infop info;
  png_bytep pixels;
  png_bytepp rows;
  png_uint_32 width;
  png_uint_32 height;
  int channels;
  size_t rowBytes;
  bool hasBackground;
  png_byte background[3];
  char message[kMessageBytes];
};

void OnPngError(png_structp png, png_const_charp text) {
  auto* context = static_cast<DecodeContext*>(png_get_error_ptr(png));
  std::snprintf(context->message, kMessageBytes, "%s", text ? text : "");
  png_longjmp(png, 1);
}

void ReadFromFile(png_structp png, png_bytep data, size_t length) {
  auto* context = static_cast<DecodeContext*>(png_get_io_ptr(png));
  if (std::fread(data, 1, length, context->file) < length) png_error(png, kPngReadError);
}

// Transformations to 8-bit RGB(A), the background and the gamma, in this order.
void SetTransformations(DecodeContext* c) {
  int bitDepth = 0;
  int colourType = 0;
  png_get_IHDR(c->png, c->info, &c->width, &c->height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
  if (bitDepth == 16) png_set_strip_16(c->png);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_expand(c->png);
  if (bitDepth < 8) png_set_expand(c->png);
  if (png_get_valid(c->png, c->info, PNG_INFO_tRNS)) png_set_expand(c->png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(c->png);
  png_color_16p background = nullptr;
  if (png_get_bKGD(c->png, c->info, &background)) {
    png_set_background(c->png, background, PNG_BACKGROUND_GAMMA_FILE, 1, kBackgroundGamma);
    c->hasBackground = true;
    c->background[0] = static_cast<png_byte>(background->red & 0xFF);
    c->background[1] = static_cast<png_byte>(background->green & 0xFF);
    c->background[2] = static_cast<png_byte>(background->blue & 0xFF);
  }
  double fileGamma = 0;
  if (png_get_gAMA(c->png, c->info, &fileGamma)) png_set_gamma(c->png, kScreenGamma, fileGamma);
}

// Runs the library over the open file; false after any library error.
bool RunDecode(DecodeContext* c) {
  if (setjmp(png_jmpbuf(c->png))) return false;
  png_set_user_limits(c->png, kPngMaxWidth, kPngMaxHeight);
  png_set_chunk_malloc_max(c->png, kChunkMallocMax);
  png_set_chunk_cache_max(c->png, kChunkCacheMax);
  png_set_keep_unknown_chunks(c->png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(c->png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks, kIgnoredChunkCount);
  png_set_read_fn(c->png, c, ReadFromFile);
  png_set_sig_bytes(c->png, static_cast<int>(kSignatureBytes));
  png_read_info(c->png, c->info);
  SetTransformations(c);
  png_read_update_info(c->png, c->info);
  png_get_IHDR(c->png, c->info, &c->width, &c->height, nullptr, nullptr, nullptr, nullptr, nullptr);
  c->rowBytes = png_get_rowbytes(c->png, c->info);
  c->channels = png_get_channels(c->png, c->info);
  c->pixels = static_cast<png_bytep>(std::malloc(c->rowBytes * c->height));
  if (!c->pixels) png_error(c->png, kPngOutOfMemory);
  c->rows = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * c->height));
  if (!c->rows) png_error(c->png, kPngOutOfMemory);
  for (png_uint_32 y = 0; y < c->height; ++y) c->rows[y] = c->pixels + y * c->rowBytes;
  png_read_image(c->png, c->rows);
  png_read_end(c->png, nullptr);
  return true;
}

// Decodes the open file; on failure every buffer is freed and the message set.
bool DecodeOpenFile(DecodeContext* c) {
  png_byte signature[kSignatureBytes];
  if (std::fread(signature, 1, kSignatureBytes, c->file) != kSignatureBytes ||
      png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
    std::snprintf(c->message, kMessageBytes, "%s", kPngBadSignature);
    return false;
  }
  c->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, c, OnPngError, nullptr);
  if (c->png) c->info = png_create_info_struct(c->png);
  if (!c->png || !c->info) {
    png_destroy_read_struct(&c->png, nullptr, nullptr);
    std::snprintf(c->message, kMessageBytes, "%s", kPngOutOfMemory);
    return false;
  }
  const bool done = RunDecode(c);
  png_destroy_read_struct(&c->png, &c->info, nullptr);
  std::free(c->rows);
  c->rows = nullptr;
  if (!done) {
    std::free(c->pixels);
    c->pixels = nullptr;
  }
  return done;
}

}  // namespace

bool DecodePng(std::u16string_view path, PngImage& image, std::string* message) {
  image = PngImage{};
  std::FILE* file = files::OpenFile(files::NativePath(path), "rb");
  if (!file) {
    if (message) *message = kPngNotOpened;
    return false;
  }
  const bool done = DecodePngStream(file, image, message);
  std::fclose(file);
  return done;
}

bool DecodePngStream(std::FILE* file, PngImage& image, std::string* message) {
  image = PngImage{};
  DecodeContext context{};
  context.file = file;
  if (!DecodeOpenFile(&context)) {
    if (message) *message = context.message;
    return false;
  }
  image.pixels.reset(context.pixels);
  image.width = static_cast<int32_t>(context.width);
  image.height = static_cast<int32_t>(context.height);
  image.channels = context.channels;
  image.rowBytes = context.rowBytes;
  image.hasBackground = context.hasBackground;
  std::memcpy(image.backgroundColour, context.background, sizeof image.backgroundColour);
  if (message) message->clear();
  return true;
}

int32_t BitmapRowBytes(int32_t width) {
  return (3 * width + 3) & ~3;
}

namespace {

void PutLittleEndian(uint8_t* at, uint32_t value, int32_t count) {
  for (int32_t i = 0; i < count; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The header: the fields that are not 0.
void WriteHeader(uint8_t (&header)[kBitmapHeaderBytes], int32_t width, int32_t height) {
  std::fill(std::begin(header), std::end(header), uint8_t{0});
  PutLittleEndian(header + 0, kBitmapHeaderBytes, 4);              // header size
  PutLittleEndian(header + 4, static_cast<uint32_t>(width), 4);    // width
  PutLittleEndian(header + 8, static_cast<uint32_t>(-height), 4);  // top row first
  PutLittleEndian(header + 12, 1, 2);                              // planes
  PutLittleEndian(header + 14, 24, 2);                             // bits per pixel
}

}  // namespace

std::vector<uint8_t> BuildBitmapBytes(const PngImage& image) {
  const bool empty = !image.pixels || image.width <= 0 || image.height <= 0;
  const int32_t width = empty ? 0 : image.width;
  const int32_t height = empty ? 0 : image.height;
  const size_t rowSize = static_cast<size_t>(BitmapRowBytes(width));
  uint8_t header[kBitmapHeaderBytes];
  WriteHeader(header, width, height);
  std::vector<uint8_t> bytes(std::begin(header), std::end(header));
  bytes.resize(kBitmapHeaderBytes + rowSize * static_cast<size_t>(height), kBitmapFillGrey);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* from = image.Row(y);
    uint8_t* to = bytes.data() + kBitmapHeaderBytes + rowSize * static_cast<size_t>(y);
    for (int32_t x = 0; x < width; ++x, from += image.channels, to += 3) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  return bytes;
}

}  // namespace abacine
