// The input panel's state before a tool opened, given back when it closes.
#include "keyboard/common/InputPanelReturn_win.h"

#include "platform/sip/InputPanel_win.h"

namespace zendra {

bool InputPanelIsUp() {
  SIPINFO info{};
  info.cbSize = sizeof info;
  return SipGetInfo(&info) && (info.fdwFlags & SIPF_ON) != 0;
}

void GiveBackInputPanel(bool wasUp) {
  if (wasUp && !InputPanelIsUp()) SipShowIM(SIPF_ON);
}

}  // namespace zendra
