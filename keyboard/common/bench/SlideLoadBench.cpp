// Reading and loading slide files from disk: files written by the editor (sorted), at
// several sizes to show linear growth, and files whose slides come in random order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "keyboard/common/KeyNames.h"
#include "keyboard/common/SlideFile.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

// Measures ParseSlideFile on real files, disk reading included. Each benchmark makes its entries
// from a fixed seed, has the slide writer turn them into bytes, and passes these to LoadFile,
// which stores them in a temporary file, parses it again in each iteration and removes it at the
// end. Building the input happens before the timed loop. Messages are dropped, so nothing is shown
// during a run.
class NoMessages : public MessageSink {
 public:
  void ShowMessage(const std::u16string&, const std::u16string&) override {}
};

struct Entry {
  std::uint32_t direction;
  Action key;
  std::u16string text;
};

// Slides with varied keys and texts like those people write.
std::vector<Entry> MakeEntries(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  const std::u16string texts[] = {u"the ",       u"and\r",     u"<enter>",
                                  u"\u20AC uro", u"caf\u00E9", u"<launch>\\Windows\\x.exe;"};
  std::vector<Entry> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    Entry e;
    e.direction = static_cast<std::uint32_t>(1 + rng() % 8);
    // About one key in four is a named one from the first 40 entries of kKeyNames, which must hold
    // that many; the others are characters 33 to 232, each of which fits one byte.
    e.key = rng() % 4 == 0 ? UnpackAction(kKeyNames[rng() % 40].action)
                           : Action{kActionChar, static_cast<std::uint16_t>(u'!' + rng() % 200)};
    e.text = texts[rng() % 6] + texts[rng() % 6];
    out.push_back(e);
  }
  return out;
}

// The entries one by one in their order, with a header wherever the direction changes.
std::string UnsortedFile(const std::vector<Entry>& entries) {
  // Each WriteSlideBytes call starts outside any section, so every entry gets a header of its own,
  // even when the direction repeats.
  SlideStore one;
  std::string out;
  for (const Entry& e : entries) {
    FreeSlides(one);
    AddSlide(one, e.direction, e.key.code, e.key.parameter, e.text);
    out += WriteSlideBytes(one);
  }
  return out;
}

std::string SortedFile(const std::vector<Entry>& entries) {
  SlideStore store;
  // The store puts the entries in key order, so loading the result can take the append path of
  // InsertInOrder.
  for (const Entry& e : entries) AddSlide(store, e.direction, e.key.code, e.key.parameter, e.text);
  return WriteSlideBytes(store);
}

std::u16string WriteTemp(const std::string& bytes, const char* name) {
  const std::u16string path = (std::filesystem::temp_directory_path() / name).u16string();
  files::WriteFileBytes(files::NativePath(path), bytes);
  return path;
}

void LoadFile(benchmark::State& state, const std::string& bytes, const char* name) {
  const std::u16string path = WriteTemp(bytes, name);
  NoMessages messages;
  std::size_t loaded = 0;
  for (auto _ : state) {
    // New in each iteration, so no slides or direction carry over; making and destroying them is
    // part of the time.
    SlideParser parser;
    SlideStore store;
    ParseSlideFile(parser, store, path, messages);
    loaded = store.slides.size();
    benchmark::DoNotOptimize(store.first);
  }
  state.counters["slides"] = static_cast<double>(loaded);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(std::filesystem::path(path));
}

void BM_LoadSortedFile(benchmark::State& state) {
  LoadFile(state, SortedFile(MakeEntries(static_cast<std::size_t>(state.range(0)), 1)), "zendra-bench-sorted.txt");
}
// The sizes double so that the fit to linear growth has points to compare.
BENCHMARK(BM_LoadSortedFile)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LoadRandomOrderFile(benchmark::State& state) {
  LoadFile(state, UnsortedFile(MakeEntries(static_cast<std::size_t>(state.range(0)), 2)), "zendra-bench-random.txt");
}
BENCHMARK(BM_LoadRandomOrderFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zendra
