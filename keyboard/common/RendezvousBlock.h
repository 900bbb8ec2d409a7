// The layout of the 48-byte shared block through which the keyboard's processes find
// each other's windows and private message numbers: twelve 32-bit little-endian words.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/common/MessageSink.h"

namespace zendra {

inline const char16_t kRendezvousSectionName[] = u"DurnwellMap";
inline constexpr std::size_t kRendezvousBlockSize = 48;

// Byte offsets of the words.
enum RendezvousWord : std::size_t {
  kRendezvousServerWindow = 0,
  kRendezvousServerCommandMsg = 4,
  kRendezvousServerResizeMsg = 8,
  kRendezvousClientWindow = 12,
  kRendezvousClientCommandMsg = 16,
  kRendezvousClientSettingsMsg = 20,
  kRendezvousClientFontMsg = 24,
  kRendezvousClientSlidesMsg = 28,
  kRendezvousOptionsWindow = 32,
  kRendezvousSlidesEditorWindow = 36,
  kRendezvousKeyListenerWindow = 40,
  kRendezvousKeyListenerMsg = 44,
};

// The message numbers the windows publish.
inline constexpr std::uint32_t kServerCommandMsg = 0x800A;
inline constexpr std::uint32_t kServerResizeMsg = 0x8014;
inline constexpr std::uint32_t kClientCommandMsg = 0x800A;
inline constexpr std::uint32_t kClientSettingsMsg = 0x8014;
inline constexpr std::uint32_t kClientFontMsg = 0x801E;
inline constexpr std::uint32_t kClientSlidesMsg = 0x8028;
inline constexpr std::uint32_t kKeyListenerMsg = 0x8001;

// Texts of the library's error boxes (captions in MessageSink.h).
inline const char16_t kCreateMappingFailedText[] = u"CreateFileMapping failed";
inline const char16_t kMapViewFailedText[] = u"MapViewOfFile failed";
inline const char16_t kSiblingMissingText[] = u"Some program components are missing. Please reinstall Zendra";

// Message numbers the block may carry: the programs' private range. Any other number in a
// message word (a system message such as a close request) is taken as no message.
inline constexpr std::uint32_t kFirstPrivateMessage = 0x8000;
inline constexpr std::uint32_t kLastPrivateMessage = 0xBFFF;

// The message number of a message word as the programs post it: the word when it lies in
// the private range, else 0 (nothing is posted).
std::uint32_t PrivateMessageOf(std::uint32_t word);

// Reads and writes one word of a block of kRendezvousBlockSize bytes, aligned to 4 bytes
// (a mapped view is), as one 32-bit access.
std::uint32_t ReadRendezvousWord(const unsigned char* block, RendezvousWord word);
void WriteRendezvousWord(unsigned char* block, RendezvousWord word, std::uint32_t value);

}  // namespace zendra
