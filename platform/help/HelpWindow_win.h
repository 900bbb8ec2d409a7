// The help viewer's window: shows a help document, scrolls it and follows its links.
#pragma once

#include "platform/help/HelpDocument.h"
#include "platform/help/HelpLayout.h"

#include <windows.h>

#include <string>

namespace help {

constexpr int kFontSlots = (kTitleLevel + 1) * 16;  // heading level x style bits x link

// Everything the viewer window owns.
struct HelpViewer {
  HWND window = nullptr;
  HDC measureDC = nullptr;
  HFONT fonts[kFontSlots] = {};
  int lineHeights[kFontSlots] = {};
  std::u16string path;  // of the shown document
  Document document;
  PageLayout layout;
  int layoutWidth = -1;
  int scrollY = 0;
  int pressedLink = kNoLink;
};

// Reads and parses a document; false (and nothing changed) when it cannot be read.
bool LoadHelpDocument(HelpViewer& viewer, const std::u16string& path);

// Scrolls so that the named anchor is at the top; false when there is no such anchor.
bool JumpToAnchor(HelpViewer& viewer, std::u16string_view anchor);

// Draws the page as scrolled into dc, over the client rectangle.
void DrawPage(HelpViewer& viewer, HDC dc, const RECT& client);

// Registers the class and creates the viewer's window over the whole screen.
HWND CreateHelpWindow(HelpViewer& viewer, HINSTANCE instance);

// Releases the fonts and the measuring device context.
void ReleaseHelpViewer(HelpViewer& viewer);

}  // namespace help
