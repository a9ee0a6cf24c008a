#include "shell/host_tools.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(HostTools, RunWithoutAShellAndNeverPastTheirLimit) {
  EXPECT_TRUE(shell::RunHostTool("true", {}, 10s));
  EXPECT_FALSE(shell::RunHostTool("false", {}, 10s));
  EXPECT_FALSE(shell::RunHostTool("no-such-desktop-tool", {}, 10s));
  // The argument is one word for the program, not a command line for a shell.
  EXPECT_FALSE(shell::RunHostTool("test", {"-e", "/; true"}, 10s));
  EXPECT_TRUE(shell::RunHostTool("test", {"-e", "/"}, 10s));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(shell::RunHostTool("sleep", {"30"}, 200ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
