/*
 * Each service fills a DosRegisters block with its arguments, and CallDos adds the function number
 * in AH and issues the call. DOS reports failure in the carry flag, which becomes false here.
 */
#include "gradebook/document/dos_files.h"

#include "win16.h"

namespace {

bool CallDos(BYTE function, DosRegisters& registers) {
  registers.setAh(function);
  DOS3Call(&registers);
  return !registers.carry;
}

}  // namespace

bool DosFileExists(const char* path) {
  DosRegisters registers;
  // AL 0 asks for the attributes instead of setting them; any error reads as a missing file.
  registers.setAl(0);
  registers.dsdx = const_cast<char*>(path);
  return CallDos(DOS_FILE_ATTRIBUTES, registers);
}

bool RenameDosFile(const char* from, const char* to) {
  DosRegisters registers;
  registers.dsdx = const_cast<char*>(from);
  registers.esdi = const_cast<char*>(to);
  return CallDos(DOS_RENAME, registers);
}

bool DeleteDosFile(const char* path) {
  DosRegisters registers;
  registers.dsdx = const_cast<char*>(path);
  return CallDos(DOS_DELETE_FILE, registers);
}

bool CommitDosFile(HFILE file) {
  DosRegisters registers;
  registers.bx = static_cast<WORD>(file);
  return CallDos(DOS_COMMIT_FILE, registers);
}
