// Our own extension of KERNEL, beside the DOS functions: no Windows 3.x call does this. A file
// is given a whole new content so that its name holds, at every moment, either the whole old
// file or the whole new one, whatever stops the program on the way.
//
// Win16CreateReplacement opens a replacement for the file `path` names, existing or not: an
// empty side file, written with _lwrite, that no DOS listing shows. An existing file must be a
// file the program could open with OF_WRITE | OF_SHARE_EXCLUSIVE; it stays held so, and no one
// else can open it, until the replacement ends.
//
// Win16CommitReplacement makes what was written durable and puts it in the file's place, and
// closes the handle. The file keeps its host name (a path through an 8.3 alias included), its
// owner, group, permissions and extended attributes (its DOS attributes with them), and a
// symbolic link to it leads to the new content. The new content replaces the file at once when
// that keeps all of this. When it cannot (the file has more than one hard link, the side file
// cannot take its owner, the directory cannot be written), the file is rewritten in place, and
// a complete copy waits in C:\KEPT (see Win16FindKeptCopy) until the rewrite is on the disk.
//
// _lclose of a replacement gives it up: the file stays as it was and the side file goes.
#pragma once

#include "types.h"

HFILE Win16CreateReplacement(LPCSTR path);
// 0, or HFILE_ERROR with the DOS error kept (the handle is closed either way).
HFILE Win16CommitReplacement(HFILE replacement);

// The DOS path of the complete copy that an unfinished rewrite in place of `path` left behind,
// copied into `keptPath` (`size` bytes with the NUL); its length, or 0 when there is none.
UINT Win16FindKeptCopy(LPCSTR path, LPSTR keptPath, UINT size);
