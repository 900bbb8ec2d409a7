// Parsing of numbers, actions and texts given on the command line.
#include "tools/zendra-tool/ArgParse.h"

#include <cstddef>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zendra_tool {
namespace {

constexpr std::uint32_t kMaxUint16 = 0xFFFF;
constexpr std::uint64_t kMaxUint32 = 0xFFFFFFFFu;

#ifndef _WIN32
// The number of continuation bytes after a UTF-8 lead byte, or -1 for a bad lead.
int ContinuationCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  return -1;
}

// Decodes valid UTF-8 up to U+FFFF (the core holds single code units); false otherwise.
bool DecodeUtf8(const std::string& bytes, std::u16string* out) {
  out->clear();
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int extra = ContinuationCount(lead);
    if (extra < 0 || bytes.size() - i <= static_cast<std::size_t>(extra)) return false;
    std::uint32_t c = extra == 0 ? lead : (extra == 1 ? lead & 0x1Fu : lead & 0x0Fu);
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((cont & 0xC0) != 0x80) return false;
      c = (c << 6) | (cont & 0x3Fu);
    }
    if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800)) return false;  // overlong
    out->push_back(static_cast<char16_t>(c));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}
#endif

}  // namespace

bool ParseUint32(const std::string& text, std::uint32_t* value) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(ch - '0');
  }
  if (v > kMaxUint32) return false;
  *value = static_cast<std::uint32_t>(v);
  return true;
}

bool ParseUint16(const std::string& text, std::uint16_t* value) {
  std::uint32_t v = 0;
  if (!ParseUint32(text, &v) || v > kMaxUint16) return false;
  *value = static_cast<std::uint16_t>(v);
  return true;
}

bool ParseActionArg(const std::string& text, std::uint16_t* code, std::uint16_t* parameter) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  return ParseUint16(text.substr(0, colon), code) && ParseUint16(text.substr(colon + 1), parameter);
}

#ifdef _WIN32
// Windows hands main() its arguments in the ANSI code page.
std::u16string ArgToText(const std::string& arg) {
  const int length = MultiByteToWideChar(CP_ACP, 0, arg.data(), static_cast<int>(arg.size()), nullptr, 0);
  if (length <= 0) return std::u16string();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, arg.data(), static_cast<int>(arg.size()), wide.data(), length);
  return std::u16string(wide.begin(), wide.end());
}
#else
std::u16string ArgToText(const std::string& arg) {
  std::u16string text;
  if (DecodeUtf8(arg, &text)) return text;
  text.clear();
  for (char ch : arg) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(ch)));
  return text;
}
#endif

}  // namespace zendra_tool
