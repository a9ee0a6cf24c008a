// The last step of an installation: the Program Manager groups and items of the script's
// "progman.groups" section, made by DDE, and Program Manager's window placement.
#pragma once

#include "win16.h"

// The command buffers, NUL included: a group name over 112 characters or an item command over
// 199 is refused (the command is not sent) rather than cut into another name.
inline constexpr int GROUP_COMMAND_SIZE = 128;
inline constexpr int ITEM_COMMAND_SIZE = 200;

// Program Manager's window of the open conversation; 0 while there is none.
extern HWND ProgmanWindow;

// 0 when the script has no groups, else CloseProgressDialog's result.
UINT BuildProgmanGroups(HWND owner);
void WriteProgmanPlacement();
HWND ProgmanOpenGroup(LPCSTR name, BOOL replace);
UINT ProgmanCreateGroup(LPCSTR name);
UINT ProgmanShowGroup(LPCSTR name);
UINT ProgmanAddItem(LPCSTR title, LPCSTR commandLine, LPCSTR iconFile, int iconIndex);
BOOL ProgmanFinish();
void ActivateOpenGroup();
// DestDir, '\' and the program's file-name part, into a SCRIPT_TEXT_SIZE buffer.
void ItemCommandLine(LPCSTR program, LPSTR out);
