// A fixture with its own host directories mapped as drives C: and D:, so that tests never
// touch the user's own drive table.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "kernel/dos_task.h"
#include "kernel/drives.h"

class TemporaryDrives : public ::testing::Test {
 public:
  // The task's current drive and directory, as "D:\\DIR".
  static std::string CurrentDosDirectory() {
    const kernel::DosTask& task = kernel::Task();
    return std::string(1, static_cast<char>('A' + task.currentDrive)) + ":\\" +
           task.directories[static_cast<std::size_t>(task.currentDrive)];
  }

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/win16-kernel-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::unsetenv("WIN16_DRIVES");
    ::unsetenv("WIN16_DRIVE_C");
    std::filesystem::create_directories(root_ / "d");
    kernel::ResetDrives();
    kernel::MapDrive('D', root_ / "d");
  }

  void TearDown() override { std::filesystem::remove_all(root_); }

  // A host path below drive D:'s directory.
  std::filesystem::path OnD(std::string_view relative) const { return root_ / "d" / relative; }
  const std::filesystem::path& Root() const { return root_; }

  static void WriteHostFile(const std::filesystem::path& path, std::string_view contents = "") {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }

  static std::string ReadHostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path root_;
};
