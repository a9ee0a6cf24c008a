// The installer's modal dialogs: the install dialog (the destination), the insert-disk dialog
// and the copy-error dialog, and the runner and preparation every installer dialog shares.
#pragma once

#include "install/installer_globals.h"

// What RunDialog returns when the dialog could not be shown at all: no answer of the user.
inline constexpr int DIALOG_NOT_SHOWN = -1;

// The insert-disk dialog's inputs: the disk's id, and the caller's path text (64 characters
// and the NUL), shown for editing and replaced by the path the user confirms.
extern char DiskPromptId;
extern LPSTR DiskPromptPath;
// The copy-error dialog's message.
extern char ErrorDialogText[200];

// Runs dialog template `templateNumber` modally over `owner`: the value it ended with, or
// DIALOG_NOT_SHOWN when it could not be made (or went without an answer).
int RunDialog(int templateNumber, HWND owner, DialogProc procedure);
// Centres the dialog (a third of the free height above it), replaces its texts that name a
// script value, and keeps SetupWindow enabled when it owns the dialog.
void PrepareDialog(HWND dialog);
// Replaces the text of the window and of all its descendants that is a resolvable
// "section.key" reference by the value it names.
void ResolveWindowTexts(HWND window);

// Install dialog: 1 Continue (DestDir set), 0 the user confirmed leaving.
BOOL WSINSTALLDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Insert-disk dialog: 2 OK (the path taken into DiskPromptPath and SourceDir), 1 Cancel.
BOOL WSDISKDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Copy-error dialog: 2 Retry, 1 Ignore, 0 Exit.
BOOL WSERRORDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
