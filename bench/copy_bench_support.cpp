/*
 * Fills files from one repeated 1 MiB block, and starts cp through posix_spawnp, waiting for it to
 * end.
 */
#include "copy_bench_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

void WriteFile(const std::filesystem::path& path, std::uint64_t bytes) {
  std::vector<char> block(1 << 20);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7919 >> 3);
  std::ofstream file(path, std::ios::binary);
  // The last write is cut to what remains, so 512 bytes is one short write and 0 leaves an empty
  // file.
  for (std::uint64_t written = 0; written < bytes; written += block.size())
    file.write(block.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(block.size(), bytes - written)));
}

void RunCp(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "cp");
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // A zero status means a normal exit with code 0, so a cp ended by a signal aborts too.
  if (posix_spawnp(&child, "cp", nullptr, nullptr, argv.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0)
    std::abort();
}
