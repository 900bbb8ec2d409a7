/*
 * Exercises a fixed-size font table and two memos that spare repeated text fitting. Fake handles
 * and counting callbacks replace real fonts and drawing, so the tests see how often a font is
 * released or a text measured. The cache and memos are local to each test, while the release and
 * measure counters are globals that a test resets before the calls it counts. The step tables run
 * in order against one memo, so a row's outcome depends on the rows before it.
 */
#include "calc/shell/FontCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace abacine {
namespace {

// Distinct fake handles.
void* Handle(int n) {
  // Each handle is the address of one element, so handles differ and are never null. The spare
  // elements make index kFontCacheSize valid for the font that no longer fits.
  static char handles[kFontCacheSize + 8];
  return &handles[n];
}

std::map<void*, int> gReleased;
void CountRelease(void* font) {
  ++gReleased[font];
}

TEST(FontCacheTest, FontsAreFoundByWidthHeightAndWeightTogether) {
  FontCache cache{};
  ASSERT_TRUE(KeepFont(cache, FontKey{9, 24, 400}, Handle(0)));
  ASSERT_TRUE(KeepFont(cache, FontKey{5, 10, 700}, Handle(1)));
  // Each missing key differs from a kept one in a single field, for example 9x19 against 9x24 at
  // weight 400.
  struct Case {
    FontKey key;
    void* expected;
  } cases[] = {
      {{9, 24, 400}, Handle(0)}, {{5, 10, 700}, Handle(1)}, {{9, 24, 700}, nullptr},
      {{7, 24, 400}, nullptr},   {{9, 19, 400}, nullptr},   {{5, 10, 400}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key.width << "x" << c.key.height << " weight " << c.key.weight);
    EXPECT_EQ(FindFont(cache, c.key), c.expected);
  }
}

TEST(FontCacheTest, AFullTableKeepsNothingMoreAndClearingReleasesEachFontOnce) {
  FontCache cache{};
  for (int i = 0; i < kFontCacheSize; ++i) ASSERT_TRUE(KeepFont(cache, FontKey{i, i, 400}, Handle(i)));
  EXPECT_FALSE(KeepFont(cache, FontKey{99, 99, 400}, Handle(kFontCacheSize)));
  EXPECT_EQ(FindFont(cache, FontKey{99, 99, 400}), nullptr);

  gReleased.clear();
  ClearFonts(cache, CountRelease);
  EXPECT_EQ(cache.count, 0);
  ASSERT_EQ(gReleased.size(), static_cast<std::size_t>(kFontCacheSize));
  for (const auto& [font, times] : gReleased) EXPECT_EQ(times, 1);
  ClearFonts(cache, CountRelease);  // nothing left to release
  EXPECT_EQ(gReleased.size(), static_cast<std::size_t>(kFontCacheSize));
  // This key was kept before clearing, so a miss shows that its entry is gone.
  EXPECT_EQ(FindFont(cache, FontKey{0, 0, 400}), nullptr);
  EXPECT_TRUE(KeepFont(cache, FontKey{0, 0, 400}, Handle(0)));
}

// Each character is as wide as the font; every call is counted.
int gMeasures = 0;
int32_t CharWidths(void*, std::u16string_view text, FontCell font) {
  ++gMeasures;
  return static_cast<int32_t>(text.size()) * font.width;
}

TEST(FontCacheTest, TheResultFitIsMeasuredOnlyWhenTextRoomOrBaseChange) {
  const FontMeasure measure{nullptr, CharWidths};
  const FontCell base{10, 24};
  // At width 10 these 25 characters measure 250, more than the 220 available.
  const std::u16string longText = u"1234567890123456789012345";  // takes a shrink step
  ResultFitMemo memo{};
  struct Step {
    const char* what;
    std::u16string text;
    int32_t available;
    FontCell base;
    // Only the latest fit is remembered, so going back to the first inputs measures again.
    bool measures;
  } steps[] = {
      {"first fit", longText, 220, base, true},
      {"same again", longText, 220, base, false},
      {"other text of the same length", u"9999999999999999999999999", 220, base, true},
      {"other room", u"9999999999999999999999999", 120, base, true},
      {"other base size", u"9999999999999999999999999", 120, FontCell{7, 18}, true},
      {"back to the first", longText, 220, base, true},
      {"and again", longText, 220, base, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    gMeasures = 0;
    FittedText fitted = FitResultOnce(memo, s.text, u"1.2e+24", s.available, s.base, measure);
    // Taken before FitResultFont below receives the same counting callback.
    int measured = gMeasures;
    EXPECT_EQ(measured > 0, s.measures);
    EXPECT_EQ(fitted.font, FitResultFont(s.text, s.available, s.base, measure));
  }
}

// Each small text is fitted once while its text, room, start size, weight and screen stay;
// a ninth distinct text takes the place of the oldest.
TEST(FontCacheTest, ASmallTextIsFittedOnlyWhenSomethingItDependsOnChanges) {
  TextFitMemo memo{};
  int fits = 0;
  auto fitOf = [&](const TextFitKey& key) {
    return FitTextOnce(memo, key, [&] {
      ++fits;
      return FittedText{key.text + u"!", key.start};
    });
  };
  const TextFitKey status{u"Ma(0):5", 100, 12, FontCell{kNaturalWidth, 12}, 400, 320};
  // Each changed row alters one field of the row before, so only that field can cause the new fit.
  // The rows use seven distinct keys, which leaves the first one in the memo.
  struct Step {
    const char* what;
    TextFitKey key;
    bool fits;
  } steps[] = {
      {"first", status, true},
      {"same again", status, false},
      {"other text", {u"Ma(0):6", 100, 12, status.start, 400, 320}, true},
      {"other width", {u"Ma(0):6", 90, 12, status.start, 400, 320}, true},
      {"other height", {u"Ma(0):6", 90, 9, status.start, 400, 320}, true},
      {"other start", {u"Ma(0):6", 90, 9, FontCell{5, 12}, 400, 320}, true},
      {"other weight", {u"Ma(0):6", 90, 9, FontCell{5, 12}, 700, 320}, true},
      {"other screen", {u"Ma(0):6", 90, 9, FontCell{5, 12}, 700, 640}, true},
      {"the first is still kept", status, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    fits = 0;
    const FittedText fitted = fitOf(s.key);
    EXPECT_EQ(fits > 0, s.fits);
    EXPECT_EQ(fitted.text, s.key.text + u"!");
  }
  // Eight more texts: the first, the oldest, has to be fitted again.
  for (int i = 0; i < kTextFitMemoSize; ++i)
    fitOf(TextFitKey{std::u16string(1, static_cast<char16_t>(u'a' + i)), 1, 1, {}, 0, 0});
  // The one-letter keys above are all new and fill every place, so the status key has been pushed
  // out.
  fits = 0;
  fitOf(status);
  EXPECT_EQ(fits, 1);
}

}  // namespace
}  // namespace abacine
