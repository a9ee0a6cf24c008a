// Calling DOS functions from tests with the registers each one reads.
#pragma once

#include "dos/dos.h"

inline DosRegisters CallDos(WORD ax, const char* path = nullptr, WORD cx = 0) {
  DosRegisters registers;
  registers.ax = ax;
  registers.cx = cx;
  registers.dsdx = const_cast<char*>(path);
  DOS3Call(&registers);
  return registers;
}

// Makes `buffer` the disk transfer area the find functions fill.
inline void SetTransferArea(void* buffer) {
  DosRegisters registers;
  registers.ax = 0x1A00;
  registers.dsdx = buffer;
  DOS3Call(&registers);
}

// 0 on success, else the DOS error code.
inline WORD DosResultOf(const DosRegisters& registers) { return registers.carry ? registers.ax : 0; }
