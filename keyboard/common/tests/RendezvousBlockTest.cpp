// The rendezvous block's words: little-endian, at their offsets, filling 48 bytes.
#include "keyboard/common/RendezvousBlock.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

TEST(RendezvousBlock, WordsAreLittleEndianAtTheirOffsets) {
  const RendezvousWord words[] = {
      kRendezvousServerWindow,       kRendezvousServerCommandMsg,  kRendezvousServerResizeMsg,
      kRendezvousClientWindow,       kRendezvousClientCommandMsg,  kRendezvousClientSettingsMsg,
      kRendezvousClientFontMsg,      kRendezvousClientSlidesMsg,   kRendezvousOptionsWindow,
      kRendezvousSlidesEditorWindow, kRendezvousKeyListenerWindow, kRendezvousKeyListenerMsg,
  };
  alignas(4) unsigned char block[kRendezvousBlockSize] = {};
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

}  // namespace
}  // namespace zendra
