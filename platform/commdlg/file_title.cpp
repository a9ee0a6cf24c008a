/*
 * Copies the part of a path after its last separator into the caller's buffer, returning 0, a
 * negative value for an unusable name, or the size needed.
 */
#include <string_view>

#include "commdlg/commdlg.h"
#include "kernel/dos_names.h"

namespace {

constexpr int kInvalidName = -1;

}  // namespace

int GetFileTitle(LPCSTR path, LPSTR title, UINT size) {
  if (!path) return kInvalidName;
  const std::string_view text(path);
  const auto separator = text.find_last_of("\\/:");
  const std::string_view name = separator == std::string_view::npos ? text : text.substr(separator + 1);
  if (!kernel::IsValidDosName(name)) return kInvalidName;
  const UINT needed = static_cast<UINT>(name.size() + 1);
  // The size counts the NUL, so "A.TXT" needs 6; nothing is written when the buffer is smaller.
  if (!title || size < needed) return needed;
  name.copy(title, name.size());
  title[name.size()] = '\0';
  return 0;
}
