#include "user/accelerators.h"

int TranslateAccelerator(HWND, HACCEL, const MSG*) { return FALSE; }
