// Documents and the programs that open them, as WIN.INI's [extensions] section names them
// ("hlp=winhelp.exe ^.hlp"): the rules FindExecutable, ShellExecute and Program Manager's
// desktop entries share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// An existing file by its full DOS path as DOS finds it (OpenFile's search), or why there is
// none: DOS's error, 2 for no such file, 3 for no such directory.
struct FoundFile {
  std::string path;
  unsigned error = 0;
};
FoundFile FindDosFile(const std::string& path);

// Whether `path` names a program rather than a document: a name of the platform's own programs,
// a file with the extension ".EXE", or one without an extension, to which WinExec adds it.
bool NamesProgram(std::string_view path);

// The command line that opens `document`, found as DOS finds it, with the program its extension
// is associated with: the association with each '^' replaced by the document's full path
// without its extension, or with the path appended after a blank when it has no '^'. Or why
// there is none: FindDosFile's error, or 31 (SE_ERR_NOASSOC) for no association.
struct DocumentOpening {
  std::string commandLine;
  unsigned error = 0;
};
DocumentOpening OpenDocument(const std::string& document);

// What a command line opens, as Program Manager opens its items: the command line itself when
// its first word names a program, the associated command line of the document it names
// otherwise (the rest of it unused); or, as OpenDocument says, why there is none.
DocumentOpening OpeningCommandLine(std::string_view commandLine);

}  // namespace shell
