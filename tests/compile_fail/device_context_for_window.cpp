// A device context is no window: an HDC given where an HWND is expected does not build.
#include "win16.h"

void ShowWhatWasPainted(HWND window, HDC dc) {
#ifdef WIN16_COMPILE_FAIL
  ShowWindow(dc, SW_SHOW);
#else
  ShowWindow(window, SW_SHOW);
#endif
  ReleaseDC(window, dc);
}
