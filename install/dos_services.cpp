/*
 * Wraps DOS calls for searching, directories, drives and file times. Each wrapper fills a register
 * set, passes it through CallDos and reads the outcome from the returned copy, where a set carry
 * flag means failure. The transfer address, the current drive and the current directories belong
 * to DOS and outlast a call, so the wrappers set or restore them where they matter.
 */
#include "install/dos_services.h"

#include <algorithm>

namespace {

constexpr WORD INVALID_DRIVE_FIGURE = 0xFFFF;
constexpr BYTE GET_FILE_TIME = 0;
constexpr BYTE SET_FILE_TIME = 1;
constexpr UINT SAVED_DIRECTORY_SIZE = 128;

DosRegisters CallDos(BYTE function, DosRegisters registers = {}) {
  registers.setAh(function);
  DOS3Call(&registers);
  return registers;
}

UINT ErrorOf(const DosRegisters& registers) { return registers.carry ? registers.ax : 0; }

void SetTransferArea(FindData* buffer) { CallDos(DOS_SET_DTA, {.dsdx = buffer}); }

}  // namespace

BOOL DosFindFirst(FindData* buffer, LPCSTR path, UINT attributes) {
  SetTransferArea(buffer);
  return !CallDos(DOS_FIND_FIRST, {.cx = attributes, .dsdx = const_cast<LPSTR>(path)}).carry;
}

BOOL DosFindNext(FindData* buffer) {
  // Set again before each step, so that searches with different buffers can be interleaved.
  SetTransferArea(buffer);
  return !CallDos(DOS_FIND_NEXT).carry;
}

UINT DosExtendedError() { return CallDos(DOS_EXTENDED_ERROR, {.bx = 0}).ax; }

UINT DosMakeDir(LPCSTR path) {
  // The extended code has to be fetched straight after the failure, before another DOS call
  // replaces it.
  return CallDos(DOS_MAKE_DIR, {.dsdx = const_cast<LPSTR>(path)}).carry ? DosExtendedError() : 0;
}

UINT DosGetDrive() { return CallDos(DOS_GET_DRIVE).al(); }

UINT DosGetCurrentDir(LPSTR buffer, UINT bufferSize) {
  UINT drive = DosGetDrive();
  char path[CURRENT_DIR_SIZE] = {static_cast<char>('A' + drive), ':', '\\'};
  // DOS returns the directory without drive or leading backslash, so it is written behind the
  // three-character prefix. This function counts 1 as A, while DosGetDrive counts 0 as A, hence
  // drive + 1.
  UINT error = ErrorOf(CallDos(DOS_GET_CURRENT_DIR,
                               {.dx = static_cast<WORD>(drive + 1), .dssi = path + 3}));
  if (error) path[3] = 0;
  if (bufferSize > 0) lstrcpyn(buffer, path, bufferSize);
  return error;
}

UINT DosSelectDrive(UINT drive) { return CallDos(DOS_SELECT_DRIVE, {.dx = drive}).al(); }

UINT DosChangeDir(LPCSTR path) {
  // Setting bit 0x20 folds the letter to lower case: both C and c give 2.
  if (path[0] != 0 && path[1] == ':') DosSelectDrive(static_cast<BYTE>((path[0] | 0x20) - 'a'));
  return ErrorOf(CallDos(DOS_CHANGE_DIR, {.dsdx = const_cast<LPSTR>(path)}));
}

BOOL IsDirectory(LPCSTR path) {
  char saved[SAVED_DIRECTORY_SIZE];
  DosGetCurrentDir(saved, SAVED_DIRECTORY_SIZE);
  // Existence is tested by really changing to the directory, so the current one has to be saved
  // first.
  bool exists = DosChangeDir(path) == 0;
  // The saved text begins with its drive letter, so this also makes that drive current again.
  DosChangeDir(saved);
  return exists;
}

LONG DosFreeSpace(UINT drive) {
  DosRegisters figures = CallDos(DOS_FREE_SPACE, {.dx = drive});
  if (figures.ax == INVALID_DRIVE_FIGURE) return -1;
  // Worked out in full width and capped, not wrapped: clusters of 64 KiB or more, or 2 GiB and
  // more free, still read as plenty of room.
  std::uint64_t bytesPerCluster = std::uint64_t{figures.ax} * figures.cx;
  // For example, 4 sectors of 512 bytes make 2048 per cluster, and 10000 free clusters give
  // 20480000.
  std::uint64_t freeBytes = bytesPerCluster * figures.bx;
  return static_cast<LONG>(std::min<std::uint64_t>(freeBytes, 0x7FFFFFFF));
}

UINT FileTimeGet(HFILE file, WORD* date, WORD* time) {
  DosRegisters registers = CallDos(DOS_FILE_TIME, {.ax = GET_FILE_TIME, .bx = static_cast<WORD>(file)});
  // On failure the caller's date and time are left untouched.
  if (registers.carry) return registers.ax;
  *date = registers.dx;
  *time = registers.cx;
  return 0;
}

UINT FileTimeSet(HFILE file, WORD date, WORD time) {
  return ErrorOf(CallDos(DOS_FILE_TIME,
                         {.ax = SET_FILE_TIME, .bx = static_cast<WORD>(file), .cx = time, .dx = date}));
}
