/*
 * Supplies a WinMain that does nothing and returns 0.
 */
#include "win16.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
