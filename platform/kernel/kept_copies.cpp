/*
 * Works out where a file's kept copy lives, as a host path and a DOS path ending in the same name,
 * and makes the folder for it. Nothing is stored, so finding a copy again means passing the same
 * path and extension.
 */
#include "kernel/kept_copies.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "kernel/drive_table.h"

namespace kernel {
namespace {

constexpr int kDriveC = 'C' - 'A';
constexpr const char* kFolder = "KEPT";

// FNV-1a: stable from run to run and from build to build, unlike std::hash.
std::uint32_t PathHash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

std::optional<KeptCopyPlace> KeptCopyOf(const std::filesystem::path& file, std::string_view dosName) {
  const auto drive = DriveDirectory(kDriveC);
  if (!drive) return std::nullopt;
  char name[16];
  std::snprintf(name, sizeof name, "%08X", PathHash(file.string()));
  std::string keptName = name;
  // The dot comes along with the extension; a name without one leaves just the eight hex digits.
  if (const auto dot = dosName.rfind('.'); dot != std::string_view::npos) keptName += dosName.substr(dot);
  return KeptCopyPlace{*drive / kFolder / keptName, std::string("C:\\") + kFolder + "\\" + keptName};
}

bool MakeKeptCopyFolder(const KeptCopyPlace& place) {
  return ::mkdir(place.host.parent_path().c_str(), S_IRWXU) == 0 || errno == EEXIST;
}

}  // namespace kernel
