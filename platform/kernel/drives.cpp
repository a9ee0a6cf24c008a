#include "kernel/drives.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "kernel/dos_task.h"
#include "kernel/drive_table.h"
#include "kernel/kernel_state.h"
#include "kernel/user_folders.h"

namespace kernel {
namespace {

using DriveMap = std::array<std::optional<std::filesystem::path>, kDriveCount>;

constexpr int kHomeDrive = 'H' - 'A';

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Absolute, normal and without a trailing separator, so that prefixes compare by component.
std::filesystem::path DirectoryForm(const std::filesystem::path& directory) {
  auto normal = std::filesystem::absolute(directory).lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

// "D=/some/dir": an absolute directory maps the letter, an empty value unmaps it; anything
// else is not a drive line and is passed over.
void ApplyDriveLine(DriveMap& drives, std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const auto key = Trim(line.substr(0, equals));
  const auto value = Trim(line.substr(equals + 1));
  const auto drive = key.size() == 1 ? DriveNumber(key[0]) : std::nullopt;
  if (!drive) return;
  if (value.empty()) {
    drives[*drive].reset();
  } else if (std::filesystem::path(value).is_absolute()) {
    drives[*drive] = DirectoryForm(std::filesystem::path(value));
  }
}

void ApplySettingsFile(DriveMap& drives) {
  const auto file = UserConfigFolder() / "drives.ini";
  std::ifstream in(file);
  bool inDrives = false;
  for (std::string line; std::getline(in, line);) {
    const auto text = Trim(line);
    if (text.empty() || text.front() == ';') continue;
    if (text.front() == '[') {
      inDrives = Trim(text.substr(1, text.find(']') - 1)) == "drives";
      continue;
    }
    if (inDrives) ApplyDriveLine(drives, text);
  }
}

void ApplyEnvironment(DriveMap& drives) {
  if (const char* list = std::getenv("WIN16_DRIVES")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const auto semicolon = rest.find(';');
      ApplyDriveLine(drives, rest.substr(0, semicolon));
      rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    }
  }
  if (const char* c = std::getenv("WIN16_DRIVE_C")) ApplyDriveLine(drives, std::string("C=") + c);
}

void MakeWindowsDirectory(const DriveMap& drives) {
  const auto& c = drives['C' - 'A'];
  if (!c) return;
  std::error_code ignored;  // a C: that cannot be written shows up when it is used
  std::filesystem::create_directories(*c / "WINDOWS" / "SYSTEM", ignored);
}

DriveMap ConfiguredDrives() {
  DriveMap drives;
  drives['C' - 'A'] = DirectoryForm(UserDataFolder() / "c");
  drives['Z' - 'A'] = std::filesystem::path("/");
  if (const auto home = UserHomeFolder()) drives[kHomeDrive] = DirectoryForm(*home);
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

std::optional<std::filesystem::path> DriveDirectory(int drive) {
  if (drive < 0 || drive >= kDriveCount) return std::nullopt;
  return Drives()[drive];
}

void MapDrive(char letter, const std::filesystem::path& hostDirectory) {
  const auto drive = DriveNumber(letter);
  if (!drive) return;
  Drives()[*drive] = DirectoryForm(hostDirectory);
  if (*drive == 'C' - 'A') MakeWindowsDirectory(Drives());
}

void UnmapDrive(char letter) {
  if (const auto drive = DriveNumber(letter)) Drives()[*drive].reset();
}

void ResetDrives() {
  Drives() = ConfiguredDrives();
  RestartTaskDirectories();
}

std::optional<int> HomeDrive() {
  const auto home = UserHomeFolder();
  if (!home) return std::nullopt;
  const auto folder = DirectoryForm(*home);
  if (Drives()[kHomeDrive] == folder) return kHomeDrive;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (Drives()[drive] == folder) return drive;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> DriveHostDirectory(char letter) {
  const auto drive = DriveNumber(letter);
  return drive ? DriveDirectory(*drive) : std::nullopt;
}

}  // namespace kernel
