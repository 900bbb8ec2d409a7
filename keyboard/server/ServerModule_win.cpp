// The server's module-wide state and its links to the host: the callback sink and the
// input panel switch.
#include "keyboard/server/ServerModule_win.h"

#include <vector>

#include "platform/sip/InputPanel_win.h"

namespace zendra {

// Holds the library's one state record, built on the first call of Module, and carries key events
// and panel information from it to the host. SetHostCallback must come first, since it links the
// synthesis to the sink.
ServerModule& Module() {
  static ServerModule module;
  return module;
}

void SetHostCallback(IIMCallback* callback) {
  ServerModule& m = Module();
  m.callback = callback;
  m.sink = HostCallbackSink(callback);
  m.synthesis.callback = callback ? &m.sink : nullptr;
}

void AnnounceInfo() {
  ServerModule& m = Module();
  if (m.callback) m.callback->SetImInfo(&m.info);
}

void HostCallbackSink::SendCharEvents(std::uint32_t key, std::uint32_t keyStateFlags, std::uint32_t count,
                                      const std::uint32_t* shiftStates, const char16_t* chars) {
  // The host takes UINT characters, so each 16-bit one is widened into a copy that lives until the
  // call returns.
  std::vector<UINT> shifts(shiftStates, shiftStates + count);
  std::vector<UINT> characters(chars, chars + count);
  callback_->SendCharEvents(key, keyStateFlags, count, shifts.data(), characters.data());
}

void HostCallbackSink::SendVirtualKey(std::uint32_t key, std::uint32_t flags) {
  callback_->SendVirtualKey(static_cast<BYTE>(key), flags);
}

void SipPanelSwitch::ShowInputPanel(bool on) {
  SipShowIM(on ? SIPF_ON : SIPF_OFF);
}

}  // namespace zendra
