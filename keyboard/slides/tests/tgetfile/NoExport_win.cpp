// A library named like the file kit's but without tGetFile.
#include <windows.h>

extern "C" __declspec(dllexport) int WINAPI somethingElse() {
  return 1;
}
