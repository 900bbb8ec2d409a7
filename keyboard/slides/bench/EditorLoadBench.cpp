// Opening the editor's store on a file of 100 000 slides and building the list of the
// busiest letter, beside reading the same file line by line and nothing else. The list
// window is a virtual list over these rows, so this is what the user waits for. Prints
// the benchmark's report and then the figure as a table row, from the medians when the
// runs are repeated.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/slides/CustomSlides.h"
#include "keyboard/slides/SlideEditing.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

constexpr std::size_t kSlides = 100000;

// Drops the messages, so that loading can report to a sink without showing or storing anything
// during the timing.
class NoMessages : public MessageSink {
 public:
  void ShowMessage(const std::u16string&, const std::u16string&) override {}
};

struct Fixture {
  std::filesystem::path folder;
  std::u16string path;
  std::uint16_t busiest = 0;
};

// A file as the editor writes it: random letters (some far more common), directions and
// texts with references and line breaks.
const Fixture& File() {
  // Built on the first call and shared by both benchmarks, which call File before their timed
  // loops, so writing the file is not measured.
  static Fixture f = [] {
    Fixture out;
    out.folder = std::filesystem::temp_directory_path() / "zendra-editor-bench";
    std::filesystem::create_directories(out.folder / "Zendra slidefiles");
    std::mt19937 rng(7);
    const std::u16string texts[] = {u"the ", u"and\r", u"<enter>", u"\u20AC uro", u"caf\u00E9 au lait"};
    SlideStore store;
    std::map<std::uint16_t, std::size_t> counts;
    for (std::size_t i = 0; i < kSlides; ++i) {
      // A third of the draws take only a to e, the rest all 26 letters: each of those five gets
      // about 9200 slides, each other letter about 2600.
      const std::uint16_t letter = static_cast<std::uint16_t>(u'a' + (rng() % 3 == 0 ? rng() % 5 : rng() % 26));
      ++counts[letter];
      AddSlide(store, 1 + rng() % 8, 7, letter, texts[rng() % 5] + texts[rng() % 5]);
    }
    for (const auto& [letter, count] : counts) {
      // The first lookup adds a zero count for key 0. Inserting into a std::map leaves the running
      // iteration valid, and 0 sorts before the letters, so it is not visited. On a tie the lower
      // letter stays.
      if (count > counts[out.busiest]) out.busiest = letter;
    }
    out.path = (out.folder / "Zendra slidefiles" / "CustomSlides.txt").u16string();
    files::WriteFileBytes(files::NativePath(out.path), WriteSlideBytes(store));
    return out;
  }();
  return f;
}

void BM_OpenStoreAndBusiestLetterList(benchmark::State& state) {
  const Fixture& f = File();
  MemorySettingsStore settings;
  settings.SetString(kProductKeyPath, kInstallationDirectoryValue, f.folder.u16string());
  NoMessages messages;
  std::size_t rows = 0;
  for (auto _ : state) {
    auto slides = std::make_unique<CustomSlides>();
    LoadCustomSlides(*slides, settings, messages);
    rows = BuildListRows(slides->store, kByLetter, KeyFilter(kActionChar, f.busiest)).size();
    benchmark::DoNotOptimize(rows);
    // Freeing the store is the editor's exit, not its opening.
    state.PauseTiming();
    slides.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OpenStoreAndBusiestLetterList)->Unit(benchmark::kMillisecond);

// The baseline opens the file anew each round, as loading must. Its line count includes section
// headers and blank lines.
void BM_ReadLinesOnly(benchmark::State& state) {
  const Fixture& f = File();
  std::size_t lines = 0;
  for (auto _ : state) {
    std::ifstream in(std::filesystem::path(f.path), std::ios::binary);
    std::string line;
    lines = 0;
    while (std::getline(in, line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadLinesOnly)->Unit(benchmark::kMillisecond);

constexpr double kTargetRatio = 3.0;

// A benchmark's times per iteration.
struct Times {
  double wall = 0.0;
  double cpu = 0.0;
};

// The console report, keeping each benchmark's times: the median when there is one,
// else the last run.
class RowReporter : public benchmark::ConsoleReporter {
 public:
  explicit RowReporter(bool colour) : benchmark::ConsoleReporter(colour ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      const bool median = run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name))) {
        times_[name] = Times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      }
      if (median) medians_[name] = true;
    }
  }
  Times Of(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? Times{} : found->second;
  }

 private:
  std::map<std::string, Times> times_;
  std::map<std::string, bool> medians_;
};

// The ratio is of CPU times: the load is single-threaded and the file cached, so on an
// idle machine they are the wall times, and on a busy one the longer run is not the one
// that loses more time slices.
void PrintRow(const RowReporter& report) {
  const Times open = report.Of("BM_OpenStoreAndBusiestLetterList");
  const Times lines = report.Of("BM_ReadLinesOnly");
  if (open.cpu <= 0.0 || lines.cpu <= 0.0) return;
  std::printf(
      "| slides editor: open 100 000 slides / read the file line by line | - | %.1f ms / %.1f ms CPU (wall %.1f / "
      "%.1f ms) | %.2f | \u2264 %.0f |\n",
      open.cpu, lines.cpu, open.wall, lines.wall, open.cpu / lines.cpu, kTargetRatio);
}

}  // namespace
}  // namespace zendra

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zendra::RowReporter report(isatty(fileno(stdout)) != 0);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  std::fflush(stdout);
  zendra::PrintRow(report);
  return 0;
}
