// The DOS file services a safe save needs beyond the KERNEL file calls.
#pragma once

#include "win16.h"

bool DosFileExists(const char* path);
bool RenameDosFile(const char* from, const char* to);
bool DeleteDosFile(const char* path);
// Waits until what was written to the open file is on the disk.
bool CommitDosFile(HFILE file);
