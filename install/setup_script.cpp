/*
 * Opens a script file from the first place that has it, has it packed into memory and tracks which
 * script is current. The file is closed once packed, so a loaded script is just its memory block,
 * held until FreeSetupScript. Lookups given a null script get the current one through
 * CurrentSetupScript.
 */
#include "install/installer_globals.h"
#include "install/path_routines.h"
#include "install/script_lookup.h"
#include "install/script_packing.h"
#include "install/script_text.h"

#include <string_view>

namespace {

// Paths tried for the script: as long as the paths OpenFile reports.
constexpr UINT CANDIDATE_SIZE = 128;

// Replacing this pointer frees nothing; the block stays allocated until it is passed to
// FreeSetupScript.
SetupScript CurrentScript = nullptr;

HFILE OpenCandidate(LPCSTR path) { return _lopen(path, OF_READ); }

HFILE OpenBelowDestination(LPCSTR subdirectory, LPCSTR fileName) {
  char candidate[CANDIDATE_SIZE];
  lstrcpyn(candidate, DestDir, CANDIDATE_SIZE);
  AppendPath(candidate, subdirectory, CANDIDATE_SIZE);
  AppendPath(candidate, fileName, CANDIDATE_SIZE);
  return OpenCandidate(candidate);
}

// The value of PATH in the environment block, or null.
LPCSTR SearchPath() {
  for (LPCSTR entry = GetDOSEnvironment(); entry && *entry; entry += lstrlen(entry) + 1) {
    // The equals sign is part of the match, so an entry such as PATHEXT= is passed over.
    constexpr std::string_view name = "PATH=";
    if (std::string_view(entry).starts_with(name)) return entry + name.size();
  }
  return nullptr;
}

HFILE OpenAlongSearchPath(LPCSTR fileName) {
  LPCSTR name = FileNamePart(fileName);
  for (LPCSTR directory = SearchPath(); directory && *directory;) {
    LPCSTR end = directory;
    while (*end && *end != ';') ++end;
    char candidate[CANDIDATE_SIZE];
    CopyTextSpan(directory, end, candidate, CANDIDATE_SIZE);
    AppendPath(candidate, name, CANDIDATE_SIZE);
    HFILE file = OpenCandidate(candidate);
    if (file != HFILE_ERROR) return file;
    // Steps past a semicolon but stays on the final NUL, which ends the loop.
    directory = *end ? end + 1 : end;
  }
  return HFILE_ERROR;
}

HFILE OpenScriptFile(LPCSTR fileName) {
  HFILE file = OpenCandidate(fileName);
  if (file == HFILE_ERROR) file = OpenBelowDestination("system", fileName);
  if (file == HFILE_ERROR) file = OpenBelowDestination("", fileName);
  if (file == HFILE_ERROR) file = OpenAlongSearchPath(fileName);
  return file;
}

}  // namespace

SetupScript CurrentSetupScript() { return CurrentScript; }

SetupScript LoadSetupScript(LPCSTR fileName) {
  if (!fileName) fileName = "setup.inf";
  HFILE file = OpenScriptFile(fileName);
  if (file == HFILE_ERROR) return nullptr;
  SetupScript script = PackScriptFile(file);
  _lclose(file);
  // A later load leaves the first script current; SelectSetupScript switches to the new one.
  if (script && !CurrentScript) CurrentScript = script;
  return script;
}

void FreeSetupScript(SetupScript script) {
  if (!script) script = CurrentScript;
  if (!script) return;
  if (script == CurrentScript) CurrentScript = nullptr;
  // A script is only a pointer, so GlobalHandle recovers the handle that GlobalFree takes.
  GlobalFree(GlobalHandle(script));
}

SetupScript SelectSetupScript(SetupScript script) {
  SetupScript previous = CurrentScript;
  CurrentScript = script;
  return previous;
}
