// The DOS functions behind DOS3Call, one per function number, and what they share.
#pragma once

#include "dos/dos.h"

namespace dos {

// Clears carry; a failure sets it, puts the code in AX and keeps it for function 59h.
void Succeed(DosRegisters& registers);
void Fail(DosRegisters& registers, WORD code);

void SelectDrive(DosRegisters& registers);
void GetDrive(DosRegisters& registers);
void GetFreeSpace(DosRegisters& registers);

void MakeDirectory(DosRegisters& registers);
void RemoveDirectory(DosRegisters& registers);
void ChangeDirectory(DosRegisters& registers);
void GetCurrentDirectory(DosRegisters& registers);

void DeleteFile(DosRegisters& registers);
void FileAttributes(DosRegisters& registers);
void RenameFile(DosRegisters& registers);
void FileDateTime(DosRegisters& registers);
void CommitFile(DosRegisters& registers);

}  // namespace dos
