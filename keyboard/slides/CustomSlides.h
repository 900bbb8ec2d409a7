// Loading "CustomSlides.txt" into the editor's store at start and saving it at exit,
// with the editor's messages. A file with unreadable lines shows the first few reader
// boxes and then one summary; before such a file is replaced, it is kept as it was
// beside it ("CustomSlides.bak"), so that the lines the editor leaves out are not lost.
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
  std::u16string path;          // empty without an installation directory
  std::size_t unreadLines = 0;  // lines the reader refused
  std::string loadedBytes;      // the file as read, kept while unreadLines > 0
};

// "<installation directory>\Zendra slidefiles\CustomSlides.txt"; false (and the
// "Can't find installation directory" box) without an installation directory.
bool CustomSlidesPath(SettingsStore& settings, std::u16string* path, MessageSink& messages);

// Reads the file into the store; one that can't be read (a missing one too) shows the
// reader's box and leaves the store empty.
void LoadCustomSlides(CustomSlides& slides, SettingsStore& settings, MessageSink& messages);

// Writes the store back (safely; see platform/files/FileIo.h). False when nothing was written.
bool SaveCustomSlides(CustomSlides& slides, MessageSink& messages);

}  // namespace zendra
