// The state ZendraServer.dll keeps once per loaded library, shared by all its objects:
// the live-object count, the module instance, the input method information record, the
// host callback with the modifier flags, and the panel's remembered bottom edge.
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/server/ServerState.h"
#include "platform/sip/InputMethod_win.h"

namespace zendra {

// The synthesis sink over the host's IIMCallback.
class HostCallbackSink : public SynthesisSink {
 public:
  explicit HostCallbackSink(IIMCallback* callback) : callback_(callback) {}
  void SendCharEvents(std::uint32_t key, std::uint32_t keyStateFlags, std::uint32_t count,
                      const std::uint32_t* shiftStates, const char16_t* chars) override;
  void SendVirtualKey(std::uint32_t key, std::uint32_t flags) override;

 private:
  IIMCallback* callback_;  // the host's; no reference is held
};

// Shows and hides the input panel through SipShowIM.
class SipPanelSwitch : public InputPanelSwitch {
 public:
  void ShowInputPanel(bool on) override;
};

struct ServerModule {
  HINSTANCE instance = nullptr;
  LONG liveObjects = 0;
  IMINFO info{};
  IIMCallback* callback = nullptr;  // no reference held
  HostCallbackSink sink{nullptr};
  ServerState synthesis;  // synthesis.callback is &sink while a callback is registered
  SipPanelSwitch panelSwitch;
  std::int32_t bottom = 0;  // the panel's bottom edge, 0 until known
};

ServerModule& Module();

// Keeps the host's callback (or none) for the information record and the synthesis.
void SetHostCallback(IIMCallback* callback);

// Hands the information record to the host, when it has registered a callback.
void AnnounceInfo();

// The exported entry points' work.
HRESULT ServerGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
HRESULT ServerCanUnloadNow();

// The server window inside the input panel window hwndSip; also stored in serverWindow.
HWND CreateServerWindow(HWND hwndSip);

// The keyboard's size request: places the panel and resizes the server window.
void ResizePanel(HWND serverWindow, std::int32_t width, std::int32_t height);

// The client's main window is a top-level window kept over the server window: moved
// there after every resize, shown and hidden with the panel, closed when the server
// window goes. Nothing happens unless the block names a live client window.
void PlaceClient(HWND serverWindow);
void ShowClient(bool on);

// "MenuBarHeight" of the shell for this screen.
std::int32_t MenuBarHeight();

}  // namespace zendra
