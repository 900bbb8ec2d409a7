// ZendraSlides.exe: the slides editor.
#include <windows.h>

#include "keyboard/slides/SlidesEditor_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return zendra::RunSlidesEditor(instance);
}
