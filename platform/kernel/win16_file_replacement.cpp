/*
 * Wraps the kernel's replacement functions for programs: paths are resolved and handles looked up
 * first, and errors end in FailWith.
 */
#include "kernel/win16_file_replacement.h"

#include <cstring>
#include <filesystem>

#include "kernel/dos_codes.h"
#include "kernel/file_opening.h"
#include "kernel/file_replacement.h"
#include "kernel/kept_copies.h"

HFILE Win16CreateReplacement(LPCSTR path) {
  if (!path) return kernel::FailWith(ERROR_PATH_NOT_FOUND);
  const auto target = kernel::ResolveDosPath(path);
  if (!target) return kernel::FailWith(target.error());
  const auto handle = kernel::CreateReplacement(*target);
  return handle ? *handle : kernel::FailWith(handle.error());
}

HFILE Win16CommitReplacement(HFILE handle) {
  kernel::OpenFile* file = kernel::FindOpenFile(handle);
  // A handle opened in the ordinary way is refused here and stays open.
  if (!file || !file->replacement) return kernel::FailWith(ERROR_INVALID_HANDLE);
  const WORD error = kernel::CommitReplacement(*file);
  // Removed only after the commit, which works on the file, and whatever its outcome; `file` must
  // not be used past this point.
  kernel::RemoveOpenFile(handle);
  return error ? kernel::FailWith(error) : 0;
}

UINT Win16FindKeptCopy(LPCSTR path, LPSTR keptPath, UINT size) {
  if (!path || size == 0) return 0;
  const auto target = kernel::ResolveDosPath(path);
  if (!target || target->IsRoot()) return 0;
  const auto kept = kernel::KeptCopyOf(kernel::FileBehindLinks(*target), target->dosComponents.back());
  std::error_code error;
  // A path of 12 characters needs a size of 13 for its NUL; a shorter buffer is left untouched.
  if (!kept || !std::filesystem::is_regular_file(kept->host, error) || kept->dosPath.size() >= size) return 0;
  std::memcpy(keptPath, kept->dosPath.c_str(), kept->dosPath.size() + 1);
  return static_cast<UINT>(kept->dosPath.size());
}
