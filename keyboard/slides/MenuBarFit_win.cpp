// Fits a menu bar's commands into its width: the blanks around the commands' words
// go, one on each side at a time, until the last button ends inside the bar.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "keyboard/slides/CommandText.h"
#include "keyboard/slides/SlidesEditor_win.h"
#include "platform/WideText.h"

namespace zendra {
namespace {

struct TextButton {
  int index;
  TBBUTTON button;
  std::u16string word;
};

std::wstring ButtonText(HWND bar, int command) {
  const LRESULT length = SendMessageW(bar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(command), 0);
  if (length <= 0) return std::wstring();
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(bar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(text.data()));
  text.resize(wide::boundedLength(text.c_str(), text.size()));
  return text;
}

std::vector<TextButton> TextButtons(HWND bar) {
  std::vector<TextButton> buttons;
  const int count = static_cast<int>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    TBBUTTON button{};
    if (!SendMessageW(bar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button))) continue;
    if (button.fsStyle & BTNS_SEP) continue;
    const std::wstring text = ButtonText(bar, button.idCommand);
    if (!text.empty()) buttons.push_back({i, button, CommandWord(wide::fromWide(text))});
  }
  return buttons;
}

bool Fits(HWND bar) {
  const int count = static_cast<int>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0));
  if (count <= 0) return true;
  RECT last{};
  RECT client{};
  SendMessageW(bar, TB_GETITEMRECT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(&last));
  GetClientRect(bar, &client);
  return last.right <= client.right;
}

// Each text button again in its place, with the word and `blanks` blanks.
void SetWords(HWND bar, std::vector<TextButton>& buttons, int blanks) {
  for (TextButton& b : buttons) {
    std::wstring list = wide::toWide(PaddedCommand(b.word, blanks));
    list.push_back(L'\0');  // a string list ends with an empty string
    const LRESULT string = SendMessageW(bar, TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(list.c_str()));
    if (string < 0) continue;
    b.button.iString = string;
    SendMessageW(bar, TB_DELETEBUTTON, static_cast<WPARAM>(b.index), 0);
    SendMessageW(bar, TB_INSERTBUTTONW, static_cast<WPARAM>(b.index), reinterpret_cast<LPARAM>(&b.button));
  }
  SendMessageW(bar, TB_AUTOSIZE, 0, 0);
}

}  // namespace

void FitMenuBar(HWND bar) {
  if (bar == nullptr || Fits(bar)) return;
  std::vector<TextButton> buttons = TextButtons(bar);
  for (int blanks = kCommandBlanks - 1; blanks >= 0; --blanks) {
    SetWords(bar, buttons, blanks);
    if (Fits(bar)) return;
  }
}

}  // namespace zendra
