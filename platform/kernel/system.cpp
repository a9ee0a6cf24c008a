/*
 * Answers a program's questions about its surroundings, partly from the host's environment and
 * partly from constants. The environment block is built by filtering and converting the host's
 * entries, once, and then stays in the kernel's state, so later calls hand out the same block. The
 * error mode is kept in the task's state.
 */
#include "kernel/system.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/ansi_case.h"
#include "kernel/dos_paths.h"
#include "kernel/dos_task.h"
#include "kernel/kernel_state.h"
#include "text/conversion.h"

extern char** environ;

namespace {

// DOS keeps the environment in at most 32 KB.
constexpr std::size_t kEnvironmentLimit = 32 * 1024;
constexpr std::string_view kWindowsDirectory = "C:\\WINDOWS";
constexpr std::string_view kSystemDirectory = "C:\\WINDOWS\\SYSTEM";

// PATH lists host directories separated by ':'; DOS lists its own separated by ';'. Host
// directories without a DOS form are left out.
std::string DosSearchPath(std::string_view hostList) {
  // Two ':' in a row give an empty element, which is skipped. The ';' goes in only once something
  // stands before it, so directories left out leave no gap.
  std::string dos;
  while (!hostList.empty()) {
    const auto colon = hostList.find(':');
    const auto directory = hostList.substr(0, colon);
    if (const auto translated = directory.empty() ? std::nullopt : kernel::DosPathFromHost(directory)) {
      if (!dos.empty()) dos += ';';
      dos += *translated;
    }
    hostList = colon == std::string_view::npos ? std::string_view() : hostList.substr(colon + 1);
  }
  return dos;
}

std::string BuildEnvironmentBlock() {
  std::vector<std::string> names;
  std::string block;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view hostEntry(*entry);
    const auto equals = hostEntry.find('=');
    if (equals == 0 || equals == std::string_view::npos) continue;
    std::string name = kernel::AnsiUpperCopy(text::AnsiFromUtf8Lossy(hostEntry.substr(0, equals)));
    // Upper-casing can make two host names equal, such as Path and PATH; the first one met stays.
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    const auto hostValue = hostEntry.substr(equals + 1);
    const std::string value = name == "PATH" ? DosSearchPath(hostValue) : text::AnsiFromUtf8Lossy(hostValue);
    std::string line = name + "=" + value;
    // The 2 counts this line's NUL and the block's closing one. The first entry that does not fit
    // ends the block, even if a later one is shorter.
    if (block.size() + line.size() + 2 > kEnvironmentLimit) break;
    block.append(line).push_back('\0');
    names.push_back(std::move(name));
  }
  block.push_back('\0');
  return block;
}

UINT CopyDirectory(std::string_view directory, LPSTR buffer, UINT size) {
  // C:\WINDOWS has 10 characters: a size of 10 returns 11, a size of 11 copies and returns 10.
  if (!buffer || size <= directory.size()) return static_cast<UINT>(directory.size() + 1);
  directory.copy(buffer, directory.size());
  buffer[directory.size()] = '\0';
  return static_cast<UINT>(directory.size());
}

// Built on first use, from the host's environment as it was then.
struct EnvironmentBlock {
  std::string block = BuildEnvironmentBlock();
};

}  // namespace

LPSTR GetDOSEnvironment() { return kernel::Kernel().environment.Get<EnvironmentBlock>().block.data(); }

UINT GetWindowsDirectory(LPSTR buffer, UINT size) { return CopyDirectory(kWindowsDirectory, buffer, size); }
UINT GetSystemDirectory(LPSTR buffer, UINT size) { return CopyDirectory(kSystemDirectory, buffer, size); }

DWORD GetVersion() { return 0x05000A03; }

UINT SetErrorMode(UINT mode) {
  const UINT previous = kernel::Task().errorMode;
  kernel::Task().errorMode = mode;
  return previous;
}
