/*
 * Checks the PNG decoder and the bitmap builder by making PNG bytes in memory, writing them to a
 * temporary file and decoding that file by its path. Valid pictures come from the libpng-based
 * EncodePng, while malformed ones are cut, altered or assembled chunk by chunk with a correct CRC.
 * The decoded PngImage is compared pixel by pixel, and in some tests it goes on to
 * BuildBitmapBytes, whose output is read as a 40-byte header followed by blue-green-red rows.
 * Several tests decode repeatedly into one PngImage, so they also show that a later decode
 * replaces or clears what an earlier one left.
 */
#include "calc/keypad/PngDecode.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

#include "calc/engine/tests/TempFolder.h"
#include "calc/keypad/tests/PngWriter.h"

namespace abacine {
namespace {

// An RGB image whose pixel (x, y) is (x, y, x + y).
PngPicture Gradient(uint32_t width, uint32_t height) {
  // Bit depth 8 and colour type RGB come from the defaults of PngPicture, which is why three bytes
  // are pushed for a pixel.
  PngPicture picture;
  picture.width = width;
  picture.height = height;
  for (uint32_t y = 0; y < height; ++y) {
    std::vector<uint8_t> row;
    for (uint32_t x = 0; x < width; ++x) {
      // The casts keep the low eight bits, so in pictures wider than 256 the values wrap: x = 300
      // is stored as 44.
      row.push_back(static_cast<uint8_t>(x));
      row.push_back(static_cast<uint8_t>(y));
      row.push_back(static_cast<uint8_t>(x + y));
    }
    picture.rows.push_back(row);
  }
  return picture;
}

uint32_t ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  // Starts at the highest address, because the last byte is the most significant. The bytes FD FF
  // FF FF give 0xFFFFFFFD, which the caller casts to int32_t to get -3. With a count above 4 the
  // upper bytes would be shifted out.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

// GoogleTest builds a new fixture object for each test, so tests don't share the folder member.
// Within a test both Decode overloads write the same file name, and a second call replaces the
// first picture.
class PngDecodeTest : public testing::Test {
 protected:
  // Writes the bytes to a file of the folder and decodes it.
  bool Decode(const std::string& bytes, PngImage& image, std::string* message = nullptr) {
    TempFolder::WriteAll(folder.path() / "picture.png", bytes);
    return DecodePng((folder.path() / "picture.png").u16string(), image, message);
  }
  bool Decode(const PngPicture& picture, PngImage& image) {
    const std::string bytes = EncodePng(picture);
    // A refused picture shows up here as an encoder problem. EXPECT does not stop the helper, so
    // the empty bytes still go to the decoder and the caller's ASSERT_TRUE ends the test.
    EXPECT_FALSE(bytes.empty());
    return Decode(bytes, image);
  }
  // The red, green, blue (and alpha) of one decoded pixel.
  static std::vector<int> Pixel(const PngImage& image, int32_t x, int32_t y) {
    // Steps by the decoded channel count, so the result has three or four entries. Comparing it
    // with a vector therefore checks the number of channels as well as the values.
    const uint8_t* p = image.Row(y) + static_cast<size_t>(x) * image.channels;
    return std::vector<int>(p, p + image.channels);
  }

  TempFolder folder;
};

TEST_F(PngDecodeTest, WideRgbImageGivesUnpaddedRowsTopFirst) {
  PngImage image;
  ASSERT_TRUE(Decode(Gradient(240, 3), image));
  EXPECT_EQ(image.width, 240);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.channels, 3);
  // 240 * 3 = 720 is already a multiple of four, so here the image row and the bitmap row have the
  // same length and no padding is involved.
  EXPECT_EQ(image.rowBytes, 720u);
  EXPECT_FALSE(image.hasBackground);

  const std::vector<uint8_t> bitmap = BuildBitmapBytes(image);
  ASSERT_EQ(bitmap.size(), 40u + 720u * 3u);
  EXPECT_EQ(ReadLittleEndian(bitmap, 0, 4), 40u);
  EXPECT_EQ(ReadLittleEndian(bitmap, 4, 4), 240u);
  EXPECT_EQ(static_cast<int32_t>(ReadLittleEndian(bitmap, 8, 4)), -3);  // rows run top first
  // The offsets follow BITMAPINFOHEADER: one plane at 12 and 24 bits a pixel at 14. The zeros from
  // byte 16 on include the compression field, where 0 means uncompressed.
  EXPECT_EQ(ReadLittleEndian(bitmap, 12, 2), 1u);
  EXPECT_EQ(ReadLittleEndian(bitmap, 14, 2), 24u);
  for (size_t at = 16; at < 40; ++at) EXPECT_EQ(bitmap[at], 0) << "header byte " << at;
  // Pixel (7, 2) is red 7, green 2, blue 9: stored blue, green, red.
  const size_t at = 40 + 720 * 2 + 3 * 7;
  // The offset is 40 + 1440 + 21 = 1501: the header, two full rows, then seven pixels of three
  // bytes.
  EXPECT_EQ(bitmap[at], 9);
  EXPECT_EQ(bitmap[at + 1], 2);
  EXPECT_EQ(bitmap[at + 2], 7);
}

TEST_F(PngDecodeTest, OddWidthsArePaddedToFourBytesWithGrey) {
  // The colour bytes of a row are 3, 6, 9, 15 and 21, which round up to 4, 8, 12, 16 and 24. That
  // covers paddings of one, two and three bytes.
  for (uint32_t width : {1u, 2u, 3u, 5u, 7u}) {
    SCOPED_TRACE(width);
    PngImage image;
    ASSERT_TRUE(Decode(Gradient(width, 2), image));
    const auto rowSize = static_cast<size_t>(BitmapRowBytes(static_cast<int32_t>(width)));
    // Together these three checks allow a single value, the smallest multiple of four that holds
    // the row. BitmapRowBytes is then used as the stride below.
    EXPECT_EQ(rowSize % 4, 0u);
    EXPECT_GE(rowSize, 3 * width);
    EXPECT_LT(rowSize, 3 * width + 4);
    const std::vector<uint8_t> bitmap = BuildBitmapBytes(image);
    ASSERT_EQ(bitmap.size(), 40 + rowSize * 2);
    for (uint32_t y = 0; y < 2; ++y) {
      const uint8_t* row = bitmap.data() + 40 + rowSize * y;
      for (uint32_t x = 0; x < width; ++x) {
        EXPECT_EQ(row[3 * x], static_cast<uint8_t>(x + y));
        EXPECT_EQ(row[3 * x + 1], y);
        EXPECT_EQ(row[3 * x + 2], x);
      }
      // The padding has a fixed value instead of being left over memory, so the whole buffer is
      // predictable and can be compared byte for byte.
      for (size_t pad = 3 * width; pad < rowSize; ++pad) EXPECT_EQ(row[pad], kBitmapFillGrey);
    }
  }
}

TEST_F(PngDecodeTest, GreyPaletteAndSixteenBitComeOutAsEightBitRgb) {
  PngPicture grey;
  // Height stays at its default of 1 in these pictures, which is why the loop below reads row 0
  // alone.
  grey.width = 2;
  grey.colourType = PNG_COLOR_TYPE_GRAY;
  grey.rows = {{10, 200}};

  PngPicture palette;
  palette.width = 3;
  palette.colourType = PNG_COLOR_TYPE_PALETTE;
  palette.palette = {{255, 0, 0}, {0, 128, 0}, {1, 2, 3}};
  palette.rows = {{2, 0, 1}};

  PngPicture smallPalette = palette;  // two bits a pixel: 2, 0, 1 packed into one byte
  smallPalette.bitDepth = 2;
  // 0x84 is 10 00 01 00 in binary. The leftmost pixel sits in the highest bits, giving 2, 0, 1,
  // and the last two bits are unused.
  smallPalette.rows = {{0x84}};

  PngPicture greyOneBit;
  greyOneBit.width = 2;
  greyOneBit.bitDepth = 1;
  greyOneBit.colourType = PNG_COLOR_TYPE_GRAY;
  // The top bit is the first pixel, so 0x80 means 1 then 0. One-bit grey has to be stretched to
  // the full range: 1 becomes 255, not 1.
  greyOneBit.rows = {{0x80}};

  PngPicture deep;
  deep.width = 1;
  deep.bitDepth = 16;
  // PNG stores 16-bit samples high byte first, so these are 0x1234, 0xABCD and 0xFF00. The
  // expected result is the high byte of each. The last sample tells this apart from rounding to
  // the nearest 8-bit level, which would turn 0xFF00 into 254.
  deep.rows = {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x00}};

  const struct {
    const char* name;
    PngPicture picture;
    std::vector<std::vector<int>> pixels;
  } cases[] = {
      {"grey", grey, {{10, 10, 10}, {200, 200, 200}}},
      {"palette", palette, {{1, 2, 3}, {255, 0, 0}, {0, 128, 0}}},
      {"2-bit palette", smallPalette, {{1, 2, 3}, {255, 0, 0}, {0, 128, 0}}},
      {"1-bit grey", greyOneBit, {{255, 255, 255}, {0, 0, 0}}},
      {"16-bit", deep, {{0x12, 0xAB, 0xFF}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PngImage image;
    ASSERT_TRUE(Decode(c.picture, image));
    EXPECT_EQ(image.channels, 3);
    // Holds whatever the file's own packing was: the 2-bit palette row is one byte in the file and
    // nine bytes once decoded.
    EXPECT_EQ(image.rowBytes, 3u * c.picture.width);
    for (size_t x = 0; x < c.pixels.size(); ++x) EXPECT_EQ(Pixel(image, static_cast<int32_t>(x), 0), c.pixels[x]);
  }
}

TEST_F(PngDecodeTest, TransparencyIsComposedOnTheBackgroundOnlyWhenThereIsOne) {
  PngPicture palette;
  palette.width = 3;
  palette.colourType = PNG_COLOR_TYPE_PALETTE;
  palette.palette = {{200, 100, 50}, {10, 20, 30}};
  // Entry 0 is fully transparent and entry 1 opaque, so the row 0, 1, 0 has transparent pixels at
  // both ends.
  palette.paletteAlpha = {0, 255};
  palette.rows = {{0, 1, 0}};

  PngPicture composed = palette;
  composed.background = true;
  // A palette image names its background by index, whereas the RGB picture further down fills in
  // red, green and blue.
  composed.backgroundColour.index = 1;  // the background is palette entry 1
  PngImage image;
  ASSERT_TRUE(Decode(composed, image));
  // Once composed, no alpha channel is left, so the rows have three bytes a pixel again.
  EXPECT_EQ(image.channels, 3);
  EXPECT_TRUE(image.hasBackground);
  EXPECT_EQ(std::vector<int>(image.backgroundColour, image.backgroundColour + 3), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(Pixel(image, 0, 0), (std::vector<int>{10, 20, 30}));  // transparent: the background
  EXPECT_EQ(Pixel(image, 1, 0), (std::vector<int>{10, 20, 30}));

  // Without bKGD the alpha stays in the rows and the bitmap keeps the colour bytes.
  ASSERT_TRUE(Decode(palette, image));
  // The same PngImage is used again, so this also checks that the channel count and the background
  // flag of the previous decode don't linger.
  EXPECT_EQ(image.channels, 4);
  EXPECT_FALSE(image.hasBackground);
  EXPECT_EQ(Pixel(image, 0, 0), (std::vector<int>{200, 100, 50, 0}));
  const std::vector<uint8_t> bitmap = BuildBitmapBytes(image);
  // Three pixels take 9 colour bytes, padded to 12. The alpha byte of each pixel is skipped, not
  // blended, so the transparent pixels still show 200, 100, 50 in reversed order.
  ASSERT_EQ(bitmap.size(), 40u + 12u);
  EXPECT_EQ(
      std::vector<int>(bitmap.begin() + 40, bitmap.end()),
      (std::vector<int>{50, 100, 200, 30, 20, 10, 50, 100, 200, kBitmapFillGrey, kBitmapFillGrey, kBitmapFillGrey}));

  // A colour key on an RGB image: the keyed pixel gets alpha 0, the colours stay.
  PngPicture keyed = Gradient(2, 1);
  keyed.colourKey = true;
  // Gradient(2, 1) holds the pixels (0, 0, 0) and (1, 0, 1), so this key matches the second and
  // leaves the first opaque.
  keyed.key.red = 1;
  keyed.key.green = 0;
  keyed.key.blue = 1;
  ASSERT_TRUE(Decode(keyed, image));
  EXPECT_EQ(image.channels, 4);
  EXPECT_EQ(Pixel(image, 0, 0), (std::vector<int>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(image, 1, 0), (std::vector<int>{1, 0, 1, 0}));

  // RGB with a key and a white background: the keyed pixel turns white.
  keyed.background = true;
  keyed.backgroundColour.red = keyed.backgroundColour.green = keyed.backgroundColour.blue = 255;
  ASSERT_TRUE(Decode(keyed, image));
  EXPECT_EQ(image.channels, 3);
  EXPECT_EQ(Pixel(image, 1, 0), (std::vector<int>{255, 255, 255}));
}

TEST_F(PngDecodeTest, FileGammaIsCorrectedForTheScreen) {
  PngPicture grey;
  grey.width = 3;
  grey.colourType = PNG_COLOR_TYPE_GRAY;
  grey.rows = {{0, 128, 255}};
  PngImage image;
  ASSERT_TRUE(Decode(grey, image));
  // With gamma left at 0 no gAMA chunk is written, and the sample must pass through exactly,
  // without a tolerance.
  EXPECT_EQ(Pixel(image, 1, 0)[0], 128);

  // A linear file (gamma 1.0) on a 2.2 screen: 128 becomes 255 * (128 / 255) ^ (1 / 2.2).
  grey.gamma = 1.0;
  ASSERT_TRUE(Decode(grey, image));
  // 128 / 255 is about 0.502, and raised to 1 / 2.2 it is about 0.731, so the expected value is
  // 186. One level of difference is allowed for rounding inside the decoder.
  const int expected = static_cast<int>(std::lround(255 * std::pow(128 / 255.0, 1 / 2.2)));
  EXPECT_NEAR(Pixel(image, 1, 0)[0], expected, 1);
  // Black and white are fixed points, since 0 and 1 keep their value under a positive exponent.
  // They are therefore checked exactly.
  EXPECT_EQ(Pixel(image, 0, 0)[0], 0);
  EXPECT_EQ(Pixel(image, 2, 0)[0], 255);

  // A file already in the screen's gamma is left alone.
  grey.gamma = 1 / 2.2;
  ASSERT_TRUE(Decode(grey, image));
  // The file and screen exponents cancel out. The tolerance remains because gAMA stores the gamma
  // as an integer in units of 1 / 100000, so 1 / 2.2 is rounded.
  EXPECT_NEAR(Pixel(image, 1, 0)[0], 128, 1);
}

// A PNG chunk with its length and CRC.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  const auto length = static_cast<uint32_t>(data.size());
  // PNG numbers are big-endian. The length counts the data alone, without the type or the CRC.
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(length >> shift);
  chunk += type + data;
  // The CRC covers the type and the data but not the length, hence the skip of four bytes.
  const auto* body = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  const uLong crc = crc32(0, body, static_cast<uInt>(chunk.size() - 4));
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(crc >> shift);
  return chunk;
}

// Signature and an IHDR claiming the size, 8-bit RGB, then only IEND.
std::string ClaimedSize(uint32_t width, uint32_t height) {
  std::string ihdr;
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>(v >> shift);
  }
  // The explicit length keeps the zero bytes, since a plain literal would end at the first of
  // them. The five bytes are bit depth 8, colour type 2 (RGB), and zero for compression, filter
  // and interlace.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IEND", "");
}

TEST_F(PngDecodeTest, BrokenFilesFailAndLeaveNoImage) {
  const std::string good = EncodePng(Gradient(16, 16));
  std::string corrupt = good;
  // The file ends with a 12-byte IEND chunk, preceded by the 4-byte CRC of the image data. Twenty
  // bytes from the end is therefore the fourth-last byte of that data.
  corrupt[corrupt.size() - 20] ^= 0x55;  // inside the image data: the CRC no longer matches
  std::string badSignature = good;
  badSignature[1] = 'Q';
  // The cut at 20 bytes falls inside IHDR, after the signature, the chunk's length and type, and
  // the width. The ClaimedSize rows have valid CRCs, so it is their dimensions that must be
  // refused.
  const struct {
    const char* name;
    std::string bytes;
    std::string message;  // empty: any text
  } cases[] = {
      {"truncated in the data", good.substr(0, good.size() / 2), kPngReadError},
      {"truncated in the header", good.substr(0, 20), kPngReadError},
      {"signature only", good.substr(0, 8), kPngReadError},
      {"wrong signature", badSignature, kPngBadSignature},
      {"shorter than a signature", "\x89PN", kPngBadSignature},
      {"empty", "", kPngBadSignature},
      {"corrupt data", corrupt, ""},
      {"width beyond the limit", ClaimedSize(100000, 1), ""},
      {"height beyond the limit", ClaimedSize(1, 4097), ""},
      {"huge both ways", ClaimedSize(0x7FFFFFFF, 0x7FFFFFFF), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PngImage image;
    // A successful decode comes first so that the image holds real pixels. The failing decode must
    // then clear them, which a fresh PngImage could not show.
    ASSERT_TRUE(Decode(good, image));
    std::string message;
    EXPECT_FALSE(Decode(c.bytes, image, &message));
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_FALSE(message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(message, c.message);
    }
  }
  PngImage image;
  std::string message;
  EXPECT_FALSE(DecodePng((folder.path() / "missing.png").u16string(), image, &message));
  EXPECT_EQ(message, kPngNotOpened);
  // The image passed here has no rows, and the builder must still return a full header without
  // touching the null pixels.
  EXPECT_EQ(BuildBitmapBytes(image).size(), 40u);  // nothing decoded: the header alone
}

// A picture whose ancillary chunks claim far more bytes than the file holds, or inflate
// far beyond their size, is refused or decoded without memory beyond its own size (the
// native tests run with an allocation cap of 256 MB, which a 2 GB request breaks).
TEST_F(PngDecodeTest, AncillaryChunksCostNoMoreThanTheirBytes) {
  const std::string good = EncodePng(Gradient(4, 4));
  // 8 bytes of signature plus 25 of IHDR: length 4, type 4, data 13 and CRC 4. Extra chunks are
  // inserted at this point, ahead of the image data.
  const std::string head = good.substr(0, 33);  // signature and IHDR
  const std::string tail = good.substr(33);
  // 0x7FFFFFF0 is just under the largest length PNG allows, 2^31 - 1, so the claim is not out of
  // range by format alone.
  const std::string hugeClaim = std::string("\x7F\xFF\xFF\xF0", 4);
  std::string inflated(50u << 20, '\0');
  // packedSize is the capacity going into compress2 and the real length coming out, so the buffer
  // starts at the worst case and is trimmed afterwards. Fifty megabytes of zeros shrink to roughly
  // a thousandth.
  uLongf packedSize = compressBound(static_cast<uLong>(inflated.size()));
  std::string packed(packedSize, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                      reinterpret_cast<const Bytef*>(inflated.data()), static_cast<uLong>(inflated.size()), 9),
            Z_OK);
  packed.resize(packedSize);
  // The two files with a false claim stop inside that chunk and have no tail, so they cannot
  // decode. In the others the chunk is complete and the picture follows, so it must still come
  // out. The zTXt and iCCP data start with a one-letter name, its zero byte and compression method
  // 0.
  const struct {
    const char* name;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"tEXt claiming 2 GB (171 bytes)",
       (head + hugeClaim + "tEXta" + std::string(1, '\0') + std::string(200, 'x')).substr(0, 171), false},
      {"sPLT claiming 2 GB", head + hugeClaim + "sPLT" + std::string(64, 'p'), false},
      {"zTXt of 50 MB zeros", head + Chunk("zTXt", std::string("k\0\0", 3) + packed) + tail, true},
      {"iCCP of 50 MB zeros", head + Chunk("iCCP", std::string("p\0\0", 3) + packed) + tail, true},
      {"many text chunks",
       head +
           [] {
             std::string chunks;
             // Each chunk is 12 bytes of framing plus 3 of data, so the 2000 of them add 30000
             // bytes. The large number must not stop the decode.
             for (int i = 0; i < 2000; ++i) chunks += Chunk("tEXt", std::string("k\0v", 3));
             return chunks;
           }() +
           tail,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PngImage image;
    std::string message;
    EXPECT_EQ(Decode(c.bytes, image, &message), c.decodes) << message;
    EXPECT_EQ(image.width, c.decodes ? 4 : 0);
  }
}

TEST_F(PngDecodeTest, SizeLimitIsInclusive) {
  PngImage image;
  // The sample values wrap many times at large widths, but this test looks at the size alone.
  ASSERT_TRUE(Decode(Gradient(kPngMaxWidth, 1), image));
  EXPECT_EQ(image.width, static_cast<int32_t>(kPngMaxWidth));
  std::string message;
  // Encodes explicitly because the overload that takes a picture has no message parameter.
  EXPECT_FALSE(Decode(EncodePng(Gradient(kPngMaxWidth + 1, 1)), image, &message));
  EXPECT_FALSE(message.empty());
}

}  // namespace
}  // namespace abacine
