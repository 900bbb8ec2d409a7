// IUnknown for an in-process COM object with one interface, and the class factory and
// DllGetClassObject body of a library that serves one class. Every object adds itself to
// the library's live-object count while it exists, which DllCanUnloadNow reads.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <unknwn.h>

#include <new>

// COM objects end through Release, which deletes through the object's own type; the
// interfaces' destructors are not virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace com {

// IUnknown and reference counting for Interface (identified by kIid). The count starts
// at 0: the creator's QueryInterface takes the first reference.
template <class Interface, const IID& kIid>
class ComObject : public Interface {
 public:
  explicit ComObject(LONG& liveObjects) : liveObjects_(liveObjects) { InterlockedIncrement(&liveObjects_); }
  virtual ~ComObject() { InterlockedDecrement(&liveObjects_); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, kIid)) {
      *ppv = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG n = InterlockedDecrement(&refs_);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }

 protected:
  LONG& LiveObjects() const { return liveObjects_; }

 private:
  LONG& liveObjects_;
  LONG refs_ = 0;
};

// Makes Object instances; Object is constructed from the live-object count.
template <class Object>
class ClassFactory final : public ComObject<IClassFactory, IID_IClassFactory> {
 public:
  explicit ClassFactory(LONG& liveObjects) : ComObject(liveObjects) {}

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    Object* object = new (std::nothrow) Object(LiveObjects());
    if (!object) return E_OUTOFMEMORY;
    HRESULT hr = object->QueryInterface(riid, ppv);
    if (FAILED(hr)) delete object;
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// The body of DllGetClassObject for a library whose one class is served (made of Object).
template <class Object>
HRESULT GetClassObject(REFCLSID rclsid, const CLSID& served, REFIID riid, void** ppv, LONG& liveObjects) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (!IsEqualCLSID(rclsid, served)) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) ClassFactory<Object>(liveObjects);
  if (!factory) return E_OUTOFMEMORY;
  HRESULT hr = factory->QueryInterface(riid, ppv);
  if (FAILED(hr)) delete factory;
  return hr;
}

}  // namespace com

#pragma GCC diagnostic pop
