/*
 * Holds the host folder and link policy of each drive number in one table inside the kernel state,
 * and answers the lookups from it. The table is filled by applying defaults, settings file and
 * environment in turn to a local map, each overwriting single entries of the one before. Mapping
 * and unmapping then change that same table in place, so a reference handed out by DriveDirectory
 * shows later changes.
 */
#include "kernel/drives.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kernel/default_win_ini.h"
#include "kernel/drive_table.h"
#include "kernel/kernel_state.h"
#include "kernel/settings_file.h"
#include "kernel/user_folders.h"

namespace kernel {
namespace {

// Indexed by drive number; an empty folder means the letter is unmapped. The empty braces start
// every link policy at StayInside, the enumerator with value 0.
struct DriveMap {
  std::array<std::optional<std::filesystem::path>, kDriveCount> folders;
  std::array<DriveLinks, kDriveCount> links{};
};

constexpr int kHomeDrive = 'H' - 'A';

// Absolute, normal and without a trailing separator, so that prefixes compare by component.
std::filesystem::path DirectoryForm(const std::filesystem::path& directory) {
  auto normal = std::filesystem::absolute(directory).lexically_normal();
  // "/home/ann/" has no file name after its last separator, so its parent path, "/home/ann", is
  // taken. HomeDrive compares folders for equality and relies on this form.
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

struct SettingLine {
  int drive;
  std::string_view value;
};

// "D=value", or nothing when the line names no drive letter.
std::optional<SettingLine> ParseSettingLine(std::string_view line) {
  const auto setting = SettingOf(line);
  if (!setting) return std::nullopt;
  // The key must be exactly one character: "d" gives drive 3, while "CD" names no drive.
  const auto drive = setting->key.size() == 1 ? DriveNumber(setting->key[0]) : std::nullopt;
  if (!drive) return std::nullopt;
  return SettingLine{*drive, setting->value};
}

// "D=/some/dir": an absolute directory maps the letter, an empty value unmaps it; anything
// else is not a drive line and is passed over.
void ApplyDriveLine(DriveMap& drives, std::string_view line) {
  const auto setting = ParseSettingLine(line);
  if (!setting) return;
  // Only the folder is cleared; the link policy of the letter stays as it was.
  if (setting->value.empty()) {
    drives.folders[setting->drive].reset();
  } else if (std::filesystem::path(setting->value).is_absolute()) {
    drives.folders[setting->drive] = DirectoryForm(std::filesystem::path(setting->value));
  }
}

// "D=outside" lets the drive's links lead out of its folder, "D=inside" keeps them in.
void ApplyLinksLine(DriveMap& drives, std::string_view line) {
  const auto setting = ParseSettingLine(line);
  if (!setting) return;
  if (setting->value == "outside") drives.links[setting->drive] = DriveLinks::MayLeave;
  if (setting->value == "inside") drives.links[setting->drive] = DriveLinks::StayInside;
}

void ApplyList(DriveMap& drives, const char* list, void (*apply)(DriveMap&, std::string_view)) {
  std::string_view rest(list ? list : "");
  while (!rest.empty()) {
    const auto semicolon = rest.find(';');
    apply(drives, rest.substr(0, semicolon));
    // Without the npos check, npos + 1 would wrap to 0 and the last item would be applied forever.
    rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
  }
}

void ApplySettingsFile(DriveMap& drives) {
  ReadSettingsFile("drives.ini", [&drives](std::string_view section, std::string_view line) {
    if (section == "drives") ApplyDriveLine(drives, line);
    if (section == "links") ApplyLinksLine(drives, line);
  });
}

void ApplyEnvironment(DriveMap& drives) {
  ApplyList(drives, std::getenv("WIN16_DRIVES"), ApplyDriveLine);
  ApplyList(drives, std::getenv("WIN16_DRIVE_LINKS"), ApplyLinksLine);
  // Runs after WIN16_DRIVES, so it wins for C:. A variable that is set but empty becomes "C=" and
  // unmaps the drive. The temporary string lives until the call returns, which is as long as the
  // views into it are needed.
  if (const char* c = std::getenv("WIN16_DRIVE_C")) ApplyDriveLine(drives, std::string("C=") + c);
}

// Works on the map passed in, because ConfiguredDrives calls it before the table is in place.
void MakeWindowsDirectory(const DriveMap& drives) {
  const auto& c = drives.folders['C' - 'A'];
  if (!c) return;
  std::error_code ignored;  // a C: that cannot be written shows up when it is used
  std::filesystem::create_directories(*c / "WINDOWS" / "SYSTEM", ignored);
  PlaceDefaultWinIni(*c / "WINDOWS");
}

DriveMap ConfiguredDrives() {
  DriveMap drives;
  drives.folders['C' - 'A'] = DirectoryForm(UserDataFolder() / "c");
  drives.folders['Z' - 'A'] = std::filesystem::path("/");
  if (const auto home = UserHomeFolder()) drives.folders[kHomeDrive] = DirectoryForm(*home);
  ApplySettingsFile(drives);
  ApplyEnvironment(drives);
  MakeWindowsDirectory(drives);
  return drives;
}

struct ConfiguredDriveMap {
  DriveMap drives = ConfiguredDrives();
};

DriveMap& Drives() { return Kernel().drives.Get<ConfiguredDriveMap>().drives; }

}  // namespace

std::optional<int> DriveNumber(char letter) {
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (upper < 'A' || upper > 'Z') return std::nullopt;
  return upper - 'A';
}

char DriveLetter(int drive) { return static_cast<char>('A' + drive); }

const std::optional<std::filesystem::path>& DriveDirectory(int drive) {
  // Static, so the reference returned for a number outside 0 to 25 stays valid; such a drive reads
  // as unmapped.
  static const std::optional<std::filesystem::path> kNoFolder;
  if (drive < 0 || drive >= kDriveCount) return kNoFolder;
  return Drives().folders[drive];
}

DriveLinks LinksOfDrive(int drive) {
  if (drive < 0 || drive >= kDriveCount) return DriveLinks::StayInside;
  return Drives().links[drive];
}

void MapDrive(char letter, const std::filesystem::path& hostDirectory, DriveLinks links) {
  const auto drive = DriveNumber(letter);
  if (!drive) return;
  Drives().folders[*drive] = DirectoryForm(hostDirectory);
  // The policy is replaced along with the folder, so mapping without naming one puts the drive
  // back to StayInside.
  Drives().links[*drive] = links;
  if (*drive == 'C' - 'A') MakeWindowsDirectory(Drives());
}

void UnmapDrive(char letter) {
  if (const auto drive = DriveNumber(letter)) Drives().folders[*drive].reset();
}

// The new map is complete before it is assigned; mappings made by MapDrive or UnmapDrive since are
// lost.
void RebuildDriveTable() { Drives() = ConfiguredDrives(); }

std::optional<int> HomeDrive() {
  const auto home = UserHomeFolder();
  if (!home) return std::nullopt;
  const auto folder = DirectoryForm(*home);
  if (Drives().folders[kHomeDrive] == folder) return kHomeDrive;
  // The lowest letter wins: with H: elsewhere and both D: and E: on the home folder, the result is
  // 3.
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (Drives().folders[drive] == folder) return drive;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> DriveHostDirectory(char letter) {
  const auto drive = DriveNumber(letter);
  // Returns a copy, which later changes of the table do not touch.
  return drive ? DriveDirectory(*drive) : std::nullopt;
}

}  // namespace kernel
