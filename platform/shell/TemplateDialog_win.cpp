// Modal dialogs run from a copy of their template, whose font size may be changed.
#include "platform/shell/TemplateDialog_win.h"

#include <vector>

#include "platform/shell/DialogTemplateFont.h"

namespace dialogs {

INT_PTR RunTemplateDialog(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure, LPARAM parameter,
                          const FontSizing& fontSize) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(templateId), RT_DIALOG);
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  auto* resource = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
  if (!resource) return -1;
  std::vector<uint8_t> bytes(resource, resource + SizeofResource(instance, found));
  if (fontSize) {
    if (auto size = FontSize(bytes)) SetFontSize(bytes, fontSize(*size));
  }
  return DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), owner, procedure,
                                 parameter);
}

}  // namespace dialogs
