// Loading "CustomSlides.txt" into the editor's store at start and saving it at exit,
// with the editor's messages. A file with unreadable lines shows the first few reader
// boxes and then one summary. Every save keeps the file's previous version beside it
// ("CustomSlides.bak"), so that lines the editor leaves out are not lost; a file that is
// no slide file at all is saved over only when the user agrees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "keyboard/common/MessageSink.h"
#include "keyboard/common/SettingsStore.h"
#include "keyboard/common/SlideFile.h"
#include "keyboard/common/SlideStore.h"

namespace zendra {

inline const char16_t kSlidesEditorCaption[] = u"Zendra Slides";
inline const char16_t kBackupFileName[] = u"CustomSlides.bak";
inline constexpr std::size_t kMaxReaderBoxes = 5;  // further "Invalid slide definition" boxes are counted only
inline const char16_t kNotInUseText[] =
    u"If you want to activate your custom slides, you need to select the option \"Use slides for "
    u"Customization\"";

// What the editor keeps between loading and saving.
struct CustomSlides {
  SlideParser parser;
  SlideStore store;
  std::u16string path;                           // empty without an installation directory
  std::size_t unreadLines = 0;                   // lines the reader refused
  SlideFileFault fault = SlideFileFault::kNone;  // the file was not read: it is no slide file
};

// "<installation directory>\Zendra slidefiles\CustomSlides.txt"; false (and the
// "Can't find installation directory" box) without an installation directory.
bool CustomSlidesPath(SettingsStore& settings, std::u16string* path, MessageSink& messages);

// Reads the file into the store; one that can't be read (a missing one too) shows the
// reader's box and leaves the store empty; one that is no slide file shows why.
void LoadCustomSlides(CustomSlides& slides, SettingsStore& settings, MessageSink& messages);

// The question asked before saving over a file that is no slide file.
std::u16string OverwriteQuestion(const CustomSlides& slides);

// Writes the store back (WriteSlideFile: safely, the previous version kept). A file that
// is no slide file is left alone unless overwriteAgreed. False when nothing was written.
bool SaveCustomSlides(CustomSlides& slides, MessageSink& messages, bool overwriteAgreed = false);

}  // namespace zendra
