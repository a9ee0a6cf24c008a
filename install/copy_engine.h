// The file copy engine: copies what one copy-list line names from the distribution disks into
// the destination, disk by disk. It shows nothing itself; every event, question and
// cancellation goes through the caller's event procedure.
#pragma once

#include "install/path_routines.h"

// Event kinds, each with its value, text and answer:
inline constexpr UINT COPY_ERROR = 1;     // result code, the path; 0 stop, 1 skip the item, 2 retry
inline constexpr UINT COPY_PROGRESS = 2;  // 0 before / 100 after an item, the item; 0 quit seen
inline constexpr UINT COPY_NEEDDISK = 3;  // the first character of the item's file pattern, the directory looked
                                          // in (a PATH_SIZE buffer the answer 2 replaces);
                                          // 0 stop, 1 no disk, 2 retry with the new directory
inline constexpr UINT COPY_FILTER = 4;    // the item's position, the item; 0 passes it over
inline constexpr UINT COPY_BEGIN = 5;     // the destination exists, the items begin
inline constexpr UINT COPY_END = 6;       // the line's result code

// Answers.
inline constexpr UINT COPY_ANSWER_STOP = 0;
inline constexpr UINT COPY_ANSWER_GO_ON = 1;
inline constexpr UINT COPY_ANSWER_RETRY = 2;

// Result codes besides the DOS error codes the directory service passes on.
inline constexpr UINT COPY_OK = 0;
inline constexpr UINT COPY_FILE_NOT_FOUND = 2;
inline constexpr UINT COPY_PATH_NOT_FOUND = 3;
inline constexpr UINT COPY_ACCESS_DENIED = 5;
inline constexpr UINT COPY_NO_BUFFER = 8;
inline constexpr UINT COPY_WRITE_FAULT = 29;
inline constexpr UINT COPY_READ_FAULT = 30;
inline constexpr UINT COPY_QUIT_BEFORE_ITEM = 18;
inline constexpr UINT COPY_QUIT_AFTER_ITEM = 1;

using CopyEventProc = UINT (*)(UINT kind, UINT value, LPSTR text);

// Copies one copy-list line: `sourceSpec` is "#section" (the section's lines are the items) or
// one item; `destinationSpec` a disk path of the destination directory, made when missing.
// Returns the line's result code.
UINT CopyFileSpec(LPCSTR sourceSpec, LPCSTR destinationSpec, CopyEventProc eventProc);
// Copies every normal, read-only or system file matching `sourcePath` into the directory, each
// with its date and time; DRIVER.SYS is taken from DRIVER.SY$ when that exists. Returns 0, 2 (no
// match), 8 (no buffer), 29 (a short write), 30 (a read failed) or the DOS error of a found file
// that could not be opened, or of a copy that could not be made unless a read-only file of its
// name stood in its way (its path then in `faultPath`, a PATH_SIZE buffer, when given).
UINT CopyMatchingFiles(LPCSTR sourcePath, LPCSTR destinationDirectory, LPSTR faultPath = nullptr);
