// A number becomes a handle only by a cast: a message parameter's low word is no HWND until
// the program says so.
#include "win16.h"

void Notified(LPARAM lParam) {
  const WORD low = LOWORD(lParam);
#ifdef WIN16_COMPILE_FAIL
  const HWND control = low;
#else
  const HWND control = static_cast<HWND>(low);
#endif
  ShowWindow(control, SW_SHOW);
}
