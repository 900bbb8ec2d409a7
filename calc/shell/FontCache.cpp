// Display fonts by cell and weight, and the result line's last fit.
#include "calc/shell/FontCache.h"

namespace abacine {
namespace {

bool SameKey(FontKey a, FontKey b) {
  return a.width == b.width && a.height == b.height && a.weight == b.weight;
}

}  // namespace

void* FindFont(const FontCache& cache, FontKey key) {
  for (int32_t i = 0; i < cache.count; ++i)
    if (SameKey(cache.keys[i], key)) return cache.fonts[i];
  return nullptr;
}

// On true the table holds font until ClearFonts; on false it stays with the caller. The key is not
// looked up first, and a second font under an equal key would stay hidden behind the earlier one
// in FindFont.
bool KeepFont(FontCache& cache, FontKey key, void* font) {
  if (cache.count >= kFontCacheSize || font == nullptr) return false;
  cache.keys[cache.count] = key;
  cache.fonts[cache.count] = font;
  ++cache.count;
  return true;
}

void ClearFonts(FontCache& cache, void (*release)(void* font)) {
  for (int32_t i = 0; i < cache.count; ++i) {
    if (release) release(cache.fonts[i]);
    cache.fonts[i] = nullptr;
  }
  cache.count = 0;
}

// The reference points into memo, so the next miss overwrites what it shows. A kept fit is
// returned without calling measure, which is not compared.
const FittedText& FitResultOnce(ResultFitMemo& memo, std::u16string_view fixed, std::u16string_view scientific,
                                int32_t available, FontCell base, const FontMeasure& measure, int32_t roomHeight) {
  if (memo.valid && memo.available == available && memo.roomHeight == roomHeight && memo.base == base &&
      memo.text == fixed && memo.scientific == scientific)
    return memo.fitted;
  memo.fitted = FitResult(fixed, scientific, available, base, measure, roomHeight);
  memo.roomHeight = roomHeight;
  memo.text.assign(fixed);
  memo.scientific.assign(scientific);
  memo.available = available;
  memo.base = base;
  memo.valid = true;
  return memo.fitted;
}

namespace {

bool SameFit(const TextFitKey& a, const TextFitKey& b) {
  return a.width == b.width && a.height == b.height && a.start == b.start && a.weight == b.weight &&
         a.screenHeight == b.screenHeight && a.text == b.text;
}

}  // namespace

const FittedText& FitTextOnce(TextFitMemo& memo, const TextFitKey& key, const std::function<FittedText()>& fit) {
  for (int32_t i = 0; i < memo.count; ++i)
    if (SameFit(memo.keys[i], key)) return memo.fits[i];
  // Free slots fill in order, then next walks round the full table: with 8 slots the eighth fit
  // takes slot 7 and sets next to 0, the ninth replaces slot 0 and sets next to 1. A hit moves
  // nothing, so age counts from when a fit was made, not last used.
  int32_t slot = memo.count < kTextFitMemoSize ? memo.count++ : memo.next;
  if (memo.count == kTextFitMemoSize) memo.next = (slot + 1) % kTextFitMemoSize;
  memo.keys[slot] = key;
  memo.fits[slot] = fit();
  return memo.fits[slot];
}

}  // namespace abacine
