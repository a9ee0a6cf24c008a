// What the copy benchmarks share: their files, and cp to measure against.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes `bytes` bytes of a fixed pattern to a new file.
void WriteFile(const std::filesystem::path& path, std::uint64_t bytes);

// Runs cp with the arguments, started directly (no shell, so no path is ever read as a command)
// and waited for; aborts the benchmark when cp fails.
void RunCp(std::vector<std::string> arguments);
