/*
 * Takes a register record, picks the function for the number in AH and lets it write its results
 * back into the same record. Success and failure both pass through the carry flag, and Fail also
 * records the code so that a later extended-error call can explain it. The transfer area set by
 * one call is used by the searches that follow, so it links calls that otherwise stand alone.
 */
#include <span>

#include "dos/dos.h"
#include "dos/dos_functions.h"
#include "dos/file_search.h"
#include "kernel/dos_task.h"

namespace dos {
namespace {

// Claims 43 bytes whatever the program really supplied, so its transfer area must be at least that
// long.
std::span<std::byte> TransferArea() {
  return {static_cast<std::byte*>(kernel::Task().TransferArea()), static_cast<std::size_t>(DOS_FIND_BUFFER_SIZE)};
}

void SetTransferArea(DosRegisters& registers) {
  // Only the pointer is kept; the program's buffer must outlive the searches that use it.
  kernel::Task().transferArea = registers.dsdx;
  Succeed(registers);
}

void GetTransferArea(DosRegisters& registers) {
  registers.esbx = kernel::Task().TransferArea();
  Succeed(registers);
}

// For functions that return a code, where 0 means success.
void Report(DosRegisters& registers, WORD code) {
  if (code == 0) {
    Succeed(registers);
  } else {
    Fail(registers, code);
  }
}

void FindFirstFile(DosRegisters& registers) {
  const auto* pattern = static_cast<const char*>(registers.dsdx);
  // A null pattern is answered without starting a search, so the transfer area keeps its contents.
  Report(registers, pattern ? FindFirst(TransferArea(), pattern, registers.cx) : ERROR_PATH_NOT_FOUND);
}

// Takes no pattern: the search goes on from the state in the transfer area, which the program must
// leave intact and current between calls.
void FindNextFile(DosRegisters& registers) { Report(registers, FindNext(TransferArea())); }

// Class, suggested action and locus of the last error, in BH, BL and CH.
struct ErrorDetail {
  BYTE errorClass;
  BYTE action;
  BYTE locus;
};

ErrorDetail DetailOf(WORD code) {
  constexpr BYTE kUnknownLocus = 1;
  constexpr BYTE kBlockDevice = 2;
  switch (code) {
    case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: return {8, 3, kBlockDevice};
    case ERROR_ACCESS_DENIED: return {3, 3, kBlockDevice};
    case ERROR_NOT_ENOUGH_MEMORY: case ERROR_TOO_MANY_OPEN_FILES: return {1, 4, kUnknownLocus};
    case ERROR_WRITE_PROTECT: case ERROR_NOT_READY: return {11, 7, kBlockDevice};
    case ERROR_SHARING_VIOLATION: case ERROR_LOCK_VIOLATION: return {10, 2, kBlockDevice};
    case ERROR_WRITE_FAULT: case ERROR_READ_FAULT: case ERROR_HANDLE_DISK_FULL: return {11, 4, kBlockDevice};
    // Also taken for code 0, when no error has been recorded.
    default: return {13, 4, kUnknownLocus};
  }
}

void GetExtendedError(DosRegisters& registers) {
  const WORD code = kernel::Task().lastError;
  const ErrorDetail detail = DetailOf(code);
  registers.ax = code;
  // MAKEWORD takes the low byte first, so the action lands in BL and the class in BH:
  // ERROR_FILE_NOT_FOUND gives 0x0803.
  registers.bx = MAKEWORD(detail.action, detail.errorClass);
  // Only CH is an answer; CL keeps what the caller had there.
  registers.cx = MAKEWORD(LOBYTE(registers.cx), detail.locus);
  // The call succeeds even though AX holds an error code, and it does not go through Fail, so
  // asking does not itself record an error.
  registers.carry = false;
}

using Function = void (*)(DosRegisters&);

// Null for a number not listed, which DOS3Call turns into ERROR_INVALID_FUNCTION. A new function
// needs its case here to be reachable.
Function FunctionFor(BYTE number) {
  switch (number) {
    case DOS_SELECT_DRIVE: return SelectDrive;
    case DOS_GET_DRIVE: return GetDrive;
    case DOS_SET_DTA: return SetTransferArea;
    case DOS_GET_DTA: return GetTransferArea;
    case DOS_FREE_SPACE: return GetFreeSpace;
    case DOS_MAKE_DIR: return MakeDirectory;
    case DOS_REMOVE_DIR: return RemoveDirectory;
    case DOS_CHANGE_DIR: return ChangeDirectory;
    case DOS_DELETE_FILE: return DeleteFile;
    case DOS_FILE_ATTRIBUTES: return FileAttributes;
    case DOS_GET_CURRENT_DIR: return GetCurrentDirectory;
    case DOS_FIND_FIRST: return FindFirstFile;
    case DOS_FIND_NEXT: return FindNextFile;
    case DOS_RENAME: return RenameFile;
    case DOS_FILE_TIME: return FileDateTime;
    case DOS_EXTENDED_ERROR: return GetExtendedError;
    case DOS_COMMIT_FILE: return CommitFile;
    default: return nullptr;
  }
}

}  // namespace

// Leaves AX alone, so a result placed there before or after this call survives. It does not clear
// the recorded error either.
void Succeed(DosRegisters& registers) { registers.carry = false; }

void Fail(DosRegisters& registers, WORD code) {
  registers.carry = true;
  // Overwrites the function number in AX, so a program must load AH again before it retries.
  registers.ax = code;
  kernel::SetLastDosError(code);
}

}  // namespace dos

void DOS3Call(DosRegisters* registers) {
  if (!registers) return;
  // AX 0x4E00 gives AH 0x4E and so FindFirstFile; AL is left for the function to read.
  const auto function = dos::FunctionFor(registers->ah());
  if (function) {
    function(*registers);
  } else {
    dos::Fail(*registers, ERROR_INVALID_FUNCTION);
  }
}
