// Speed of Evaluate on a short and a long line and of FormatValue; muparser parsing
// and evaluating the same expressions once is the reference.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calc/engine/Evaluate.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/MemoryState.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/OperatorCode.h"

namespace {

using abacine::EngineState;
namespace op = abacine::op;

// Shares the field with the operator codes, so a key with code 0 is always typed and never
// inserted as an operator.
constexpr int32_t kTyped = 0;

// One key of an expression: an operator code (kTyped: the key text is typed) and the
// same piece written for muparser.
struct Key {
  int32_t code;
  // Read only when code is kTyped; operator keys leave it null.
  const char16_t* text;
  // Needed for every key. A function's piece carries its own "(", as in "sin(", so a later typed
  // ")" closes it in the muparser text.
  const char* reference;
};

// 12 + 3 * 4 - 5
const std::vector<Key> kShort = {
    {kTyped, u"12", "12"}, {op::kAdd, nullptr, "+"},      {kTyped, u"3", "3"}, {op::kMultiply, nullptr, "*"},
    {kTyped, u"4", "4"},   {op::kSubtract, nullptr, "-"}, {kTyped, u"5", "5"},
};

// Nine nested brackets (function brackets included), functions and powers; 240 characters
// as a token line.
const std::vector<Key> kLong = {
    {op::kSin, nullptr, "sin("},   {kTyped, u"(", "("},           {kTyped, u"2.5", "2.5"},
    {op::kAdd, nullptr, "+"},      {op::kLn, nullptr, "ln("},     {kTyped, u"3", "3"},
    {op::kMultiply, nullptr, "*"}, {kTyped, u"(", "("},           {kTyped, u"1.25", "1.25"},
    {op::kAdd, nullptr, "+"},      {kTyped, u"(", "("},           {kTyped, u"7", "7"},
    {op::kSubtract, nullptr, "-"}, {kTyped, u"(", "("},           {kTyped, u"4", "4"},
    {op::kDivide, nullptr, "/"},   {kTyped, u"(", "("},           {kTyped, u"2", "2"},
    {op::kAdd, nullptr, "+"},      {op::kCos, nullptr, "cos("},   {kTyped, u"(", "("},
    {kTyped, u"0.5", "0.5"},       {op::kMultiply, nullptr, "*"}, {kTyped, u"3", "3"},
    {kTyped, u")", ")"},           {kTyped, u")", ")"},           {kTyped, u")", ")"},
    {kTyped, u")", ")"},           {op::kSquare, nullptr, "^2"},  {kTyped, u")", ")"},
    {kTyped, u")", ")"},           {kTyped, u")", ")"},           {op::kPower, nullptr, "^"},
    {kTyped, u"1.5", "1.5"},       {op::kMultiply, nullptr, "*"}, {kTyped, u"2", "2"},
    {kTyped, u")", ")"},           {kTyped, u")", ")"},           {op::kAdd, nullptr, "+"},
    {kTyped, u"2", "2"},           {op::kPower, nullptr, "^"},    {kTyped, u"0.5", "0.5"},
    {op::kAdd, nullptr, "+"},      {op::kTanh, nullptr, "tanh("}, {kTyped, u"0.75", "0.75"},
    {kTyped, u")", ")"},           {op::kSubtract, nullptr, "-"}, {kTyped, u"17.5", "17.5"},
    {op::kDivide, nullptr, "/"},   {kTyped, u"8", "8"},
};

// Types the keys into a fresh engine and returns the token line and the muparser text.
void BuildLine(EngineState& state, const std::vector<Key>& keys, std::u16string& line, std::string& reference) {
  // The caller's state is static and still holds what an earlier run left, so it is reset before
  // any key goes in.
  abacine::ResetEngine(state);
  for (const Key& k : keys) {
    if (k.code == kTyped) {
      // One call per character, as with separate key presses: "2.5" takes three calls.
      for (const char16_t* c = k.text; *c; ++c) abacine::InsertKeyText(state, std::u16string(1, *c));
    } else {
      abacine::InsertOperator(state, k.code);
    }
    // Appends only, so the caller has to pass an empty string.
    reference += k.reference;
  }
  line = state.line.expressionLine;
}

// Times Evaluate alone on a line built beforehand, then compares the last answer with muparser's,
// so a fast but wrong engine is reported as an error instead of a time.
void EvaluateLine(benchmark::State& bench, const std::vector<Key>& keys) {
  // One object shared by the short and the long benchmark and by the repeated calls the library
  // makes to settle its iteration count; BuildLine's reset separates them.
  static EngineState state{};
  std::u16string line;
  std::string reference;
  BuildLine(state, keys, line, reference);
  mu::Parser parser;
  parser.SetExpr(reference);
  // Evaluated once outside the timed loop; it only supplies the value for the check.
  double expected = parser.Eval();
  for (auto _ : bench) {
    // Puts the line back before each run, so every iteration evaluates the same input whatever the
    // last one left in the buffer. The + 1 copies the terminator too. This small copy is part of
    // the measured time.
    std::memcpy(state.line.expressionLine, line.c_str(), (line.size() + 1) * sizeof(char16_t));
    abacine::Evaluate(state);
    benchmark::DoNotOptimize(state.resultText[0]);
  }
  double got = state.memory.slots[abacine::kAnswerSlot].value;
  // The tolerance is relative: the short line gives 12 + 12 - 5 = 19, so a difference up to 1.9e-8
  // passes.
  if (state.errorCode != 0 || std::fabs(got - expected) > 1e-9 * std::fabs(expected))
    bench.SkipWithError("the engine and muparser disagree");
  bench.counters["line_chars"] = static_cast<double>(line.size());
}

// The text is joined once before the loop, but SetExpr sits inside it: muparser would otherwise
// reuse its parsed form, and only evaluation would be timed, while Evaluate starts from the token
// line each time.
void ReferenceParseAndEvaluate(benchmark::State& bench, const std::vector<Key>& keys) {
  std::string reference;
  for (const Key& k : keys) reference += k.reference;
  mu::Parser parser;
  for (auto _ : bench) {
    parser.SetExpr(reference);
    benchmark::DoNotOptimize(parser.Eval());
  }
}

void BM_EvaluateShortLine(benchmark::State& bench) {
  EvaluateLine(bench, kShort);
}
void BM_EvaluateLongLine(benchmark::State& bench) {
  EvaluateLine(bench, kLong);
}
void BM_MuparserShortExpression(benchmark::State& bench) {
  ReferenceParseAndEvaluate(bench, kShort);
}
void BM_MuparserLongExpression(benchmark::State& bench) {
  ReferenceParseAndEvaluate(bench, kLong);
}

void BM_FormatValue(benchmark::State& bench) {
  static EngineState state{};
  abacine::ResetEngine(state);
  // Set after the reset, so that the benchmark's arguments are what the loop sees. range(0) and
  // range(1) follow the order of the names and values in the registration below.
  state.format.workingPrecision = static_cast<int32_t>(bench.range(0));
  state.format.scientificNow = static_cast<uint8_t>(bench.range(1));
  // One third has no finite decimal expansion, so there are digits to fill at every precision
  // tried.
  double value = 1.0 / 3;
  for (auto _ : bench) {
    // Makes the compiler treat the value as possibly changed, so it can't work out the text once
    // and reuse it.
    benchmark::DoNotOptimize(value);
    std::u16string text = abacine::FormatValue(state, value);
    benchmark::DoNotOptimize(text.data());
  }
}

// Benchmarks run in the order registered, so each engine time is listed next to its muparser
// reference.
BENCHMARK(BM_EvaluateShortLine);
BENCHMARK(BM_MuparserShortExpression);
BENCHMARK(BM_EvaluateLongLine);
BENCHMARK(BM_MuparserLongExpression);
// Three runs: precision 10 and 15 with scientific off, and precision 4 with it on.
BENCHMARK(BM_FormatValue)->ArgNames({"precision", "scientific"})->Args({10, 0})->Args({15, 0})->Args({4, 1});

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
