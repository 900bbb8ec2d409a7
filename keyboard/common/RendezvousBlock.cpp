// Little-endian access to the words of the rendezvous block.
#include "keyboard/common/RendezvousBlock.h"

namespace zendra {

std::uint32_t ReadRendezvousWord(const unsigned char* block, RendezvousWord word) {
  const unsigned char* p = block + word;
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

void WriteRendezvousWord(unsigned char* block, RendezvousWord word, std::uint32_t value) {
  unsigned char* p = block + word;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace zendra
