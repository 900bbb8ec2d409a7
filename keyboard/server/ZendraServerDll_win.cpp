// The entry points of ZendraServer.dll.
#include <windows.h>

#include "keyboard/server/ServerModule_win.h"

// Hands the request on unchanged, so the class check, the interface check and the clearing of ppv
// on refusal belong to ServerGetClassObject.
extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  return zendra::ServerGetClassObject(rclsid, riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return zendra::ServerCanUnloadNow();
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      // Attach runs before LoadLibrary returns, so the handle is set before a caller can reach the
      // other entry points.
      zendra::Module().instance = instance;
      return TRUE;
    case DLL_PROCESS_DETACH:
    case DLL_THREAD_ATTACH:
    case DLL_THREAD_DETACH:
      return TRUE;
    default:
      return FALSE;
  }
}
