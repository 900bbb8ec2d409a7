// Small PNG files for the decoder tests, written with libpng itself.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace abacine {

struct PngPicture {
  uint32_t width = 1;
  uint32_t height = 1;
  int bitDepth = 8;
  int colourType = PNG_COLOR_TYPE_RGB;
  std::vector<std::vector<uint8_t>> rows;  // packed as the file holds them
  std::vector<png_color> palette;
  std::vector<uint8_t> paletteAlpha;  // tRNS of a palette image
  bool colourKey = false;             // tRNS of a grey or RGB image
  png_color_16 key{};
  bool background = false;  // bKGD
  png_color_16 backgroundColour{};
  double gamma = 0;  // gAMA when not 0
};

inline void AppendBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

inline void FlushNothing(png_structp) {}

// The bytes of the PNG file described by picture; empty if libpng refuses it.
inline std::string EncodePng(const PngPicture& picture) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  for (const auto& row : picture.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::string();
  }
  png_set_write_fn(png, &out, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!picture.palette.empty())
    png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
  if (!picture.paletteAlpha.empty()) {
    png_set_tRNS(png, info, picture.paletteAlpha.data(), static_cast<int>(picture.paletteAlpha.size()), nullptr);
  }
  if (picture.colourKey) png_set_tRNS(png, info, nullptr, 0, &picture.key);
  if (picture.background) png_set_bKGD(png, info, &picture.backgroundColour);
  if (picture.gamma != 0) png_set_gAMA(png, info, picture.gamma);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace abacine
