// Parsing of numbers, actions and texts given on the command line.
#include "tools/zendra-tool/ArgParse.h"

#include <algorithm>
#include <cstddef>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/Utf8Text.h"

namespace zendra_tool {
namespace {

constexpr std::uint32_t kMaxUint16 = 0xFFFF;
constexpr std::uint64_t kMaxUint32 = 0xFFFFFFFFu;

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
// The core holds single code units: text with characters above U+FFFF is taken byte by byte.
std::u16string ArgToText(const std::string& arg) {
  std::u16string text;
  const auto isSurrogate = [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; };
  if (utf8::Utf16FromUtf8(arg, text) && std::none_of(text.begin(), text.end(), isSurrogate)) return text;
  text.clear();
  for (char ch : arg) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(ch)));
  return text;
}
#endif

}  // namespace zendra_tool
