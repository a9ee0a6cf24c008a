// Any bytes as a grade book file: the program opens it at start-up, paints it, and is edited,
// graded and scrolled a little, all on the headless backend.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "process/platform.h"
#include "process/program_driver.h"
#include "kernel/drives.h"
#include "win16.h"

namespace {

// The file's directory, for drive F:, removed when the fuzzer exits.
class FuzzDrive {
 public:
  FuzzDrive()
      : directory_(std::filesystem::temp_directory_path() / ("gradebook-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(directory_);
  }
  ~FuzzDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  const std::filesystem::path& Directory() const { return directory_; }
  std::filesystem::path File() const { return directory_ / "FUZZ.MKL"; }

 private:
  std::filesystem::path directory_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDrive drive;
  std::ofstream(drive.File(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // Each input on a platform of its own: nothing one leaves behind changes how the next runs.
  host::Platform platform;
  kernel::MapDrive('F', drive.Directory());
  host::ProgramDriver program(WinMain, "F:\\FUZZ.MKL");
  // A file that cannot be read leaves a warning up; Enter answers it.
  program.Key(VK_RETURN);
  program.Key(VK_TAB);                         // to the Max row: every grade follows a commit there
  program.Type("7");
  program.Key(VK_TAB);
  program.Key(VK_TAB);                         // a name cell, loaded from the file's bytes
  program.Type("x");
  program.Key(VK_NEXT);
  program.Key(VK_END, {.ctrl = true});
  program.Key(VK_DOWN);
  program.Key('T', {.ctrl = true});            // the category list, when the file names one
  program.Key(VK_DOWN);
  program.Key(VK_RETURN);
  return 0;
}
