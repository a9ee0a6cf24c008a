// The system metrics of Windows 3.1 on a VGA screen; the screen size is the backend's.
#include "user/user.h"
#include "user/user_backend.h"

using namespace user;

// Sizes are in pixels. Layout code builds on them: DefaultMinimum, for example, reserves three
// scroll bar widths, 3 * 17 = 51, for the client area. An index not listed gives 0.
int GetSystemMetrics(int index) {
  const SIZE screen = ScreenSize();
  switch (index) {
    case SM_CXSCREEN: return screen.cx;
    case SM_CYSCREEN: return screen.cy;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 17;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 4;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFULLSCREEN: return screen.cx;
    // The screen less one caption: 480 lines leave 460. The 20 is SM_CYCAPTION's value, so the two
    // must change together.
    case SM_CYFULLSCREEN: return screen.cy - 20;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 27;
    case SM_CXSIZE: case SM_CYSIZE: return 18;
    case SM_CXMINTRACK: return 100;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 64;
    default: return 0;
  }
}
