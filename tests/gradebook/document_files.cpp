/*
 * Gives each test fresh host directories mapped to D: and C:, and removes them afterwards. Put,
 * Get and the listings use the host files directly, not the mapped drives, so a test can compare
 * what the DOS-style calls did with what is on the disk.
 */
#include "document_files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "kernel/disk_faults.h"
#include "kernel/drives.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> NamesIn(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a directory that does not exist lists as empty instead of throwing, as
  // KeptFiles needs before C:\KEPT is created.
  for (const auto& entry : fs::directory_iterator(directory, error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void DocumentFiles::SetUp() {
  const fs::path base = fs::temp_directory_path() / ("gradebook_file_" + std::to_string(::getpid()));
  fs::remove_all(base);
  directory_ = base / "d";
  drive_c_ = base / "c";
  fs::create_directories(directory_);
  fs::create_directories(drive_c_);
  // Aliases given to long names are recorded in the user's data folder.
  ::setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
  kernel::MapDrive('D', directory_);
  kernel::MapDrive('C', drive_c_);
}

void DocumentFiles::TearDown() {
  // A test that stops between setting a fault and clearing it must not pass the fault on.
  kernel::ClearDiskFaults();
  fs::remove_all(directory_.parent_path());
}

void DocumentFiles::Put(const std::string& name, const Bytes& bytes) const {
  std::ofstream out(Host(name), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes DocumentFiles::Get(const std::string& name) const {
  std::ifstream in(Host(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> DocumentFiles::Files() const { return NamesIn(directory_); }

std::vector<std::string> DocumentFiles::KeptFiles() const { return NamesIn(drive_c_ / "KEPT"); }
