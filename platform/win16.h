// The programming interface the programs include: this platform's stand-in for the
// 16-bit Windows API (KERNEL, USER, GDI, the common dialogs, Help and DOS).
#pragma once

#include "types.h"
#include "kernel/kernel.h"
#include "dos/dos.h"
#include "user/user.h"
#include "user/message_box.h"
#include "user/dialogs/dialogs.h"
#include "user/resources.h"
#include "user/clipboard.h"
#include "user/controls/controls.h"
#include "gdi/gdi.h"
#include "commdlg/commdlg.h"
#include "shell/shell.h"

// Every program defines its entry; the platform's process entry calls it.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
