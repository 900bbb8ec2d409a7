// The host's IIMCallback: panel placement and key events from the input method.
#include "platform/host/Host_win.h"

namespace host {
namespace {

// Unicode events leave wVk at zero and put the UTF-16 unit in wScan, as KEYEVENTF_UNICODE expects.
INPUT ToInput(const keys::InputEvent& e) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  if (e.kind == keys::EventKind::Unicode) {
    in.ki.wScan = e.code;
    in.ki.dwFlags = KEYEVENTF_UNICODE;
  } else {
    in.ki.wVk = e.code;
    // Virtual keys carry a scan code too, for programs that read it instead of the key code; the
    // extended flag then tells an arrow key from the numeric-pad key with the same scan code.
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(e.code, MAPVK_VK_TO_VSC));
    if (keys::IsExtendedKey(static_cast<uint8_t>(e.code))) in.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
  }
  if (e.keyUp) in.ki.dwFlags |= KEYEVENTF_KEYUP;
  return in;
}

HRESULT Deliver(InputPanelHost& host, keys::Status status, const std::vector<keys::InputEvent>& events) {
  if (status != keys::Status::Ok) return E_INVALIDARG;
  if (events.empty()) return S_OK;
  // Where the keys go, unless a window of the host's own (its menu's owner) is in front.
  HWND target = GetForegroundWindow();
  DWORD owner = 0;
  GetWindowThreadProcessId(target, &owner);
  if (target && owner != GetCurrentProcessId()) host.typingWindow = target;
  host.sink(events, host.sinkContext);
  return S_OK;
}

}  // namespace

void SendInputSink(const std::vector<keys::InputEvent>& events, void*) {
  std::vector<INPUT> inputs;
  inputs.reserve(events.size());
  for (const keys::InputEvent& e : events) inputs.push_back(ToInput(e));
  // One call for the whole batch keeps other input from slipping between a modifier and its key.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HRESULT STDMETHODCALLTYPE HostCallback::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IIMCallback)) {
    *ppv = static_cast<IIMCallback*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

// The host owns the object: the count is kept for callers but never frees it.
ULONG STDMETHODCALLTYPE HostCallback::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&refs_));
}
ULONG STDMETHODCALLTYPE HostCallback::Release() {
  // A surplus Release reports 0 rather than a negative count turned into a huge ULONG.
  LONG n = InterlockedDecrement(&refs_);
  return static_cast<ULONG>(n > 0 ? n : 0);
}

HRESULT STDMETHODCALLTYPE HostCallback::SetImInfo(IMINFO* pimi) {
  if (!pimi) return E_INVALIDARG;
  PlacePanel(owner_, pimi->rcSipRect);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE HostCallback::SendVirtualKey(BYTE bVk, DWORD dwFlags) {
  std::vector<keys::InputEvent> events;
  // The translation is an argument, so it has filled events, passed by reference, before Deliver's
  // body reads them.
  return Deliver(owner_, keys::TranslateVirtualKey(owner_.keys, bVk, dwFlags, events), events);
}

HRESULT STDMETHODCALLTYPE HostCallback::SendCharEvents(UINT uVK, UINT uKeyFlags, UINT uChars, UINT* puShift,
                                                       UINT* puChars) {
  static_assert(sizeof(UINT) == sizeof(uint32_t), "key flags and characters are 32-bit");
  std::vector<keys::InputEvent> events;
  // Without kKeyStateDownFlag this can only release a held key; characters passed along are not
  // typed.
  keys::Status status =
      keys::TranslateCharEvents(owner_.keys, uVK, uKeyFlags, uChars, reinterpret_cast<const uint32_t*>(puShift),
                                reinterpret_cast<const uint32_t*>(puChars), events);
  return Deliver(owner_, status, events);
}

HRESULT STDMETHODCALLTYPE HostCallback::SendString(BSTR ptszStr, DWORD dwChars) {
  std::vector<keys::InputEvent> events;
  // Units go through singly, so a surrogate pair becomes two characters' events, and the held keys
  // are not consulted.
  keys::Status status =
      keys::TranslateString(reinterpret_cast<const char16_t*>(ptszStr), static_cast<uint32_t>(dwChars), events);
  return Deliver(owner_, status, events);
}

}  // namespace host
