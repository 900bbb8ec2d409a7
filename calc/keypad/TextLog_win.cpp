// Notes for the layout audit.
#include "calc/keypad/TextLog_win.h"

namespace abacine {

void NoteText(std::vector<DrawnText>* log, HDC dc, const std::wstring& text, const RECT& r, TextKind kind) {
  if (!log || text.empty()) return;
  TEXTMETRICW m{};
  GetTextMetricsW(dc, &m);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The letters' height leaves out the internal leading, and for a number the descent as well: a
  // cell of 24 with leading 4 and descent 5 notes 20 for words, 15 for digits.
  const int height = m.tmHeight - m.tmInternalLeading - (kind == TextKind::Number ? m.tmDescent : 0);
  log->push_back(DrawnText{text, r, size.cx, height, GetTextColor(dc)});
}

void MoveNotes(std::vector<DrawnText>* log, size_t first, int dx, int dy) {
  if (!log) return;
  for (size_t i = first; i < log->size(); ++i) OffsetRect(&(*log)[i].rect, dx, dy);
}

}  // namespace abacine
