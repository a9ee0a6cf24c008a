#include "kernel/default_win_ini.h"

#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace kernel {
namespace {

// '^' stands for the document's path without its extension.
constexpr std::string_view kDefaultWinIni =
    "[extensions]\r\n"
    "hlp=winhelp.exe ^.hlp\r\n";

bool WriteWhole(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0;
}

// DOS sees a name in any case, so a Win.ini of the user's is the one. A folder that cannot be
// read is taken as holding one: nothing is written into it.
bool HoldsWinIni(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (strcasecmp(entry->path().filename().c_str(), "win.ini") == 0) return true;
  return static_cast<bool>(error);
}

}  // namespace

void PlaceDefaultWinIni(const std::filesystem::path& windowsFolder) {
  // Named as the profile calls name it when they make it (profiles.cpp).
  const std::filesystem::path winIni = windowsFolder / "win.ini";
  if (HoldsWinIni(windowsFolder)) return;
  // Written whole under a name of its own, then linked into place: link never replaces a file,
  // so a WIN.INI that another process made meanwhile stays.
  std::string temporary = (windowsFolder / "win.ini.XXXXXX").string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return;
  const bool written = WriteWhole(fd, kDefaultWinIni);
  ::close(fd);
  if (written) ::link(temporary.c_str(), winIni.c_str());
  ::unlink(temporary.c_str());
}

}  // namespace kernel
