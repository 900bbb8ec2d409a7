// The texts a drawing notes for the layout audit: what, where, and how much room it took.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace abacine {

// A text drawn: its rectangle, its width, the height its letters take and its colour.
struct DrawnText {
  std::wstring text;
  RECT rect;
  int width;
  int height;
  COLORREF colour;
};

// Words reach below the baseline; a number's digits do not.
enum class TextKind { Words, Number };

// Notes text drawn in r in dc's current font, when there is a log.
void NoteText(std::vector<DrawnText>* log, HDC dc, const std::wstring& text, const RECT& r,
              TextKind kind = TextKind::Words);

// Moves the texts noted from index `first` on by (dx, dy): from a surface's own
// coordinates to the screen's.
void MoveNotes(std::vector<DrawnText>* log, size_t first, int dx, int dy);

}  // namespace abacine
