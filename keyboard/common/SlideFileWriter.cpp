// Writing the slide store as a slide file, the way the slides editor saves it: a
// section per run of one direction, then one line per slide: key, two tabs, text (one
// tab when two would make the line longer than the reader takes in one read).
#include <string>
#include <string_view>

#include "keyboard/common/KeyNames.h"
#include "keyboard/common/SlideFile.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

constexpr char kPilcrowByte = static_cast<char>(0xB6);

void AppendAscii(std::string& out, const char16_t* text) {
  for (; *text != 0; ++text) out.push_back(static_cast<char>(*text));
}

void AppendReference(std::string& out, char16_t c) {
  out += "&#";
  out += std::to_string(static_cast<unsigned>(c));
  out += ';';
}

// One character of a text. A literal pilcrow, and an "&" that would begin a reference,
// are written as references so that they read back as they were.
void AppendTextChar(std::string& out, std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (c == u'\n' || c == 0) return;
  if (c == kCarriageReturn) {
    out.push_back(kPilcrowByte);
  } else if (c >= 256 || c == kPilcrow || ReferenceLength(text, i, nullptr) != 0) {
    AppendReference(out, c);
  } else {
    out.push_back(static_cast<char>(c));
  }
}

// The key of a slide; false when it cannot be written so that it reads back.
bool AppendKey(std::string& out, const Slide& s) {
  if (s.code != kActionChar) {
    const char16_t* name = KeyNameOf(Action{s.code, s.parameter});
    if (name == nullptr) return false;
    AppendAscii(out, name);
    return true;
  }
  const char16_t c = s.parameter;
  if (c == 0 || c == u' ' || c == u'\t' || c == u'\n') return false;
  AppendTextChar(out, std::u16string_view(&c, 1), 0);
  return true;
}

// Appends one slide's line; false when even a one-tab line would be longer than a
// read takes (the reader would split it), and nothing is appended.
bool AppendSlide(std::string& out, const Slide& s) {
  std::string key;
  if (!AppendKey(key, s)) return true;
  std::string text;
  for (std::size_t i = 0; i < s.text.size(); ++i) AppendTextChar(text, s.text, i);
  const std::size_t separator = key.size() + 2 + text.size() <= kMaxSlideLineLength ? 2 : 1;
  if (key.size() + separator + text.size() > kMaxSlideLineLength) return false;
  out += key;
  out.append(separator, '\t');
  out += text;
  out += '\n';
  return true;
}

}  // namespace

std::string WriteSlideBytes(const SlideStore& store, std::size_t* tooLong) {
  std::string out;
  if (tooLong != nullptr) *tooLong = 0;
  std::uint32_t section = kDirectionNone;
  for (std::int32_t i = store.first; i != kNoSlide; i = store.slides[i].next) {
    const Slide& s = store.slides[i];
    const char16_t* header = SlideHeaderOf(s.direction);
    if (header == nullptr) continue;
    if (s.direction != section) {
      out += '\n';
      AppendAscii(out, header);
      out += "\n\n";
      section = s.direction;
    }
    if (!AppendSlide(out, s) && tooLong != nullptr) ++*tooLong;
  }
  return out;
}

std::size_t SlideLineLength(std::uint16_t code, std::uint16_t parameter, std::u16string_view text) {
  Slide s;
  s.code = code;
  s.parameter = parameter;
  std::string line;
  if (!AppendKey(line, s)) return 0;
  line += '\t';
  for (std::size_t i = 0; i < text.size(); ++i) AppendTextChar(line, text, i);
  return line.size();
}

bool WriteSlideFile(const SlideStore& store, const std::u16string& path, std::size_t* tooLong) {
  const std::filesystem::path file = files::NativePath(path);
  return files::SafeWriteKeepingBackup(file, WriteSlideBytes(store, tooLong)) == files::SafeWriteResult::Written;
}

}  // namespace zendra
