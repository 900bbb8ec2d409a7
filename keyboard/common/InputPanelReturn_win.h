// A tool that lowers the input panel while it is open gives it back when it closes.
#pragma once

namespace zendra {

// Whether the input panel is up now.
bool InputPanelIsUp();

// Raises the input panel again when it was up as the tool opened.
void GiveBackInputPanel(bool wasUp);

}  // namespace zendra
