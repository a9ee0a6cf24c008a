// The DOS file services a safe save needs beyond the KERNEL file calls.
#pragma once

bool DosFileExists(const char* path);
bool RenameDosFile(const char* from, const char* to);
bool DeleteDosFile(const char* path);
