// The in-memory slide store: records chained in key order (direction, code, parameter
// compared as eight little-endian bytes), equal keys in order of insertion, with a
// filtered query.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

enum SlideDirection : std::uint32_t {
  kDirectionNone = 0,
  kDirectionNorth = 1,
  kDirectionNortheast = 2,
  kDirectionEast = 3,
  kDirectionSoutheast = 4,
  kDirectionSouth = 5,
  kDirectionSouthwest = 6,
  kDirectionWest = 7,
  kDirectionNorthwest = 8,
};

// Query filters that match anything.
inline constexpr std::uint32_t kAnyDirection = 0;
inline constexpr std::uint16_t kAnyCode = 0;
inline constexpr std::uint16_t kAnyParameter = 255;

inline constexpr std::int32_t kNoSlide = -1;

struct Slide {
  std::uint32_t direction = 0;
  std::uint16_t code = 0;
  std::uint16_t parameter = 0;
  std::u16string text;
  std::uint32_t isFree = 0;  // nonzero: deleted, may be reused
  std::int32_t previous = kNoSlide;
  std::int32_t next = kNoSlide;
};

struct SlideStore {
  std::vector<Slide> slides;  // the records, free ones included
  std::int32_t first = kNoSlide;
  std::int32_t last = kNoSlide;
  std::uint32_t freeCount = 0;
  // For each key present, the first and last record of its run in the chain.
  std::map<std::uint64_t, std::pair<std::int32_t, std::int32_t>> runs;
  // The query: next record to examine and the filters.
  std::int32_t cursor = kNoSlide;
  std::uint32_t queryDirection = kAnyDirection;
  std::uint16_t queryCode = kAnyCode;
  std::uint16_t queryParameter = kAnyParameter;
};

// The order key: the eight bytes compared first byte first as one number.
std::uint64_t SlideKey(std::uint32_t direction, std::uint16_t code, std::uint16_t parameter);

// Copies the text and inserts a record after every record with an equal or smaller key,
// reusing the first free record if any. Returns its index.
std::int32_t AddSlide(SlideStore& store, std::uint32_t direction, std::uint16_t code, std::uint16_t parameter,
                      std::u16string_view text);

// Unchains a record and marks it free (the slides editor deletes). False for a bad index.
bool DeleteSlide(SlideStore& store, std::int32_t index);

// Sets the filter (kAnyDirection, kAnyCode, kAnyParameter match anything) and puts the
// cursor at the first record in order.
void BeginSlideQuery(SlideStore& store, std::uint32_t direction, std::uint16_t code, std::uint16_t parameter);

// The index of the next matching record (the cursor moves past it), or kNoSlide.
std::int32_t NextSlide(SlideStore& store);

// The record at an index, or nullptr for an index out of range or a free record.
const Slide* GetSlide(const SlideStore& store, std::int32_t index);

// Frees every record; the store becomes empty.
void FreeSlides(SlideStore& store);

}  // namespace zendra
