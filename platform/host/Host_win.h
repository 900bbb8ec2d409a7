// The input panel host: the part of the shell that owns the input panel. It loads
// the current input method, keeps the panel window docked at the bottom of the
// screen, turns the input method's key calls into input for the focused
// application and answers the input panel requests of other programs.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/host/KeyTranslator.h"
#include "platform/host/PanelLayout.h"
#include "platform/sip/HostLink_win.h"
#include "platform/sip/InputMethod_win.h"

namespace host {

// Delivers translated key events; the program's sink is SendInput.
using InputSink = void (*)(const std::vector<keys::InputEvent>& events, void* context);
void SendInputSink(const std::vector<keys::InputEvent>& events, void* context);

struct InputPanelHost;

// The host's IIMCallback. It belongs to the host and lives as long as it.
class HostCallback final : public IIMCallback {
 public:
  explicit HostCallback(InputPanelHost& owner) : owner_(owner) {}
  virtual ~HostCallback() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE SetImInfo(IMINFO* pimi) override;
  HRESULT STDMETHODCALLTYPE SendVirtualKey(BYTE bVk, DWORD dwFlags) override;
  HRESULT STDMETHODCALLTYPE SendCharEvents(UINT uVK, UINT uKeyFlags, UINT uChars, UINT* puShift,
                                           UINT* puChars) override;
  HRESULT STDMETHODCALLTYPE SendString(BSTR ptszStr, DWORD dwChars) override;

 private:
  InputPanelHost& owner_;
  LONG refs_ = 1;
};

// The input method in the panel.
struct LoadedIm {
  CLSID clsid{};
  HMODULE library = nullptr;  // null for an object handed in directly
  IInputMethod* object = nullptr;
};

struct InputPanelHost {
  HWND hostWindow = nullptr;    // hidden, answers requests
  HWND panelWindow = nullptr;   // the input panel, parent of the input method's window
  HWND buttonWindow = nullptr;  // the input panel button on the menu bar strip
  bool buttonPressed = false;   // the pen went down on the button and is still on it
  panel::PanelState panel;
  keys::KeyTranslator keys;
  LoadedIm im;
  HostCallback callback{*this};
  HANDLE infoMap = nullptr;  // the published panel information
  hostlink::PanelInfo* info = nullptr;
  InputSink sink = SendInputSink;
  void* sinkContext = nullptr;
  std::vector<HWINEVENTHOOK> orderHooks;  // what tells the host that windows changed order
  int settleLooks = 0;                    // looks at the order still to come after a change
  bool notifyIconShown = false;           // the icon is in the notification area
  HICON notifyImage = nullptr;            // its image, the host's own
  UINT taskbarCreated = 0;                // the shell's message that its notification area is new
  HWND typingWindow = nullptr;            // the foreground window when keys were last sent
  int giveBackLooks = 0;                  // looks at the foreground still to come after a click
};

// Window class of the input panel button.
constexpr wchar_t kPanelButtonClass[] = L"InputPanelButton";

// Creates the windows and the published information for the whole screen.
// False (with everything released) when a window or the block cannot be made.
bool CreateHost(InputPanelHost& host, HINSTANCE instance);

// Lets go of the input method, the windows and the published information.
void DestroyHost(InputPanelHost& host);

// Shows or hides the panel, telling the input method and every top-level window; the
// panel button shows the new state.
void ShowPanel(InputPanelHost& host, bool on);

// The raised panel goes back above every other window, with the windows that lie over
// it without ever taking the activation (the input method's keyboard) above it in
// their own order; nothing happens while that order holds.
void KeepPanelOnTop(InputPanelHost& host);

// The same whatever the order says, with the panel button: the screen's stacking may
// differ from the order, and a window rises on it only when it moves in the order.
void RaisePanelLayer(InputPanelHost& host);

// Calls RaisePanelLayer whenever the focus or the activation moves or a window shows
// or hides on the desktop, and again on each tick of the host window's timer
// kSettleTimer (SettlePanelOrder) for a moment afterwards; KeepPanelOnTop when
// windows change their order. One host per process.
bool WatchPanelOrder(InputPanelHost& host);
constexpr UINT_PTR kSettleTimer = 1;
void SettlePanelOrder(InputPanelHost& host);
void StopWatchingPanelOrder(InputPanelHost& host);

// Draws the input panel button (its window's WM_PAINT).
void PaintPanelButton(InputPanelHost& host);

// The host window's message for the notification area's icon; its lParam is the mouse message.
constexpr UINT kNotifyIconMessage = WM_APP + 1;

// Puts the icon into the notification area (on a PC). False when the shell has none.
bool AddNotifyIcon(InputPanelHost& host);

// Takes the icon out of the notification area and releases its image; nothing when not there.
void RemoveNotifyIcon(InputPanelHost& host);

// A mouse message on the icon: a click raises or lowers the panel, the right button opens
// the menu (the keyboard's options, slides editor, help, and Exit, which ends the host).
void OnNotifyIcon(InputPanelHost& host, LPARAM mouseMessage);

// A click on the icon activates the notification area, as a click in a task bar does:
// for a moment afterwards (the host window's timer kGiveBackTimer) the window typed into
// last gets the activation back, so typing goes on there.
constexpr UINT_PTR kGiveBackTimer = 2;
void GiveBackForeground(InputPanelHost& host);

// Moves the panel to an input method's rectangle (an empty one changes nothing).
void PlacePanel(InputPanelHost& host, const RECT& requested);

// Runs the host side of selecting an input method object: RegisterCallback,
// GetInfo, ReceiveSipInfo, Select (and Showing while the panel shows). Takes over
// the caller's reference.
void AttachInputMethod(InputPanelHost& host, IInputMethod* object, const CLSID& clsid, HMODULE library);

// Hiding (while shown), Deselect, Release, and the library freed when it allows.
void DetachInputMethod(InputPanelHost& host);

// Loads an installed input method from its library and attaches it.
bool LoadInputMethod(InputPanelHost& host, const CLSID& clsid);

// Makes the remembered input method current, or the first installed one.
bool LoadCurrentInputMethod(InputPanelHost& host);

// Makes another installed input method current and remembers it. False when it is
// not installed or cannot be loaded (the panel is then empty).
bool SwitchInputMethod(InputPanelHost& host, const CLSID& clsid);

// The panel information as SIPINFO.
SIPINFO CurrentSipInfo(const InputPanelHost& host);

}  // namespace host
