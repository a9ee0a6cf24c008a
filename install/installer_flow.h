// The installer's start-up and the steps of one installation.
#pragma once

#include "win16.h"

// Finds and loads the setup script, registers the window classes and makes SetupWindow and the
// DDE window. FALSE (after its message, if any) when the installer cannot go on.
BOOL InitInstaller(HINSTANCE instance, HINSTANCE previous);
// TRUE when the destination drive has the room the script asks for.
BOOL CheckDiskSpace();
// SetupWindow's procedure: the exit request, and the quit message when it goes.
LRESULT APPWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
