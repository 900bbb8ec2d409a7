// Loading input methods from their libraries and running the host's side of
// selecting and deselecting them.
#include "platform/host/Host_win.h"

#include "platform/sip/ImRegistry_win.h"

namespace host {
namespace {

using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using CanUnloadNowFn = HRESULT(STDAPICALLTYPE*)();

// The input method object from the library's class factory, or null.
IInputMethod* CreateFromLibrary(HMODULE library, const CLSID& clsid) {
  auto getClassObject =
      reinterpret_cast<GetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
  if (!getClassObject) return nullptr;
  IClassFactory* factory = nullptr;
  if (FAILED(getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory))) || !factory) {
    return nullptr;
  }
  IInputMethod* object = nullptr;
  if (FAILED(factory->CreateInstance(nullptr, IID_IInputMethod, reinterpret_cast<void**>(&object)))) object = nullptr;
  factory->Release();
  return object;
}

// A library that lacks DllCanUnloadNow, or answers anything but S_OK, stays loaded, because
// objects still alive would otherwise point into unmapped code.
void FreeIfUnused(HMODULE library) {
  auto canUnload =
      reinterpret_cast<CanUnloadNowFn>(reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
  if (canUnload && canUnload() == S_OK) FreeLibrary(library);
}

}  // namespace

// The order matters: the old input method leaves first, and GetInfo comes before CurrentSipInfo so
// that ReceiveSipInfo reports the panel after the requested move. If GetInfo fails, the panel
// stays where it was.
void AttachInputMethod(InputPanelHost& host, IInputMethod* object, const CLSID& clsid, HMODULE library) {
  DetachInputMethod(host);
  host.im = LoadedIm{clsid, library, object};
  object->RegisterCallback(&host.callback);
  IMINFO info{};
  info.cbSize = sizeof(info);
  if (SUCCEEDED(object->GetInfo(&info))) PlacePanel(host, info.rcSipRect);
  SIPINFO si = CurrentSipInfo(host);
  object->ReceiveSipInfo(&si);
  object->Select(host.panelWindow);
  if (host.panel.visible) object->Showing();
}

void DetachInputMethod(InputPanelHost& host) {
  // The record is emptied before the calls below, so a nested detach finds no object and cannot
  // release it twice.
  LoadedIm im = host.im;
  host.im = LoadedIm{};
  if (!im.object) return;
  if (host.panel.visible) im.object->Hiding();
  im.object->Deselect();
  // The object goes before its library, which holds the code that Release runs.
  im.object->Release();
  if (im.library) FreeIfUnused(im.library);
}

bool LoadInputMethod(InputPanelHost& host, const CLSID& clsid) {
  imreg::InstalledIm installed;
  if (!imreg::FindInstalled(clsid, installed)) return false;
  // The altered search path finds the library's own dependencies beside it rather than beside the
  // host program.
  HMODULE library = LoadLibraryExW(installed.path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) return false;
  IInputMethod* object = CreateFromLibrary(library, clsid);
  if (!object) {
    FreeLibrary(library);
    return false;
  }
  // From here host.im holds the object and the library. Any earlier failure returns without
  // touching the input method already attached.
  AttachInputMethod(host, object, clsid, library);
  return true;
}

bool LoadCurrentInputMethod(InputPanelHost& host) {
  CLSID clsid{};
  if (imreg::ReadCurrent(clsid) && LoadInputMethod(host, clsid)) return true;
  // The fallback takes the first installed entry that really loads, passing over those that fail,
  // and does not store it as the remembered one.
  for (const imreg::InstalledIm& im : imreg::ReadInstalled()) {
    if (LoadInputMethod(host, im.clsid)) return true;
  }
  return false;
}

bool SwitchInputMethod(InputPanelHost& host, const CLSID& clsid) {
  if (host.im.object && IsEqualCLSID(host.im.clsid, clsid)) return true;
  imreg::InstalledIm installed;
  // Checked before detaching, so an unknown class leaves the current input method working.
  if (!imreg::FindInstalled(clsid, installed)) return false;
  DetachInputMethod(host);
  if (!LoadInputMethod(host, clsid)) return false;
  // Remembered only once loaded, so a failed switch keeps the earlier choice on record.
  imreg::WriteCurrent(clsid);
  return true;
}

}  // namespace host
