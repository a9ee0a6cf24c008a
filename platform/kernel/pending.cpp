// Entry points that link while their implementations are being written.
#include <cstdarg>

#include "commdlg/commdlg.h"
#include "dos/dos.h"
#include "kernel/allocation_failures.h"
#include "kernel/codepage.h"
#include "kernel/critical_error.h"
#include "kernel/disk_faults.h"
#include "kernel/dos_paths.h"
#include "kernel/drives.h"
#include "kernel/kernel.h"

// memory.cpp defines these same functions, and a program can hold only one definition of each, so
// the two sets are alternatives. A zero handle reports a failed allocation.
HGLOBAL GlobalAlloc(UINT, DWORD) { return 0; }
HGLOBAL GlobalReAlloc(HGLOBAL, DWORD, UINT) { return 0; }
void* GlobalLock(HGLOBAL) { return nullptr; }
BOOL GlobalUnlock(HGLOBAL) { return FALSE; }
// Handing the handle back means that nothing was freed; 0 would mean success.
HGLOBAL GlobalFree(HGLOBAL memory) { return memory; }
DWORD GlobalSize(HGLOBAL) { return 0; }
// The invalid-handle bit is needed because 0 would read as a valid block without locks.
UINT GlobalFlags(HGLOBAL) { return GMEM_INVALID_HANDLE; }
HGLOBAL GlobalHandle(const void*) { return 0; }
DWORD GlobalCompact(DWORD) { return 0; }
HLOCAL LocalAlloc(UINT, UINT) { return 0; }
HLOCAL LocalReAlloc(HLOCAL, UINT, UINT) { return 0; }
void* LocalLock(HLOCAL) { return nullptr; }
BOOL LocalUnlock(HLOCAL) { return FALSE; }
HLOCAL LocalFree(HLOCAL memory) { return memory; }
UINT LocalSize(HLOCAL) { return 0; }
UINT LocalFlags(HLOCAL) { return LMEM_INVALID_HANDLE; }
HLOCAL LocalHandle(const void*) { return 0; }

HFILE _lopen(LPCSTR, int) { return HFILE_ERROR; }
HFILE _lcreat(LPCSTR, int) { return HFILE_ERROR; }
// The result is unsigned, so the error appears as a huge count, not a negative one; callers must
// compare with the same cast before using it as a length.
UINT _lread(HFILE, void*, UINT) { return static_cast<UINT>(HFILE_ERROR); }
UINT _lwrite(HFILE, const void*, UINT) { return static_cast<UINT>(HFILE_ERROR); }
LONG _llseek(HFILE, LONG, int) { return HFILE_ERROR; }
HFILE _lclose(HFILE) { return HFILE_ERROR; }
HFILE OpenFile(LPCSTR, LPOFSTRUCT, UINT) { return HFILE_ERROR; }
UINT GetDriveType(int) { return 0; }

// Returns the destination with its bytes untouched, so its earlier content is what the caller
// reads afterwards.
LPSTR lstrcpy(LPSTR d, LPCSTR) { return d; }
LPSTR lstrcpyn(LPSTR d, LPCSTR, int) { return d; }
LPSTR lstrcat(LPSTR d, LPCSTR) { return d; }
int lstrlen(LPCSTR) { return 0; }
// 0 means equal, whatever the two strings hold.
int lstrcmp(LPCSTR, LPCSTR) { return 0; }
int lstrcmpi(LPCSTR, LPCSTR) { return 0; }
LPSTR AnsiUpper(LPSTR t) { return t; }
LPSTR AnsiLower(LPSTR t) { return t; }
UINT AnsiUpperBuff(LPSTR, UINT n) { return n; }
UINT AnsiLowerBuff(LPSTR, UINT n) { return n; }
LPSTR AnsiNext(LPCSTR c) { return const_cast<LPSTR>(c); }
LPSTR AnsiPrev(LPCSTR, LPCSTR c) { return const_cast<LPSTR>(c); }
BOOL IsCharAlpha(char) { return FALSE; }
BOOL IsCharAlphaNumeric(char) { return FALSE; }
BOOL IsCharUpper(char) { return FALSE; }
BOOL IsCharLower(char) { return FALSE; }
// Stores just the terminator, so o must point to at least one writable byte; the 0 returned is the
// length of that empty string.
int wsprintf(LPSTR o, LPCSTR, ...) { *o = 0; return 0; }
int wvsprintf(LPSTR o, LPCSTR, va_list) { *o = 0; return 0; }

// Two zero bytes form an empty environment block, which ends the walk in SearchPathDirectories
// before its first step. The buffer is static so that the pointer outlives the call.
LPSTR GetDOSEnvironment() { static char empty[2] = {}; return empty; }
UINT GetWindowsDirectory(LPSTR, UINT) { return 0; }
UINT GetSystemDirectory(LPSTR, UINT) { return 0; }
DWORD GetVersion() { return 0x05000A03; }
UINT SetErrorMode(UINT) { return 0; }

// Carry reports the failure and ax holds its code, the way DOS calls do.
void DOS3Call(DosRegisters* r) { r->carry = true; r->ax = ERROR_INVALID_FUNCTION; }
int GetFileTitle(LPCSTR, LPSTR, UINT) { return -1; }

namespace kernel {
void SetCriticalErrorPrompt(CriticalErrorPrompt) {}
void MapDrive(char, const std::filesystem::path&) {}
void UnmapDrive(char) {}
void ResetDrives() {}
std::optional<std::filesystem::path> DriveHostDirectory(char) { return std::nullopt; }
std::optional<std::string> DosPathFromHost(std::string_view) { return std::nullopt; }
std::optional<std::string> HostPathFromDos(std::string_view) { return std::nullopt; }
std::string Utf8FromAnsi(std::string_view a) { return std::string(a); }
// The bytes pass through unchanged, which matches a real conversion for ASCII text.
std::optional<std::string> AnsiFromUtf8(std::string_view u) { return std::string(u); }
std::string AnsiFromUtf8Lossy(std::string_view u) { return std::string(u); }
void FailNextAllocations(int) {}
void FailAllocationsOfAtLeast(DWORD) {}
void ClearAllocationFailures() {}
void SimulateDiskFull(std::uint64_t) {}
void SimulateWriteFault() {}
void SimulateVolume(char, std::optional<HostVolumeFigures>) {}
void ClearDiskFaults() {}
}  // namespace kernel
