// FindExecutable and ShellExecute: a document is opened by the program WIN.INI associates with
// its extension (shell/associations.h), a program is started as it is.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "kernel/ansi_case.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/dos_task.h"
#include "kernel/kernel.h"
#include "kernel/platform_programs.h"
#include "shell/associations.h"
#include "shell/shell.h"

namespace {

// What both calls give for success, as WinExec does for a program started as a process.
constexpr UINT kFound = 33;
// The result buffer of FindExecutable holds a DOS path and more.
constexpr std::size_t kLongestResult = 127;

HINSTANCE Result(UINT code) { return HINSTANCE(code); }

// The task's current drive and directory moved to the directory a program is started in, and
// put back after: a relative file is found there, and the started program has it as its own.
class DefaultDirectory {
 public:
  // Nothing is moved for no directory (null or empty). `Found` is false for one that is no
  // directory.
  explicit DefaultDirectory(LPCSTR directory) {
    if (directory == nullptr || *directory == '\0') return;
    const auto target = kernel::ResolveDosPath(directory);
    struct stat info {};
    found_ = target && target->exists && target->Stat(info) && S_ISDIR(info.st_mode);
    if (!found_) return;
    const std::string path = target->DosPath().substr(3);  // the part after the root's "C:\"
    found_ = path.size() <= kernel::kLongestCurrentDirectory;
    if (!found_) return;
    kernel::Task().currentDrive = target->drive;
    kernel::Task().directories[static_cast<std::size_t>(target->drive)] = path;
    moved_ = true;
  }
  ~DefaultDirectory() {
    if (moved_) kept_.PutBack();
  }
  DefaultDirectory(const DefaultDirectory&) = delete;
  DefaultDirectory& operator=(const DefaultDirectory&) = delete;

  bool Found() const { return found_; }

 private:
  kernel::KeptCurrentPlace kept_;
  bool found_ = true;
  bool moved_ = false;
};

}  // namespace

HINSTANCE FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result) {
  if (result != nullptr) *result = '\0';
  if (file == nullptr || *file == '\0' || result == nullptr) return Result(SE_ERR_FNF);
  const DefaultDirectory inDirectory(directory);
  if (!inDirectory.Found()) return Result(SE_ERR_PNF);
  std::string program;
  if (kernel::BuiltinProgramName(file)) {
    program = file;
  } else if (shell::NamesProgram(file)) {
    const shell::FoundFile found = shell::FindDosFile(kernel::ProgramFilePath(file));
    if (found.error != 0) return Result(found.error);
    program = found.path;
  } else {
    const shell::DocumentOpening opening = shell::OpenDocument(file);
    if (opening.error != 0) return Result(opening.error);
    program = kernel::SplitCommandLine(opening.commandLine).program;
  }
  if (program.size() > kLongestResult) return Result(SE_ERR_NOASSOC);
  std::memcpy(result, program.c_str(), program.size() + 1);
  return Result(kFound);
}

HINSTANCE ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show) {
  if (operation != nullptr && *operation != '\0' && kernel::AnsiUpperCopy(operation) != "OPEN")
    return Result(SE_ERR_NOASSOC);
  if (file == nullptr || *file == '\0') return Result(SE_ERR_FNF);
  const DefaultDirectory inDirectory(directory);
  if (!inDirectory.Found()) return Result(SE_ERR_PNF);
  std::string command = file;
  if (parameters != nullptr && *parameters != '\0') command += std::string(" ") + parameters;
  const shell::DocumentOpening opening = shell::OpeningCommandLine(command);
  if (opening.error != 0) return Result(opening.error);
  return Result(WinExec(opening.commandLine.c_str(), static_cast<UINT>(show)));
}
