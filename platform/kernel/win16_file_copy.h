// Our own extension of KERNEL, beside the DOS functions: no Windows 3.x call does this. Bytes
// move from one open file to another inside the host's kernel, never through the program's
// memory, which spares a large copy most of its time.
//
// Win16CopyFileBytes moves up to `count` bytes from the position of `source` (open for reading)
// to the position of `destination` (open for writing), advances both past what moved, and
// returns how many moved: 0 once the source's end is reached. When the host
// cannot move them so it returns HFILE_ERROR with DOS error 1 (invalid function), and the caller
// moves the rest through a buffer with _lread and _lwrite, from where the positions stand
// (bytes that did move stay moved). That happens when the files lie on file systems the host
// cannot copy between, when the file system has no such copy, when the disk is full or fails,
// when a test hook has planned a disk fault (so that _lread and _lwrite meet it, as they would
// without this call), and always on a platform that first copied while the environment held
// WIN16_KERNEL_COPY=off (the setting is read once for each platform).
#pragma once

#include "types.h"

LONG Win16CopyFileBytes(HFILE source, HFILE destination, LONG count);
