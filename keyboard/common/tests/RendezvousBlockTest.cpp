// The rendezvous block's words: little-endian, at their offsets, filling 48 bytes.
#include "keyboard/common/RendezvousBlock.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

// Each word's enumerator is its byte offset, so word i must equal 4 * i, and the 12 words end at
// byte 48. A new or moved word changes what other processes read.
TEST(RendezvousBlock, WordsAreLittleEndianAtTheirOffsets) {
  const RendezvousWord words[] = {
      kRendezvousServerWindow,       kRendezvousServerCommandMsg,  kRendezvousServerResizeMsg,
      kRendezvousClientWindow,       kRendezvousClientCommandMsg,  kRendezvousClientSettingsMsg,
      kRendezvousClientFontMsg,      kRendezvousClientSlidesMsg,   kRendezvousOptionsWindow,
      kRendezvousSlidesEditorWindow, kRendezvousKeyListenerWindow, kRendezvousKeyListenerMsg,
  };
  alignas(4) unsigned char block[kRendezvousBlockSize] = {};
  // All words are written before any is checked, so a write that ran into its neighbour would
  // show. The lowest byte carries the index: word 3 is 0xA0B0C003, stored as 03 C0 B0 A0.
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(words[i]), i * 4);
    WriteRendezvousWord(block, words[i], 0xA0B0C000u + static_cast<std::uint32_t>(i));
  }
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(block[i * 4], 0x00 + i);
    EXPECT_EQ(block[i * 4 + 1], 0xC0);
    EXPECT_EQ(block[i * 4 + 2], 0xB0);
    EXPECT_EQ(block[i * 4 + 3], 0xA0);
    EXPECT_EQ(ReadRendezvousWord(block, words[i]), 0xA0B0C000u + i);
  }
}

// A message word from another process is posted only when it is a private message.
TEST(RendezvousBlock, OnlyPrivateMessageNumbersArePosted) {
  // Private numbers run from 0x8000 to 0xBFFF, both ends included. Their neighbours 0x7FFF and
  // 0xC000 give 0, the answer for "do not post".
  const std::uint32_t kept[] = {kKeyListenerMsg, kClientSlidesMsg, kServerResizeMsg, 0x8000, 0xBFFF};
  for (std::uint32_t m : kept) EXPECT_EQ(PrivateMessageOf(m), m);
  const std::uint32_t refused[] = {0, 0x0010 /* close */, 0x0012 /* quit */, 0x7FFF, 0xC000, 0xFFFFFFFF};
  for (std::uint32_t m : refused) EXPECT_EQ(PrivateMessageOf(m), 0u) << m;
}

}  // namespace
}  // namespace zendra
