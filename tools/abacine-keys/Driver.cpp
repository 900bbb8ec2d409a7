// abacine-keys: options, keys, the data folder and the report.
#include "tools/abacine-keys/Driver.h"

#include <filesystem>

#include "calc/engine/CodeRecordFile.h"
#include "calc/engine/EngineKeys.h"
#include "calc/engine/ErrorCode.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/Fraction.h"
#include "calc/engine/Memories.h"
#include "calc/engine/MemoryFile.h"
#include "calc/engine/NumberFormat.h"
#include "platform/Utf8Text.h"
#include "tools/abacine-keys/Options.h"

namespace abacine_keys {
namespace {

using abacine::EngineState;

// Runs a list of keys through a freshly reset calculator engine and writes the state it ends in as
// name=value lines. The order in Run matters: options go into the state first, the working format
// is updated from them, saved files are loaded, the keys are pressed, the files are written back
// and the report comes last. Message boxes raised on the way collect in a vector that the engine
// reaches through its callback context. A bad option or key ends the run before anything is saved
// or reported.
constexpr int32_t kAnswerPrecision = 15;

// Message boxes in the order they were raised.
void RecordBox(void* context, const char16_t* text, const char16_t*) {
  // The cast is unchecked: context must be the vector that Run stores in the callbacks. The text
  // is copied, so the caller's buffer need not outlive the call.
  static_cast<std::vector<std::u16string>*>(context)->emplace_back(text);
}

std::filesystem::path DataFile(const std::string& directory, const char16_t* name) {
  // u8path reads the folder name as UTF-8 whatever the platform's narrow encoding is; the file
  // name is already UTF-16.
  return std::filesystem::u8path(directory) / std::filesystem::path(std::u16string(name));
}

void Report(EngineState& state, const std::vector<std::u16string>& boxes, std::string& out) {
  std::u16string_view result = abacine::BufferText(state.resultText);
  out += "line=" + utf8::Utf8FromUtf16(abacine::BufferText(state.line.expressionLine)) + "\n";
  out += "result=" + utf8::Utf8FromUtf16(result) + "\n";
  out += "display=" + utf8::Utf8FromUtf16(abacine::FormatForDisplay(state, result)) + "\n";
  out += "error=" + std::to_string(state.errorCode) + "\n";
  out += "message=" + utf8::Utf8FromUtf16(abacine::ErrorMessage(state.errorCode)) + "\n";
  out += "brackets=" + utf8::Utf8FromUtf16(abacine::BufferText(state.line.bracketIndicator)) + "\n";
  // Read from the memory slot and formatted with a fixed precision, so --precision does not shape
  // this line.
  double answer = state.memory.slots[abacine::kAnswerSlot].value;
  out += "ans=" + utf8::Utf8FromUtf16(abacine::FormatNumber(answer, kAnswerPrecision, false)) + "\n";
  out += "statusA=" + utf8::Utf8FromUtf16(abacine::MemoryButtonText(state, abacine::kMemoryButtonA)) + "\n";
  out += "statusB=" + utf8::Utf8FromUtf16(abacine::MemoryButtonText(state, abacine::kMemoryButtonB)) + "\n";
  int32_t form = state.format.fractionDisplay;
  // In other display forms the line is left out altogether. The two bars are written even around
  // empty parts, so each part keeps its place.
  if (form == abacine::kFractionMixed || form == abacine::kFractionImproper) {
    abacine::FractionTextSet texts = abacine::FractionTexts(state.fractionResult.value, form);
    out += "fraction=" + utf8::Utf8FromUtf16(texts.text[0]) + "|" + utf8::Utf8FromUtf16(texts.text[1]) + "|" +
           utf8::Utf8FromUtf16(texts.text[2]) + "\n";
  }
  for (const std::u16string& box : boxes) out += "box=" + utf8::Utf8FromUtf16(box) + "\n";
}

}  // namespace

int Run(const std::vector<std::string>& args, std::string& out, std::string& err) {
  EngineState state{};
  std::vector<std::u16string> boxes;
  abacine::ResetEngine(state);
  state.callbacks.context = &boxes;
  state.callbacks.messageBox = RecordBox;
  Options options;
  if (!ParseOptions(args, state, options, err)) return kExitUsage;
  // Text from --help or --version ends the run here, with no key pressed and no file touched.
  if (!options.answer.empty()) {
    out += options.answer;
    return kExitOk;
  }
  abacine::UpdateWorkingFormat(state.format, false);
  if (!options.dataDirectory.empty()) {
    abacine::LoadCodeRecord(DataFile(options.dataDirectory, abacine::kCodeRecordFileName), state);
    abacine::LoadMemories(DataFile(options.dataDirectory, abacine::kMemoryFileName), state.memory);
  }
  for (const std::string& key : options.keys) {
    // Keys before the unknown one have already changed the state, but this return skips both
    // saving and reporting.
    if (!abacine::PressKey(state, key)) {
      err += "abacine-keys: unknown key " + key + "\n";
      return kExitUsage;
    }
  }
  int status = kExitOk;
  if (!options.dataDirectory.empty()) {
    // The memories are written only after the code record was saved; when the first save fails,
    // the second is not tried.
    bool saved = abacine::SaveCodeRecord(DataFile(options.dataDirectory, abacine::kCodeRecordFileName), state) &&
                 abacine::SaveMemories(DataFile(options.dataDirectory, abacine::kMemoryFileName), state.memory);
    if (!saved) {
      err += "abacine-keys: cannot save into " + options.dataDirectory + "\n";
      // A failed save changes the exit status only; the report still goes out.
      status = 1;
    }
  }
  Report(state, boxes, out);
  return status;
}

}  // namespace abacine_keys
