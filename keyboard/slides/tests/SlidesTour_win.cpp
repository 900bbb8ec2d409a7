// Opens one of the editor's windows in a running ZendraSlides.exe by posting the
// commands a user would give, so that the window can be looked at on a device:
//   slides_tour direction|letter|special|define|specialdefine|box
// and "slides_tour pick" shows Pick Unicode in its own process.
#include <windows.h>

#include <cwchar>

#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/slides/SlidesEditor_win.h"
#include "keyboard/slides/SlidesResources.h"

namespace {

HWND WaitForTop(HWND before) {
  for (int i = 0; i < 600; ++i) {
    HWND top = zendra::CheckedWindow(zendra::GetRendezvousWord(zendra::kRendezvousSlidesEditorWindow), L"#32770");
    if (top != nullptr && top != before && IsWindowVisible(top)) return top;
    Sleep(50);
  }
  return nullptr;
}

void Command(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

}  // namespace

// Pick Unicode in this process, with the editor's fonts and templates.
int ShowPickUnicode() {
  zendra::SlidesEditor& editor = zendra::Editor();
  editor.instance = GetModuleHandleW(nullptr);
  editor.tahoma9Bold = zendra::MakeFont(L"Tahoma", 9, true, false);
  editor.slidesFont = zendra::MakeFont(L"Tahoma", 9, true, false);
  editor.pickerPageStart = 0x20;
  std::u16string result;
  zendra::RunPickUnicode(nullptr, &result);
  DeleteObject(editor.tahoma9Bold);
  DeleteObject(editor.slidesFont);
  return 0;
}

int wmain(int argc, wchar_t** argv) {
  const wchar_t* step = argc > 1 ? argv[1] : L"main";
  if (std::wcscmp(step, L"pick") == 0) return ShowPickUnicode();
  HWND main = WaitForTop(nullptr);
  if (main == nullptr || std::wcscmp(step, L"main") == 0) return main == nullptr ? 1 : 0;
  const bool byDirection = std::wcscmp(step, L"direction") == 0;
  const bool specialDefine = std::wcscmp(step, L"specialdefine") == 0;
  const bool bySpecial = specialDefine || std::wcscmp(step, L"special") == 0;
  Command(main, byDirection ? IDC_DIRECTION_FIRST + 3 : bySpecial ? IDC_DEFINE_SPECIAL : IDC_DEFINE_LETTER);
  HWND list = WaitForTop(main);
  if (list == nullptr) return 1;
  if (byDirection || (bySpecial && !specialDefine) || std::wcscmp(step, L"letter") == 0) return 0;
  if (std::wcscmp(step, L"box") == 0) {
    Command(list, IDC_CMD_MOVE_UP);
    return 0;
  }
  Command(list, IDC_CMD_ADD);
  HWND definition = WaitForTop(list);
  if (definition == nullptr) return 1;
  SetDlgItemTextW(definition, IDC_DEF_TEXT, L"Good morning,\r\n&#8364; 20");
  return 0;
}
