// The input method object CZendra, its class factory, and the answers of the library's
// exported entry points.
#include <windows.h>
#include <commctrl.h>

#include "keyboard/common/ErrorBox_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/common/StartSibling_win.h"
#include "keyboard/server/ServerModule_win.h"
#include "keyboard/server/ZendraClassId.h"
#include "platform/sip/ComObject_win.h"
#include "platform/sip/GuidText_win.h"
#include "resources/zendra/ZendraServerResources.h"

namespace zendra {
namespace {

// Serves the input method to its host as a COM object: ServerGetClassObject hands out CZendra
// through the class factory, and the host then drives the keyboard through the IInputMethod calls.
// Select creates the server window and starts the client program, Showing and Hiding act on the
// client's window, and Deselect takes the server window down. Image lists, callback, bottom edge
// and live-object count sit in the one Module() record, where the window code and the key
// synthesis use them too.
constexpr CLSID kZendraClsid = com::GuidFromText(kZendraClassId);

constexpr int kNarrowBitmap = IDB_SELECTOR_NARROW;
constexpr int kWideBitmap = IDB_SELECTOR_WIDE;
constexpr int kNarrowImageWidth = 16;
constexpr int kWideImageWidth = 32;
constexpr int kImageListGrowth = 1;

constexpr char16_t kClientProgram[] = u"ZendraClient.exe";
constexpr char16_t kOptionsProgram[] = u"ZendraOptions.exe";

HIMAGELIST LoadSelectorImages(int bitmap, int imageWidth) {
  // CLR_NONE loads the strip without a mask colour, so no pixel colour is treated as transparent.
  return ImageList_LoadImageW(Module().instance, MAKEINTRESOURCEW(bitmap), imageWidth, kImageListGrowth, CLR_NONE,
                              IMAGE_BITMAP, 0);
}

// Each list is made once; a failure is tried again at the next GetInfo.
void FillInfo() {
  IMINFO& info = Module().info;
  // The panel rectangle rcSipRect is left alone here: ResizePanel stores it, and GetInfo must go
  // on reporting that place.
  info.cbSize = sizeof(IMINFO);
  info.fdwFlags = SIPF_ON | SIPF_DOCKED;
  if (!info.hImageNarrow) info.hImageNarrow = LoadSelectorImages(kNarrowBitmap, kNarrowImageWidth);
  if (!info.hImageWide) info.hImageWide = LoadSelectorImages(kWideBitmap, kWideImageWidth);
  info.iNarrow = 0;
  info.iWide = 0;
}

// Takes the address of the handle so that it can be nulled: FillInfo loads a list only when its
// handle is null, so a GetInfo after Deselect gets fresh lists.
void DestroyImageList(HIMAGELIST* list) {
  if (*list) ImageList_Destroy(*list);
  *list = nullptr;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The input method. It holds nothing but its reference count: every object works on the
// module's state.
class CZendra final : public com::ComObject<IInputMethod, IID_IInputMethod> {
 public:
  explicit CZendra(LONG& liveObjects) : ComObject(liveObjects) {}

  HRESULT STDMETHODCALLTYPE Select(HWND hwndSip) override {
    // The window comes before the client: on creation it writes its handle and message numbers to
    // the rendezvous block, which are then there when the client starts.
    CreateServerWindow(hwndSip);
    StartSibling(kClientProgram, nullptr);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Deselect() override {
    DestroyImageList(&Module().info.hImageNarrow);
    DestroyImageList(&Module().info.hImageWide);
    // Only our own server window; the client's window is closed with it.
    if (HWND window = CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass)) {
      // WM_DESTROY runs inside this call and posts WM_CLOSE to the client's window.
      DestroyWindow(window);
    }
    SetRendezvousWord(kRendezvousServerWindow, 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Showing() override {
    ShowClient(true);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Hiding() override {
    ShowClient(false);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetInfo(IMINFO* pimi) override {
    if (!pimi) return E_POINTER;
    FillInfo();
    *pimi = Module().info;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ReceiveSipInfo(SIPINFO* psi) override {
    if (!psi) return E_POINTER;
    // Only the bottom edge is kept; ResizePanel passes it to SizePanel, where 0 means not yet
    // known.
    Module().bottom = psi->rcSipRect.bottom;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RegisterCallback(IIMCallback* pCallback) override {
    // The callback is stored first because AnnounceInfo hands the record to whichever callback is
    // registered at that moment.
    SetHostCallback(pCallback);
    AnnounceInfo();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetImData(DWORD, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetImData(DWORD, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UserOptionsDlg(HWND) override {
    StartSibling(kOptionsProgram, nullptr);
    return S_OK;
  }
};

#pragma GCC diagnostic pop

}  // namespace

HRESULT ServerGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  // The count goes along so that objects made by the factory are counted where ServerCanUnloadNow
  // looks.
  return com::GetClassObject<CZendra>(rclsid, kZendraClsid, riid, ppv, Module().liveObjects);
}

HRESULT ServerCanUnloadNow() {
  // The condition covers both tests: a set flag or a single live object is enough for S_FALSE.
  return KeepLoadedFlag() != 0 || Module().liveObjects != 0 ? S_FALSE : S_OK;
}

}  // namespace zendra
