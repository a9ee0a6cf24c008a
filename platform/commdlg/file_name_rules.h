// What the file dialogs make of a typed name, without any window: splitting it, wildcards, the
// default extension, the offsets given back, the filter list, and what OK does with a name
// given the flags and what the disk holds. All texts are Windows-1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "types.h"

namespace commdlg {

// The File Name box's text split after its last '\', '/' or drive colon: "h:\classes\a*.mkl"
// is "h:\classes\" and "a*.mkl"; "h:a.mkl" is "h:" and "a.mkl".
struct TypedPath {
  std::string directory;
  std::string name;
};
TypedPath SplitTypedPath(std::string_view typed);

bool HasWildcard(std::string_view text);

// The name meant: a final dot says "no extension" and goes; a name without an extension gets
// `defaultExtension` (at most three characters of it, a leading dot passed over).
std::string NameWithDefaultExtension(std::string_view name, std::string_view defaultExtension);

// Where the name and its extension begin in a full path; the extension's offset is that of
// the NUL when there is none.
struct PathOffsets {
  UINT file = 0;
  UINT extension = 0;
};
PathOffsets OffsetsOf(std::string_view path);

// lpstrFilter read as pairs, up to the empty string that ends it.
struct FilterEntry {
  std::string description;
  std::string patterns;  // "*.txt;*.doc"
};
std::vector<FilterEntry> ReadFilter(LPCSTR filter);
// The patterns of an entry, blanks around them dropped; "*.*" when there are none.
std::vector<std::string> PatternsOf(std::string_view patterns);

enum class DialogKind { Open, Save };

// What the disk holds for a name the user chose (no wildcard, not a directory).
enum class Found {
  File,
  Missing,        // its directory is there, the file is not
  MissingPath,    // a directory on the way is not there
  InvalidDrive,   // the drive is not mapped or not ready
};

enum class Decision {
  Accept,
  AskOverwrite,        // Yes accepts
  AskCreate,           // Yes accepts
  RefuseInvalidName,
  RefuseMissingFile,
  RefuseMissingPath,
  RefuseInvalidDrive,
};

// `validName` tells whether the name is one DOS could create (an existing file is chosen by
// whatever name found it).
Decision DecideOnName(DialogKind kind, DWORD flags, Found found, bool validName);

}  // namespace commdlg
