// Modal dialogs from a program's dialog templates, their font resized first when asked.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace dialogs {

// The point size a template's font gets, from the size the template gives.
using FontSizing = std::function<uint16_t(uint16_t pointSize)>;

// The modal dialog of template templateId in instance, owned by owner (may be null), with
// procedure and its WM_INITDIALOG parameter. With fontSize, a template with a font of its
// own gets that size first, and with it every size it gives in dialog units. -1 when the
// template is missing.
INT_PTR RunTemplateDialog(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure, LPARAM parameter,
                          const FontSizing& fontSize = nullptr);

}  // namespace dialogs
