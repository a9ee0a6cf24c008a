/*
 * Defines the installer's shared variables, which all start zero or empty.
 */
#include "install/installer_globals.h"

HINSTANCE InstallerInstance;
HWND SetupWindow;
char TextScratch[TEXT_SCRATCH_SIZE];
BOOL Monochrome;
char SourceDir[DIRECTORY_SIZE];
char DestDir[DIRECTORY_SIZE];
