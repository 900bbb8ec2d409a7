// Helpers of the slide commands.
#include "tools/zendra-tool/SlideToolSupport.h"

#include <cstdio>

#include "keyboard/common/SlideFile.h"
#include "tools/zendra-tool/Output.h"

namespace zendra_tool {
namespace {

// Length of the UTF-8 sequence at text[i] and its code point; 0 if it is not valid.
std::size_t DecodeUtf8At(const std::string& text, std::size_t i, std::uint32_t* cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  std::uint32_t c = n == 1 ? b : b & (0x7Fu >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3Fu);
  }
  const std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < minimum[n] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
  *cp = c;
  return n;
}

}  // namespace

void StderrMessages::ShowMessage(const std::u16string& caption, const std::u16string& text) {
  std::fprintf(stderr, "%s: %s\n", EscapeText(caption).c_str(), EscapeText(text).c_str());
}

std::u16string ArgumentText(const std::string& arg) {
  std::u16string out;
  for (std::size_t i = 0; i < arg.size();) {
    std::uint32_t cp = 0;
    const std::size_t n = DecodeUtf8At(arg, i, &cp);
    if (n == 0) {
      out.clear();
      for (unsigned char b : arg) out.push_back(b);
      return out;
    }
    if (cp >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return out;
}

bool ParseDecimal32(const std::string& text, std::uint32_t* value) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v > 0xFFFFFFFFu) return false;
  *value = static_cast<std::uint32_t>(v);
  return true;
}

void LoadSlideFileArg(const std::string& path, zendra::SlideStore& store) {
  zendra::SlideParser parser;
  StderrMessages messages;
  zendra::ParseSlideFile(parser, store, ArgumentText(path), messages);
}

void PrintSlide(const zendra::Slide& slide) {
  std::printf("%u\t%u\t%u\t%s\n", static_cast<unsigned>(slide.direction), static_cast<unsigned>(slide.code),
              static_cast<unsigned>(slide.parameter), EscapeText(slide.text).c_str());
}

}  // namespace zendra_tool
