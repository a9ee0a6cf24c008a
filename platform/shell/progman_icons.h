// The icons Program Manager shows for the installed programs of the platform: each program's
// own, from the PNG files of its desktop export (shell/program_export.h), as Windows took an
// item's icon from the program file it names.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/png_file.h"
#include "types.h"

namespace shell {

// One program's icons, read from the PNG files it exported, in their order; each is made an
// icon the first time it is asked for, so that icons never shown take no handle.
class ProgramIcons {
 public:
  explicit ProgramIcons(const std::vector<std::filesystem::path>& files);

  // Icon `index`, or the first when there is no such one; 0 when there is none, or that one's
  // file is no PNG file the platform writes or holds more than an icon (SM_CXICON by SM_CYICON).
  HICON Icon(int index);
  void DestroyIcons();

 private:
  std::vector<std::optional<host::PngImage>> images_;
  std::vector<HICON> made_;  // 0 where none is made yet
};

// The icons of the installed programs Program Manager has shown in a session, by the DOS path
// that names the program: each is run for its export once, the first time one of its icons
// is asked for.
class ProgmanIcons {
 public:
  // Icon `index` of the installed program of the platform `dosProgram` (its first when it has
  // no such one); 0 when it is none, or fails or takes too long to export, or has no icon
  // that can be shown.
  HICON Icon(const std::string& dosProgram, int index);
  // The icon an item shows, found by `find` the first time the item (by its command, icon file
  // and index) is drawn: finding it looks at WIN.INI and the disk, which no repaint should.
  HICON ItemIcon(const std::string& command, const std::string& iconFile, int index,
                 const std::function<HICON()>& find);
  // The session ends: the icons made are destroyed, and the next session exports again.
  void Clear();

 private:
  std::map<std::string, ProgramIcons> byProgram_;
  std::map<std::tuple<std::string, std::string, int>, HICON> byItem_;
};

}  // namespace shell
