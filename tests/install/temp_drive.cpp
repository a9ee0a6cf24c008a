/*
 * Gives a test a throwaway host directory that DOS file calls see as a drive. The constructor
 * creates and maps it; the destructor unmaps it before deleting the tree. In between, one relative
 * path written with '/' serves both sides, so a test can place a file through the host and open it
 * by its DOS name. LoadScriptBytes takes that whole route for a script.
 */
#include "temp_drive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "kernel/drives.h"

TempDrive::TempDrive(char letter) : letter_(letter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "install-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so it needs a writable buffer, and afterwards `pattern`
  // holds the real name.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary directory";
  root_ = pattern;
  kernel::MapDrive(letter_, root_);
}

TempDrive::~TempDrive() {
  kernel::UnmapDrive(letter_);
  std::error_code ignored;
  // Read-only files and directories left by a test must not stop the clean-up.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(root_, ignored);
}

std::string TempDrive::Dos(std::string_view relative) const {
  std::string path{letter_, ':', '\\'};
  for (char c : relative) path += c == '/' ? '\\' : c;
  return path;
}

void TempDrive::Write(std::string_view relative, std::string_view bytes) const {
  std::filesystem::create_directories(Host(relative).parent_path());
  // Binary mode and an explicit length keep line ends and NULs as given. The temporary stream
  // closes at the end of the statement, so the file is complete before anything else opens it.
  std::ofstream(Host(relative), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDrive::Read(std::string_view relative) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream file(Host(relative), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void TempDrive::MakeDirectory(std::string_view relative) const {
  std::filesystem::create_directories(Host(relative));
}

SetupScript LoadScriptBytes(const TempDrive& drive, std::string_view bytes) {
  drive.Write("SETUP.INF", bytes);
  SetupScript script = LoadSetupScript(drive.Dos("SETUP.INF").c_str());
  // Loading alone does not replace a script that is already current. After a failed load the
  // earlier one stays selected.
  if (script) SelectSetupScript(script);
  return script;
}
