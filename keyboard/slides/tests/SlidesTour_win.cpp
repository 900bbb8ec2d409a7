// Opens one of the editor's windows in a running ZendraSlides.exe by posting the
// commands a user would give, so that the window can be looked at on a device:
//   slides_tour direction|letter|special|define|pick|box
#include <windows.h>

#include <cwchar>

#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/slides/SlidesResources.h"

namespace {

HWND WaitForTop(HWND before) {
  for (int i = 0; i < 600; ++i) {
    HWND top = zendra::CheckedWindow(zendra::GetRendezvousWord(zendra::RendezvousSlidesEditorWindow), L"#32770");
    if (top != nullptr && top != before && IsWindowVisible(top)) return top;
    Sleep(50);
  }
  return nullptr;
}

void Command(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void Key(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
  Sleep(300);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const wchar_t* step = argc > 1 ? argv[1] : L"main";
  HWND main = WaitForTop(nullptr);
  if (main == nullptr || std::wcscmp(step, L"main") == 0) return main == nullptr ? 1 : 0;
  const bool byDirection = std::wcscmp(step, L"direction") == 0;
  const bool bySpecial = std::wcscmp(step, L"special") == 0;
  Command(main, byDirection ? IDC_DIRECTION_FIRST + 3 : bySpecial ? IDC_DEFINE_SPECIAL : IDC_DEFINE_LETTER);
  HWND list = WaitForTop(main);
  if (list == nullptr) return 1;
  if (byDirection || bySpecial || std::wcscmp(step, L"letter") == 0) return 0;
  if (std::wcscmp(step, L"box") == 0) {
    Command(list, IDC_CMD_MOVE_UP);
    return 0;
  }
  Command(list, IDC_CMD_ADD);
  HWND definition = WaitForTop(list);
  if (definition == nullptr) return 1;
  SetDlgItemTextW(definition, IDC_DEF_TEXT, L"Good morning,\r\n&#8364; 20");
  if (std::wcscmp(step, L"define") == 0) return 0;
  // The Specials menu, its first submenu and its first item, "unicode".
  SetForegroundWindow(definition);
  Command(definition, IDC_CMD_SPECIALS);
  Sleep(800);
  Key(VK_RETURN);
  Key(VK_RETURN);
  return WaitForTop(definition) == nullptr ? 1 : 0;
}
