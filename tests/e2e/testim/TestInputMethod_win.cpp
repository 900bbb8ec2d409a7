// A small input method for the end-to-end tests: a row of keys along the panel
// that type "a", "b", "c", "é", backspace and left arrow, and one that hides the panel.
#include <windows.h>
#include <objbase.h>

#include "platform/sip/ComObject_win.h"
#include "platform/sip/InputMethod_win.h"
#include "platform/sip/KeyEventFlags.h"

namespace {

// {6D1E5A40-2C1B-4E8F-9A43-7B1C0E2F5A11}
constexpr CLSID kClsid = {0x6D1E5A40, 0x2C1B, 0x4E8F, {0x9A, 0x43, 0x7B, 0x1C, 0x0E, 0x2F, 0x5A, 0x11}};
constexpr wchar_t kKeysClass[] = L"TestImKeys";
constexpr int kPanelHeight = 60;
constexpr COLORREF kKeyColour = RGB(0x40, 0x80, 0xC0);
constexpr COLORREF kTextColour = RGB(0xFF, 0xFF, 0xFF);

// Key row: label, virtual key, character (0: the hide key), extra press flags.
struct Key {
  const wchar_t* label;
  UINT vk;
  UINT ch;
  UINT flags;
};
constexpr Key kKeys[] = {
    {L"a", 'A', 'a', 0},     {L"b", 'B', 'b', 0},    {L"c", 'C', 'c', 0},
    {L"\u00e9", 0, 0xE9, 0}, {L"BS", VK_BACK, 8, 0}, {L"<", VK_LEFT, 0x1B, kKeyShiftNoCharacterFlag},
    {L"Hide", 0, 0, 0},
};
// Both Paint and the click test divide the panel by this count, so a key added to the table gets
// its cell and its click area together.
constexpr int kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

// KeysProc gets no object pointer, so the window procedure and TestIm meet in this one module-wide
// state. It holds one callback and one window; a second Select replaces the handle.
struct ModuleState {
  HINSTANCE instance = nullptr;
  LONG objects = 0;
  IIMCallback* callback = nullptr;
  IMINFO info{};
  HWND window = nullptr;
} g;

// Called after either the callback or the rectangle changes, so the host may supply them in either
// order: without a callback nothing is sent, and RegisterCallback sends the info later.
void Announce() {
  if (g.callback) g.callback->SetImInfo(&g.info);
}

void SendKey(const Key& key) {
  if (!g.callback) return;
  // A zero character marks the hide key. Keys that type no text therefore still need a nonzero
  // one, such as 8 for backspace or 0x1B for the left arrow.
  if (key.ch == 0) {
    SipShowIM(SIPF_OFF);
    return;
  }
  // The release carries the no-character flag so that the character counts once, on the press.
  // Each call passes one event, so the addresses of these locals serve as arrays of length 1.
  UINT down = kKeyStateDownFlag | key.flags, up = kKeyShiftNoCharacterFlag, ch = key.ch;
  g.callback->SendCharEvents(key.vk, down, 1, &down, &ch);
  g.callback->SendCharEvents(key.vk, up, 1, &up, &ch);
}

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(kKeyColour);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kTextColour);
  // Must match the division in KeysProc, or clicks would land on the wrong key. With a client
  // width of 480 and 7 keys, each cell is 68 wide and the last 4 pixels stay empty.
  int width = client.right / kKeyCount;
  for (int i = 0; i < kKeyCount; ++i) {
    // The 2-pixel inset only separates the drawn keys: a click in the gap still counts for the
    // cell around it.
    RECT cell{i * width + 2, 2, (i + 1) * width - 2, client.bottom - 2};
    FillRect(dc, &cell, brush);
    DrawTextW(dc, kKeys[i].label, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  DeleteObject(brush);
  EndPaint(window, &ps);
}

LRESULT CALLBACK KeysProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_LBUTTONDOWN: {
      RECT client;
      GetClientRect(window, &client);
      int width = client.right / kKeyCount;
      // A panel narrower than the number of keys gives width 0, so the test avoids a division by
      // zero. At width 68, x = 150 gives index 2; x = 478 gives 7, which the range check rejects.
      int index = width > 0 ? static_cast<short>(LOWORD(lParam)) / width : -1;
      if (index >= 0 && index < kKeyCount) SendKey(kKeys[index]);
      return 0;
    }
    case WM_DESTROY:
      // Also runs when the parent window takes this child down with it, so the other methods never
      // use a dead handle.
      g.window = nullptr;
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The input method object.
class TestIm final : public com::ComObject<IInputMethod, IID_IInputMethod> {
 public:
  explicit TestIm(LONG& liveObjects) : ComObject(liveObjects) {}
  HRESULT STDMETHODCALLTYPE Select(HWND hwndSip) override {
    RECT client;
    GetClientRect(hwndSip, &client);
    // If creation fails the handle is null, and Deselect and ReceiveSipInfo then skip the window.
    g.window = CreateWindowExW(0, kKeysClass, L"Test keys", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                               hwndSip, nullptr, g.instance, nullptr);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Deselect() override {
    // DestroyWindow sends WM_DESTROY before it returns, and KeysProc clears g.window there.
    if (g.window) DestroyWindow(g.window);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Showing() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Hiding() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetInfo(IMINFO* pimi) override {
    // Fills only the size and flags; the rectangle is the one ReceiveSipInfo last computed, or
    // zero before that.
    g.info.cbSize = sizeof(IMINFO);
    g.info.fdwFlags = SIPF_ON | SIPF_DOCKED;
    *pimi = g.info;
    return S_OK;
  }
  // The panel: the whole screen width, kPanelHeight high, on the host's bottom.
  HRESULT STDMETHODCALLTYPE ReceiveSipInfo(SIPINFO* psi) override {
    int bottom = psi->rcSipRect.bottom;
    // With a host bottom of 640 and a screen width of 480, the panel becomes (0, 580, 480, 640).
    SetRect(&g.info.rcSipRect, 0, bottom - kPanelHeight, GetSystemMetrics(SM_CXSCREEN), bottom);
    Announce();
    // A child's position is relative to its parent, hence 0, 0 here instead of the screen position
    // above. The left edge is 0, so right is also the width.
    if (g.window) MoveWindow(g.window, 0, 0, g.info.rcSipRect.right, kPanelHeight, TRUE);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RegisterCallback(IIMCallback* pCallback) override {
    // A null pointer is accepted: Announce and SendKey then do nothing.
    g.callback = pCallback;
    Announce();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetImData(DWORD, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetImData(DWORD, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UserOptionsDlg(HWND) override { return S_OK; }
};

#pragma GCC diagnostic pop

void RegisterKeysClass() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = KeysProc;
  wc.hInstance = g.instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kKeysClass;
  RegisterClassW(&wc);
}

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  return com::GetClassObject<TestIm>(rclsid, kClsid, riid, ppv, g.objects);
}

// Stays loaded: its window class points into it.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return S_FALSE;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    // Must be set before RegisterKeysClass, which reads it for the class; Select later creates the
    // window with the same instance.
    g.instance = instance;
    RegisterKeysClass();
  }
  return TRUE;
}
