// Any image saved under any name, over a file that may be there already and may have a second
// hard link: a save that succeeds reads back byte for byte, one that fails leaves the file as it
// was, and neither leaves a side file or a kept copy behind.
//
// Input: one byte, the length N of the name; N bytes of the name (Windows-1252, '\' makes
// folders, saved as F:\NAME); one byte of flags (bit 0: the file is there already, bit 1: with
// a second hard link); the rest is the image, up to the size of a grade book.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "kernel/drives.h"
#include "process/platform.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kExisting = 1;
constexpr std::uint8_t kHardLink = 2;

// Drives F: and C: in folders of their own, in memory where the host has room there, since
// every save waits for the disk.
class FuzzDrives {
 public:
  FuzzDrives() {
    const fs::path memory = "/dev/shm";
    root_ = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) / ("save-fuzz-" + std::to_string(getpid()));
    // The aliases that long names get are recorded in the user's data folder: here, this one.
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  }
  ~FuzzDrives() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // Both empty again, and no alias recorded.
  void Clear() const {
    fs::remove_all(root_);
    fs::create_directories(F());
    fs::create_directories(C());
  }
  fs::path F() const { return root_ / "f"; }
  fs::path C() const { return root_ / "c"; }

 private:
  fs::path root_;
};

[[noreturn]] void Fail(const char* what, const std::string& path) {
  std::fprintf(stderr, "save fuzz: %s (%s)\n", what, path.c_str());
  std::abort();
}

std::vector<fs::path> Entries(const fs::path& root) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// The file's content as a load gives it, with the bytes a short file leaves untouched marked.
std::vector<char> Loaded(const std::string& path, bool& loaded) {
  std::vector<char> image(GRADE_BOOK_SIZE, '\x5A');
  loaded = ReadGradeBookFile(image.data(), GRADE_BOOK_SIZE, path.c_str()) == 1;
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDrives drives;
  if (size < 2) return 0;
  const std::size_t nameLength = std::min<std::size_t>(data[0], size - 2);
  std::string name(reinterpret_cast<const char*>(data + 1), nameLength);
  name = name.c_str();  // a NUL ends the name, as it ends the program's text
  const std::uint8_t flags = data[1 + nameLength];
  const char* image = reinterpret_cast<const char*>(data + 2 + nameLength);
  const UINT length = static_cast<UINT>(std::min<std::size_t>(size - 2 - nameLength, GRADE_BOOK_SIZE));
  const std::string path = "F:\\" + name;

  drives.Clear();
  host::Platform platform;
  kernel::MapDrive('F', drives.F());
  kernel::MapDrive('C', drives.C());

  const std::vector<char> older(GRADE_BOOK_SIZE, '\x11');
  if (flags & kExisting) {
    if (WriteGradeBookFile(older.data(), GRADE_BOOK_SIZE, path.c_str()) != 1) return 0;
    if (flags & kHardLink) {
      const auto files = Entries(drives.F());
      const auto file = std::find_if(files.begin(), files.end(), [](const fs::path& p) { return fs::is_regular_file(p); });
      std::error_code taken;  // the name saved may be this one
      if (file != files.end()) fs::create_hard_link(*file, drives.F() / "SECOND.LNK", taken);
    }
  }
  bool existed = false;
  const std::vector<char> before = Loaded(path, existed);
  const auto entriesBefore = Entries(drives.F());

  const int saved = WriteGradeBookFile(image, length, path.c_str());

  bool loaded = false;
  const std::vector<char> after = Loaded(path, loaded);
  if (saved) {
    if (!loaded) Fail("a saved file does not load", path);
    if (!std::equal(image, image + length, after.begin())) Fail("a saved file reads back other bytes", path);
    if (std::any_of(after.begin() + length, after.end(), [](char c) { return c != '\x5A'; })) {
      Fail("a saved file is longer than its image", path);
    }
    if (existed && Entries(drives.F()) != entriesBefore) Fail("a save over a file changed other names", path);
  } else {
    if (loaded != existed || after != before) Fail("a failed save changed the file", path);
    if (Entries(drives.F()) != entriesBefore) Fail("a failed save changed the directory", path);
  }
  for (const auto& entry : Entries(drives.F())) {
    if (entry.filename().string().starts_with(".win16~")) Fail("a side file was left", entry.string());
  }
  if (fs::exists(drives.C() / "KEPT") && !fs::is_empty(drives.C() / "KEPT")) Fail("a kept copy was left", path);
  return 0;
}
