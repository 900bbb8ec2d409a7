// Loading and saving the editor's slide file.
#include "keyboard/slides/CustomSlides.h"

#include <string>

#include "keyboard/common/KeyboardSettings.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

std::u16string Number(std::size_t n) {
  const std::string digits = std::to_string(n);
  // Copying char by char into UTF-16 is right only because the digits are ASCII.
  return std::u16string(digits.begin(), digits.end());
}

// Passes the first kMaxReaderBoxes boxes on and counts the refused lines.
class CountingSink : public MessageSink {
 public:
  explicit CountingSink(MessageSink& to) : to_(to) {}
  void ShowMessage(const std::u16string& caption, const std::u16string& text) override {
    // The caption is tested first, so only refused lines are counted and other messages always
    // pass. Counting goes on after the limit is reached, which keeps the total true for the
    // closing message.
    if (caption == kInvalidSlideCaption && ++refused > kMaxReaderBoxes) return;
    to_.ShowMessage(caption, text);
  }
  std::size_t refused = 0;

 private:
  MessageSink& to_;
};

void ShowCantOpen(MessageSink& messages, const std::u16string& path) {
  messages.ShowMessage(kZendraCaption, u"Can't open slide file " + path + u". Please reinstall");
}

}  // namespace

// On failure the path is left empty, and SaveCustomSlides takes an empty path to mean that there
// is nowhere to write.
bool CustomSlidesPath(SettingsStore& settings, std::u16string* path, MessageSink& messages) {
  std::u16string directory;
  if (!ReadInstallationDirectory(settings, &directory) || directory.empty()) {
    messages.ShowMessage(kZendraCaption, kNoInstallationDirectoryText);
    path->clear();
    return false;
  }
  *path = directory + kSlideFilesFolder + kCustomSlidesFile;
  return true;
}

void LoadCustomSlides(CustomSlides& slides, SettingsStore& settings, MessageSink& messages) {
  if (!CustomSlidesPath(settings, &slides.path, messages)) return;
  std::string bytes;
  if (!files::ReadFileBytes(files::NativePath(slides.path), bytes)) return ShowCantOpen(messages, slides.path);
  // The fault is kept in the slides, not just shown, because SaveCustomSlides later refuses to
  // overwrite such a file without consent. Nothing of a faulty file reaches the parser.
  slides.fault = FindSlideFileFault(bytes);
  if (slides.fault != SlideFileFault::kNone) {
    return messages.ShowMessage(kSlidesEditorCaption, NotSlideFileText(slides.path, slides.fault));
  }
  CountingSink counting(messages);
  // The parser reports each refused line as a message, so the sink must stand between it and the
  // user to get the count.
  ParseSlideBytes(slides.parser, slides.store, bytes, counting);
  slides.unreadLines = counting.refused;
  if (slides.unreadLines == 0) return;
  messages.ShowMessage(kSlidesEditorCaption,
                       Number(slides.unreadLines) + u" lines of " + slides.path +
                           u" could not be read. They are left out when the slides are saved; the file as it was "
                           u"is kept as " +
                           kBackupFileName + u".");
}

// Meant for slides whose fault is not kNone, as the text opens with that fault.
std::u16string OverwriteQuestion(const CustomSlides& slides) {
  return NotSlideFileText(slides.path, slides.fault) + u" Save the slides over it? The file as it is now is kept as " +
         kBackupFileName + u".";
}

bool SaveCustomSlides(CustomSlides& slides, MessageSink& messages, bool overwriteAgreed) {
  if (slides.path.empty()) {
    messages.ShowMessage(kZendraCaption, kNoInstallationDirectoryText);
    return false;
  }
  // Returns without a message, so the caller has to put OverwriteQuestion first and pass the
  // answer on.
  if (slides.fault != SlideFileFault::kNone && !overwriteAgreed) return false;
  std::size_t tooLong = 0;
  if (!WriteSlideFile(slides.store, slides.path, &tooLong)) {
    ShowCantOpen(messages, slides.path);
    return false;
  }
  // Slides left out for their length do not fail the save: the rest is written, the user is told
  // the number, and the result is still true.
  if (tooLong > 0) {
    messages.ShowMessage(kSlidesEditorCaption,
                         Number(tooLong) + u" slides were too long for the slide file and were left out.");
  }
  return true;
}

}  // namespace zendra
