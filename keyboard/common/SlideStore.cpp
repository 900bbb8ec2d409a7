// The slide store: a chain through an array of records in key order, with an index of
// the runs of equal keys so that an insertion finds its place without walking the chain.
#include "keyboard/common/SlideStore.h"

#include <iterator>

namespace zendra {
namespace {

// Links slides by vector index instead of pointer, because the vector may move its records when it
// grows; a pointer from GetSlide is likewise good only until the next AddSlide. Adding fills a
// free or new record, then enters it in the runs map and the chain, and deleting undoes both and
// leaves the record for reuse. The chain and the map must change together, since insertion takes
// its place from the map. A query is BeginSlideQuery followed by NextSlide calls, and its cursor
// lives in the store, so one query runs at a time.
std::uint64_t ByteSwap16(std::uint16_t v) {
  return ((v & 0xFFu) << 8) | (v >> 8);
}

std::uint64_t ByteSwap32(std::uint32_t v) {
  return (ByteSwap16(static_cast<std::uint16_t>(v & 0xFFFFu)) << 16) | ByteSwap16(static_cast<std::uint16_t>(v >> 16));
}

std::uint64_t KeyOf(const Slide& s) {
  return SlideKey(s.direction, s.code, s.parameter);
}

// The index of a record to fill: the first free one, else a new one at the end.
std::int32_t TakeRecord(SlideStore& store) {
  // The scan is linear, so the count spares it while nothing is free, as in a plain load.
  if (store.freeCount > 0) {
    for (std::size_t i = 0; i < store.slides.size(); ++i) {
      if (store.slides[i].isFree != 0) {
        store.slides[i].isFree = 0;
        --store.freeCount;
        return static_cast<std::int32_t>(i);
      }
    }
  }
  store.slides.emplace_back();
  return static_cast<std::int32_t>(store.slides.size() - 1);
}

// Chains record `index` right after `after` (kNoSlide: at the head).
void LinkAfter(SlideStore& store, std::int32_t after, std::int32_t index) {
  Slide& s = store.slides[index];
  s.previous = after;
  s.next = after == kNoSlide ? store.first : store.slides[after].next;
  if (after == kNoSlide) {
    store.first = index;
  } else {
    store.slides[after].next = index;
  }
  if (s.next == kNoSlide) {
    store.last = index;
  } else {
    store.slides[s.next].previous = index;
  }
}

// Chains a record in order: after the last record whose key is equal or smaller.
void InsertInOrder(SlideStore& store, std::int32_t index, std::uint64_t key) {
  // Slides that arrive in key order are appended here without a search. A chain with a last record
  // has at least one run, so std::prev is valid.
  if (store.last != kNoSlide && KeyOf(store.slides[store.last]) <= key) {
    auto lastRun = std::prev(store.runs.end());
    if (lastRun->first == key) {
      lastRun->second.second = index;
    } else {
      store.runs.emplace_hint(store.runs.end(), key, std::make_pair(index, index));
    }
    LinkAfter(store, store.last, index);
    return;
  }
  auto next = store.runs.upper_bound(key);
  // The last record of the run before next, which is the key's own run if it has one. It must be
  // taken before that run's last becomes index below, or the record would be linked after itself.
  std::int32_t after = next == store.runs.begin() ? kNoSlide : std::prev(next)->second.second;
  auto run = store.runs.find(key);
  if (run == store.runs.end()) {
    store.runs.emplace_hint(next, key, std::make_pair(index, index));
  } else {
    run->second.second = index;
  }
  LinkAfter(store, after, index);
}

// Removes a record from the index of runs.
void ForgetInRuns(SlideStore& store, std::int32_t index) {
  // Reads the record's key and links, so it must run before DeleteSlide clears them. A record
  // inside a run, neither first nor last, changes nothing in the map.
  const Slide& s = store.slides[index];
  auto run = store.runs.find(KeyOf(s));
  if (run == store.runs.end()) return;
  auto& [firstInRun, lastInRun] = run->second;
  if (firstInRun == index && lastInRun == index) {
    store.runs.erase(run);
  } else if (firstInRun == index) {
    firstInRun = s.next;
  } else if (lastInRun == index) {
    lastInRun = s.previous;
  }
}

}  // namespace

std::uint64_t SlideKey(std::uint32_t direction, std::uint16_t code, std::uint16_t parameter) {
  // Direction fills the top 32 bits, code the next 16 and parameter the lowest 16: (1, 2, 3) gives
  // 0x0100000002000300. Low bytes weigh more, so parameter 256 sorts before parameter 1.
  return (ByteSwap32(direction) << 32) | (ByteSwap16(code) << 16) | ByteSwap16(parameter);
}

std::int32_t AddSlide(SlideStore& store, std::uint32_t direction, std::uint16_t code, std::uint16_t parameter,
                      std::u16string_view text) {
  const std::int32_t index = TakeRecord(store);
  Slide& s = store.slides[index];
  s.direction = direction;
  s.code = code;
  s.parameter = parameter;
  s.text.assign(text.data(), text.size());
  InsertInOrder(store, index, SlideKey(direction, code, parameter));
  return index;
}

bool DeleteSlide(SlideStore& store, std::int32_t index) {
  if (GetSlide(store, index) == nullptr) return false;
  ForgetInRuns(store, index);
  Slide& s = store.slides[index];
  if (s.previous == kNoSlide)
    store.first = s.next;
  else
    store.slides[s.previous].next = s.next;
  if (s.next == kNoSlide)
    store.last = s.previous;
  else
    store.slides[s.next].previous = s.previous;
  // Keeps a running query going when the record it would examine next is deleted.
  if (store.cursor == index) store.cursor = s.next;
  s.text.clear();
  s.text.shrink_to_fit();
  s.previous = kNoSlide;
  s.next = kNoSlide;
  s.isFree = 1;
  ++store.freeCount;
  return true;
}

void BeginSlideQuery(SlideStore& store, std::uint32_t direction, std::uint16_t code, std::uint16_t parameter) {
  store.queryDirection = direction;
  store.queryCode = code;
  store.queryParameter = parameter;
  store.cursor = store.first;
}

std::int32_t NextSlide(SlideStore& store) {
  while (store.cursor != kNoSlide) {
    const std::int32_t index = store.cursor;
    const Slide& s = store.slides[index];
    // Moved on before the test, so the caller may delete the returned record and go on with the
    // query.
    store.cursor = s.next;
    if ((store.queryDirection == kAnyDirection || s.direction == store.queryDirection) &&
        (store.queryCode == kAnyCode || s.code == store.queryCode) &&
        (store.queryParameter == kAnyParameter || s.parameter == store.queryParameter)) {
      return index;
    }
  }
  return kNoSlide;
}

const Slide* GetSlide(const SlideStore& store, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= store.slides.size()) return nullptr;
  const Slide& s = store.slides[index];
  return s.isFree != 0 ? nullptr : &s;
}

void FreeSlides(SlideStore& store) {
  store = SlideStore{};
}

}  // namespace zendra
