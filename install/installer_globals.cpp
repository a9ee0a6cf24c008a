#include "install/installer_globals.h"

char SourceDir[DIRECTORY_SIZE];
char DestDir[DIRECTORY_SIZE];
