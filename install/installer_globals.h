// The installer's globals. The start-up and flow module fills them; the setup engine, the
// dialogs and the progress display read them (and the insert-disk dialog replaces SourceDir).
#pragma once

#include "win16.h"

// Both directories hold at most 64 characters and their NUL.
inline constexpr int DIRECTORY_SIZE = 65;
// The shared text buffer: LoadText's default target and the dialog text pass's work buffer.
inline constexpr int TEXT_SCRATCH_SIZE = 128;

// The installer's instance, for its resources and dialogs.
extern HINSTANCE InstallerInstance;
// The hidden main window: owner of the install and progress dialogs, target of the exit request.
extern HWND SetupWindow;
extern char TextScratch[TEXT_SCRATCH_SIZE];
// True when the screen shows exactly two colours; the progress bar is then black and white.
extern BOOL Monochrome;
// Where the distribution files are read from: the installer's current drive and directory at
// start-up, or the directory last typed in the insert-disk dialog.
extern char SourceDir[DIRECTORY_SIZE];
// The destination directory the user chose; empty until the install dialog is confirmed.
extern char DestDir[DIRECTORY_SIZE];
