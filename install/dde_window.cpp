#include "install/dde_window.h"

#include "install/installer_globals.h"

HWND DdeWindow;

// The conversation's messages come with the Program Manager step; until then it is a plain
// hidden window.
LRESULT DDEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

BOOL CreateDdeWindow(HINSTANCE previous) {
  if (previous == 0) {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DDEWNDPROC;
    windowClass.hInstance = InstallerInstance;
    windowClass.lpszClassName = "ddeClass";
    if (RegisterClass(&windowClass) == 0) return FALSE;
  }
  DdeWindow = CreateWindow("ddeClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0, 0, InstallerInstance, nullptr);
  return DdeWindow != 0;
}
