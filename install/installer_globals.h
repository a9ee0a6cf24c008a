// The installer's directory globals. The start-up and flow module fills them; the setup engine
// reads them (and the insert-disk dialog replaces SourceDir).
#pragma once

// Both directories hold at most 64 characters and their NUL.
inline constexpr int DIRECTORY_SIZE = 65;

// Where the distribution files are read from: the installer's current drive and directory at
// start-up, or the directory last typed in the insert-disk dialog.
extern char SourceDir[DIRECTORY_SIZE];
// The destination directory the user chose; empty until the install dialog is confirmed.
extern char DestDir[DIRECTORY_SIZE];
