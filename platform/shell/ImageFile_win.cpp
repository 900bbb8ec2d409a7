// SHLoadImageFile: decodes a picture file with WIC into a screen-compatible bitmap.
#include "platform/shell/HandheldShell_win.h"

#include <wincodec.h>

#include <cstdint>
#include <vector>

namespace {

// Turns a picture file into a bitmap that matches the screen. SHLoadImageFile starts COM, has
// DecodeFile read the first frame into a Pixels buffer, then hands that buffer to ToScreenBitmap.
// The COM interfaces live inside DecodeFile, so they are released before ComScope closes COM. A
// failing COM or drawing call ends in a null result.
constexpr int kBytesPerPixel = 4;

// Releases a COM interface exactly once when it leaves scope.
template <typename T>
struct ComRef {
  T* p = nullptr;
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (p) p->Release();
  }
  // Only for an empty reference: the callee overwrites the pointer, and an interface already held
  // would not be released.
  T** out() { return &p; }
};

// COM for this thread while a picture is decoded.
struct ComScope {
  bool owned;
  ComScope() {
    // Fails when the thread already runs COM in another threading model. Decoding then goes on
    // with that COM, and owned is false so that the caller's initialisation is not undone.
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    owned = SUCCEEDED(hr);  // S_FALSE also needs the matching uninitialise
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (owned) CoUninitialize();
  }
};

struct Pixels {
  UINT width = 0;
  UINT height = 0;
  std::vector<BYTE> bgra;  // top-down rows, 4 bytes a pixel
};

// The first frame of the file as 32-bit BGRA.
bool DecodeFile(LPCWSTR fileName, Pixels& pixels) {
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(factory.out()))))
    return false;
  // The order matters: later calls use the interfaces that earlier ones fill in, and the chain
  // stops at the first failure.
  if (FAILED(factory.p->CreateDecoderFromFilename(fileName, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                  decoder.out())) ||
      FAILED(decoder.p->GetFrame(0, frame.out())) || FAILED(factory.p->CreateFormatConverter(converter.out())) ||
      FAILED(converter.p->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
      FAILED(converter.p->GetSize(&pixels.width, &pixels.height)))
    return false;
  // Worked out in 64 bits, since 40000 x 40000 pixels take 6,400,000,000 bytes, more than a UINT
  // holds. The limit below also keeps the later casts to UINT and LONG lossless.
  std::uint64_t stride = std::uint64_t{pixels.width} * kBytesPerPixel;
  std::uint64_t total = stride * pixels.height;
  if (pixels.width == 0 || pixels.height == 0 || total > 0x7FFFFFFF) return false;
  pixels.bgra.resize(static_cast<std::size_t>(total));
  return SUCCEEDED(
      converter.p->CopyPixels(nullptr, static_cast<UINT>(stride), static_cast<UINT>(total), pixels.bgra.data()));
}

HBITMAP ToScreenBitmap(const Pixels& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(pixels.width);
  info.bmiHeader.biHeight = -static_cast<LONG>(pixels.height);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  if (!screen) return nullptr;
  HBITMAP bitmap = CreateCompatibleBitmap(screen, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  // SetDIBits returns the number of rows it set, so zero means failure and the bitmap is deleted
  // here.
  if (bitmap && !SetDIBits(screen, bitmap, 0, pixels.height, pixels.bgra.data(), &info, DIB_RGB_COLORS)) {
    DeleteObject(bitmap);
    bitmap = nullptr;
  }
  ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace

HBITMAP SHLoadImageFile(LPCWSTR fileName) {
  if (!fileName || !*fileName) return nullptr;
  ComScope com;
  Pixels pixels;
  if (!DecodeFile(fileName, pixels)) return nullptr;
  return ToScreenBitmap(pixels);
}
