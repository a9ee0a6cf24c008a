// DOS attributes of host files.
//   read-only  the host's write permission is missing (for root, which may write anything:
//              no write permission bit is set at all);
//   hidden     the host name begins with '.', or the hidden attribute was set through DOS;
//   system     set through DOS only;
//   archive    set unless cleared through DOS;
//   directory  a host directory.
// Hidden, system and a cleared archive bit are kept in the extended attribute
// "user.win16.attributes" of the host file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

#include "kernel/dos_path_resolver.h"
#include "types.h"

namespace kernel {

bool IsHostReadOnly(const struct stat& info);
// The attributes of a host file, from what stat(2) has just said of it (following a link).
WORD DosAttributesOf(const std::string& host, const struct stat& info);
// The same for an entry of the directory open as `directoryFd`, `host` being its path: the host
// looks it up from that directory, not by a walk from its root, where it can.
WORD DosAttributesOfEntry(int directoryFd, const std::string& host, const struct stat& info);
// 0, or the DOS error code: 5 for a directory or volume bit, for clearing the hidden bit of a
// name beginning with '.', or for bits the host cannot keep; 2 when what the target leads to
// now lies outside the drive. The file is opened first and changed through that descriptor,
// so that a link put in its place since it was resolved leads the change nowhere it may not go.
WORD WriteDosAttributes(const HostTarget& target, WORD attributes);
// The host permission bits of a new file: executable for the DOS extensions EXE, COM and BAT,
// without write permission when read-only.
mode_t CreationMode(std::string_view dosName, WORD attributes);
// Keeps the hidden and system bits of a file just created through its descriptor; `recreated`
// for a file that was there before, which loses what it was given.
void KeepCreationAttributes(int fd, WORD attributes, bool recreated);

}  // namespace kernel
