// A directory of its own mapped to drive D: (and one to C:, which holds C:\KEPT) for tests of
// the grade book file, with the host's view of what is in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "byte_patterns.h"

class DocumentFiles : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Host(const std::string& name) const { return directory_ / name; }
  void Put(const std::string& name, const Bytes& bytes) const;
  Bytes Get(const std::string& name) const;
  // The host names in D:'s directory, sorted, side files included.
  std::vector<std::string> Files() const;
  // The host names in C:\KEPT.
  std::vector<std::string> KeptFiles() const;

  std::filesystem::path directory_;
  std::filesystem::path drive_c_;
};
