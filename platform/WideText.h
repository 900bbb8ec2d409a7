// Conversion between the core's char16_t text and wchar_t at the Win32 boundary.
// On Windows both are 16-bit UTF-16 units, so this is a bounded copy (or a pointer
// cast); elsewhere (32-bit wchar_t) each unit is copied as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wide {

constexpr bool kSameWidth = sizeof(wchar_t) == sizeof(char16_t);

inline std::wstring toWide(std::u16string_view text) {
  std::wstring out(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<wchar_t>(text[i]);
  return out;
}

inline std::u16string fromWide(std::wstring_view text) {
  std::u16string out(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char16_t>(text[i]);
  return out;
}

// Length of a zero-terminated string, reading at most `capacity` units.
template <typename Char>
std::size_t boundedLength(const Char* text, std::size_t capacity) {
  std::size_t n = 0;
  if (!text) return 0;
  while (n < capacity && text[n] != 0) ++n;
  return n;
}

// Copies `text` into dst[capacity], truncating and always zero-terminating when
// capacity > 0. Returns the number of units copied (without the terminator).
template <typename To, typename From>
std::size_t copyBounded(To* dst, std::size_t capacity, std::basic_string_view<From> text) {
  if (!dst || capacity == 0) return 0;
  std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
  for (std::size_t i = 0; i < n; ++i) dst[i] = static_cast<To>(text[i]);
  dst[n] = 0;
  return n;
}

inline std::size_t toWide(wchar_t* dst, std::size_t capacity, std::u16string_view text) {
  return copyBounded<wchar_t, char16_t>(dst, capacity, text);
}

inline std::size_t fromWide(char16_t* dst, std::size_t capacity, std::wstring_view text) {
  return copyBounded<char16_t, wchar_t>(dst, capacity, text);
}

// A fixed char16_t buffer (zero-terminated within its size) as wide text.
template <std::size_t N>
std::wstring toWide(const char16_t (&buffer)[N]) {
  return toWide(std::u16string_view(buffer, boundedLength(buffer, N)));
}

// A fixed wchar_t buffer (zero-terminated within its size) as core text.
template <std::size_t N>
std::u16string fromWide(const wchar_t (&buffer)[N]) {
  return fromWide(std::wstring_view(buffer, boundedLength(buffer, N)));
}

#if defined(_WIN32)
static_assert(kSameWidth, "wchar_t is a UTF-16 unit on Windows");

// Views without copying, valid while the source lives (Windows only).
inline const wchar_t* wideView(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}
inline const char16_t* coreView(const wchar_t* text) {
  return reinterpret_cast<const char16_t*>(text);
}
#endif

}  // namespace wide
