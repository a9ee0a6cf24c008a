#include "kernel/default_win_ini.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "kernel/side_files.h"

namespace kernel {
namespace {

// '^' stands for the document's path without its extension.
constexpr std::string_view kDefaultWinIni =
    "[extensions]\r\n"
    "hlp=winhelp.exe ^.hlp\r\n";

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
  // Named as the profile calls name it when they make it (profiles.cpp); that name, there at
  // nearly every start, spares the look at every name of the folder.
  const std::filesystem::path winIni = windowsFolder / "win.ini";
  struct stat info;
  if (::lstat(winIni.c_str(), &info) == 0 || HoldsWinIni(windowsFolder)) return;
  // Written whole as a side file, which a stop on the way leaves no trace of, then linked into
  // place: a WIN.INI that another process made meanwhile stays.
  const auto side = CreateSideFile(windowsFolder, 0666);
  if (!side || !WriteWhole(side->fd.get(), kDefaultWinIni) || ::fsync(side->fd.get()) != 0) return;
  LinkSideFileAs(*side, winIni);
}

}  // namespace kernel
