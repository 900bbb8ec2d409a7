// Feeds any bytes to the slide file reader, twice with one parser (its direction
// carries over), then checks the store's chain, writes it back and reads it again: the
// second store must hold the same slides in the same order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "keyboard/common/SlideFile.h"

namespace {

class CheckedMessages : public zendra::MessageSink {
 public:
  void ShowMessage(const std::u16string& caption, const std::u16string& text) override {
    if (caption.empty() || text.size() >= zendra::kSlideLineBufferSize) std::abort();
  }
};

// Walks the chain both ways and checks its order; aborts on a fault.
void CheckChain(const zendra::SlideStore& store) {
  std::int32_t previous = zendra::kNoSlide;
  std::size_t count = 0;
  for (std::int32_t i = store.first; i != zendra::kNoSlide; i = store.slides[i].next) {
    const zendra::Slide& s = store.slides[i];
    if (s.previous != previous || ++count > store.slides.size()) std::abort();
    if (s.direction < 1 || s.direction > 8 || s.text.size() >= zendra::kSlideLineBufferSize) std::abort();
    if (previous != zendra::kNoSlide) {
      const zendra::Slide& p = store.slides[previous];
      if (zendra::SlideKey(p.direction, p.code, p.parameter) > zendra::SlideKey(s.direction, s.code, s.parameter)) {
        std::abort();
      }
    }
    previous = i;
  }
  if (store.last != previous || count != store.slides.size()) std::abort();
}

// Aborts unless both chains hold the same slides in the same order.
void CheckSameSlides(const zendra::SlideStore& a, const zendra::SlideStore& b) {
  std::int32_t i = a.first;
  std::int32_t j = b.first;
  for (; i != zendra::kNoSlide && j != zendra::kNoSlide; i = a.slides[i].next, j = b.slides[j].next) {
    const zendra::Slide& x = a.slides[i];
    const zendra::Slide& y = b.slides[j];
    if (x.direction != y.direction || x.code != y.code || x.parameter != y.parameter || x.text != y.text) {
      std::abort();
    }
  }
  if (i != j) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zendra::SlideParser parser;
  zendra::SlideStore store;
  CheckedMessages messages;
  zendra::ParseSlideBytes(parser, store, bytes, messages);
  zendra::ParseSlideBytes(parser, store, bytes, messages);
  CheckChain(store);
  zendra::SlideParser again;
  zendra::SlideStore reread;
  zendra::ParseSlideBytes(again, reread, zendra::WriteSlideBytes(store), messages);
  CheckChain(reread);
  CheckSameSlides(store, reread);
  return 0;
}
