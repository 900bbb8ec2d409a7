// Access to the words of the rendezvous block. Each word is read and written as one
// aligned 32-bit access, so another process sees either the old or the new value.
#include "keyboard/common/RendezvousBlock.h"

namespace zendra {
namespace {

std::uint32_t LittleEndian(std::uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
#else
  return v;
#endif
}

}  // namespace

std::uint32_t PrivateMessageOf(std::uint32_t word) {
  return word >= kFirstPrivateMessage && word <= kLastPrivateMessage ? word : 0;
}

std::uint32_t ReadRendezvousWord(const unsigned char* block, RendezvousWord word) {
  return LittleEndian(*reinterpret_cast<const volatile std::uint32_t*>(block + word));
}

void WriteRendezvousWord(unsigned char* block, RendezvousWord word, std::uint32_t value) {
  *reinterpret_cast<volatile std::uint32_t*>(block + word) = LittleEndian(value);
}

}  // namespace zendra
