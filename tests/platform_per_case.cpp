// The main of every test program: each test case runs on a platform of its own, made before its
// fixture and ended after it, so that cases could share a process without sharing state. A
// death test's new process hears of no case starting; it runs on the program's platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "process/platform.h"

namespace {

class PlatformPerCase : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { platform_.emplace(); }
  void OnTestEnd(const ::testing::TestInfo&) override { platform_.reset(); }

  std::optional<host::Platform> platform_;
};

}  // namespace

int main(int argc, char** argv) {
  host::Platform platform;
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PlatformPerCase);
  return RUN_ALL_TESTS();
}
