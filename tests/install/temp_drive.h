// A temporary host directory mapped as a DOS drive for the length of a test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "install/setup_script.h"

class TempDrive {
 public:
  explicit TempDrive(char letter);
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  // Host path of a path relative to the drive's root ("DISK1/A.TXT").
  std::filesystem::path Host(std::string_view relative) const { return root_ / relative; }
  // DOS path of the same ("D:\DISK1\A.TXT").
  std::string Dos(std::string_view relative) const;
  void Write(std::string_view relative, std::string_view bytes) const;
  std::string Read(std::string_view relative) const;
  void MakeDirectory(std::string_view relative) const;
  bool Exists(std::string_view relative) const { return std::filesystem::exists(Host(relative)); }

 private:
  char letter_;
  std::filesystem::path root_;
};

// Writes `bytes` as SETUP.INF on the drive, loads it and makes it the current script.
SetupScript LoadScriptBytes(const TempDrive& drive, std::string_view bytes);
