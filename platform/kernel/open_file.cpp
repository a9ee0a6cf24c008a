// OpenFile: the KERNEL's searching, parsing, existence-testing and deleting open.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/dos_codes.h"
#include "kernel/dos_paths.h"
#include "kernel/file_opening.h"
#include "kernel/files.h"
#include "kernel/host_errors.h"
#include "kernel/system.h"

namespace {

// Keeps the mode bits for OpenDosFile and drops the action flags that Act handles itself: 0x4012
// becomes 0x0012.
constexpr UINT kOpenModeBits = 0x0077;

// A colon counts too, so C:A.TXT is resolved as it stands and not searched for.
bool NamesDirectory(std::string_view path) { return path.find_first_of("\\/:") != std::string_view::npos; }

// Empty when the link cannot be read or the folder has no DOS path; Locate skips empty entries.
std::string ProgramDirectory() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return kernel::DosPathFromHost(program.parent_path().string()).value_or("");
}

std::vector<std::string> SearchPathDirectories() {
  std::vector<std::string> directories;
  // The environment is a run of zero-terminated strings closed by an empty one; the added 1 steps
  // over each terminator.
  for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1) {
    std::string_view text(entry);
    if (!text.starts_with("PATH=")) continue;
    text.remove_prefix(5);
    while (!text.empty()) {
      const auto semicolon = text.find(';');
      // Empty entries are dropped: C:\A;;D:\B gives C:\A and D:\B. Without a further semicolon,
      // substr takes the whole rest.
      if (semicolon != 0) directories.emplace_back(text.substr(0, semicolon));
      text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
    }
  }
  return directories;
}

// The current directory, the Windows directory, the system directory, the program's
// directory, then PATH, as Windows searches for a bare file name.
std::vector<std::string> SearchDirectories() {
  char windows[144];
  char system[144];
  GetWindowsDirectory(windows, sizeof windows);
  GetSystemDirectory(system, sizeof system);
  std::vector<std::string> directories = {".", windows, system, ProgramDirectory()};
  for (auto& directory : SearchPathDirectories()) directories.push_back(std::move(directory));
  return directories;
}

std::string Joined(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  return directory + (directory.back() == '\\' ? "" : "\\") + std::string(name);
}

kernel::DosResult<kernel::HostTarget> Locate(std::string_view path, bool searchForExisting) {
  if (NamesDirectory(path) || !searchForExisting) return kernel::ResolveDosPath(path);
  for (const auto& directory : SearchDirectories()) {
    if (directory.empty()) continue;
    // A directory that fails to resolve does not end the search; the next one is tried.
    auto target = kernel::ResolveDosPath(Joined(directory, path), kernel::CriticalErrors::Fail);
    // A device is a match even when exists is false.
    if (target && (target->exists || target->device)) return target;
  }
  return kernel::DosError{ERROR_FILE_NOT_FOUND};
}

HFILE Fail(LPOFSTRUCT record, WORD code) {
  record->nErrCode = code;
  return kernel::FailWith(code);
}

HFILE Act(const kernel::HostTarget& target, LPOFSTRUCT record, UINT style) {
  // The order decides between combined flags: parsing wins over deleting, and deleting over
  // creating. The 0 and 1 returned by these two branches mean success and are not open handles.
  if (style & OF_PARSE) return 0;
  if (style & OF_DELETE) {
    if (!target.exists) return Fail(record, ERROR_FILE_NOT_FOUND);
    if (const WORD error = kernel::RemoveHostEntry(target, 0)) return Fail(record, error);
    return 1;
  }
  const auto handle = (style & OF_CREATE) ? kernel::CreateDosFile(target, 0)
                                          : kernel::OpenDosFile(target, style & kOpenModeBits);
  if (!handle) return Fail(record, handle.error());
  // The file is closed at once, so the number returned only says that the open worked and must not
  // be used for reading or closing.
  if (style & OF_EXIST) _lclose(*handle);
  return *handle;
}

}  // namespace

HFILE OpenFile(LPCSTR path, LPOFSTRUCT record, UINT style) {
  if (!record) return kernel::FailWith(ERROR_INVALID_FUNCTION);
  // The name is copied before the record is filled, because with OF_REOPEN it comes from
  // szPathName, which is overwritten below.
  const std::string name = (style & OF_REOPEN) ? std::string(record->szPathName) : std::string(path ? path : "");
  record->cBytes = sizeof(OFSTRUCT);
  record->fFixedDisk = 1;
  record->nErrCode = 0;
  if (name.empty()) return Fail(record, ERROR_FILE_NOT_FOUND);
  // Creating and parsing must accept a file that does not exist, so they skip the search; deleting
  // and existence tests do search.
  const bool searches = !(style & (OF_CREATE | OF_PARSE));
  const auto target = Locate(name, searches);
  if (!target) return Fail(record, target.error());
  const std::string full = target->DosPath();
  // One byte is held back for the terminator, and a longer path is cut. The path is stored before
  // Act runs, so the record names the file even if opening fails.
  const std::size_t kept = std::min(full.size(), sizeof record->szPathName - 1);
  full.copy(record->szPathName, kept);
  record->szPathName[kept] = '\0';
  return Act(*target, record, style);
}
