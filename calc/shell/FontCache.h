// The display fonts kept for the life of the window, by cell and weight, and the result
// line's fitted size kept for as long as its text and room stay the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "calc/keypad/ResultFit.h"

namespace abacine {

// Distinct display fonts the face uses are a few dozen at most; a full table is emptied.
constexpr int32_t kFontCacheSize = 32;

struct FontKey {
  int32_t width;
  int32_t height;
  int32_t weight;
};

// Font handles of the window system, opaque here.
struct FontCache {
  FontKey keys[kFontCacheSize];
  void* fonts[kFontCacheSize];
  int32_t count;
};

// The font kept for key, or null.
void* FindFont(const FontCache& cache, FontKey key);
// Keeps font for key; false (nothing kept) when the table is full or font is null.
bool KeepFont(FontCache& cache, FontKey key, void* font);
// Empties the table; release is called once for every font kept.
void ClearFonts(FontCache& cache, void (*release)(void* font));

// The last fit of the result line.
struct ResultFitMemo {
  bool valid;
  std::u16string text;
  std::u16string scientific;
  int32_t available;
  int32_t roomHeight;
  FontCell base;
  FittedText fitted;
};

// FitResult, measuring only when the texts, the room or the base size changed.
const FittedText& FitResultOnce(ResultFitMemo& memo, std::u16string_view fixed, std::u16string_view scientific,
                                int32_t available, FontCell base, const FontMeasure& measure,
                                int32_t roomHeight = kAnyHeight);

// The fits of the face's small texts (status row, labels), each kept while its text, its
// room, its start size, its weight and the screen stay the same.
constexpr int32_t kTextFitMemoSize = 8;

struct TextFitKey {
  std::u16string text;
  int32_t width;
  int32_t height;
  FontCell start;
  int32_t weight;
  int32_t screenHeight;
};

struct TextFitMemo {
  TextFitKey keys[kTextFitMemoSize];
  FittedText fits[kTextFitMemoSize];
  int32_t count;
  int32_t next;  // the slot a new fit takes once all are used
};

// The fit kept for key, or the one `fit` makes, then kept in place of the oldest.
const FittedText& FitTextOnce(TextFitMemo& memo, const TextFitKey& key, const std::function<FittedText()>& fit);

}  // namespace abacine
