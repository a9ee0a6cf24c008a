// Disk paths: paths that may begin with a disk id and a colon. Id '0' is the destination
// directory; an id that is a key of the script's "disks" section is that disk's directory.
#pragma once

#include "install/path_routines.h"

// The full path of a disk path; one without a known disk id is taken as it stands. Both are
// cut to what `out` holds: a path that long names nothing on a DOS disk.
BOOL ResolveDiskSpec(LPCSTR diskPath, LPSTR out, UINT outSize = PATH_SIZE);
// The directory of disk `id`: DestDir for '0', else field 1 of its "disks" entry, relative to
// SourceDir when empty or beginning with '.'. 0 and an empty text for an unknown id.
BOOL DiskDirectory(char id, LPSTR out, UINT outSize = PATH_SIZE);
