// Any setup script over any tree of distribution files: the copy engine copies every section
// and every line of the script into the destination. It may copy what it likes, but only
// there: nothing outside the destination's folder changes (its links to the outside included),
// the distribution stays as it was, and every file it writes holds what one distribution file
// holds (or nothing).
//
// Input: one byte of answers (bit 0: an error skips the item rather than stopping the line,
// bit 1: a missing disk is passed over rather than stopping it, bit 2: items are filtered out
// by their position's lowest bit); the script, up to a NUL; then the tree, NUL-terminated paths
// below the distribution's root ('\' makes folders, a path ending in '\' is a folder, every
// file holds its own path).
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_drives.h"
#include "install/copy_engine.h"
#include "install/installer_globals.h"
#include "install/setup_script.h"
#include "process/platform.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kSkipErrors = 1;
constexpr std::uint8_t kPassOverMissingDisks = 2;
constexpr std::uint8_t kFilterByPosition = 4;

std::uint8_t Answers = 0;

UINT EVENTPROC(UINT kind, UINT value, LPSTR) {
  switch (kind) {
    case COPY_ERROR: return (Answers & kSkipErrors) ? COPY_ANSWER_GO_ON : COPY_ANSWER_STOP;
    case COPY_NEEDDISK: return (Answers & kPassOverMissingDisks) ? COPY_ANSWER_GO_ON : COPY_ANSWER_STOP;
    case COPY_FILTER: return (Answers & kFilterByPosition) ? value & 1 : 1;
    default: return 1;
  }
}

using Snapshot = std::map<std::string, std::string>;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Snapshot Take(const fs::path& folder) {
  Snapshot state;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info;
    ::lstat(entry.path().c_str(), &info);
    state[entry.path().string()] = std::to_string(info.st_mode) + " " + (S_ISREG(info.st_mode) ? Contents(entry.path()) : "");
  }
  return state;
}

[[noreturn]] void Fail(const char* what, const fs::path& path) {
  std::fprintf(stderr, "copy engine fuzz: %s: %s\n", what, path.c_str());
  std::abort();
}

// The distribution on S:, the destination folder T:\APP, and a folder outside both that links
// in each lead to.
class FuzzDrives {
 public:
  FuzzDrives() : root_(FuzzFolder("copy-engine-fuzz")) {
    UseOnlyDrives(root_, "S=" + Source().string() + ";T=" + Destination().string());
    fs::create_directories(root_ / "outside/DIR");
    std::ofstream(root_ / "outside/F.TXT") << "outside";
    outside_ = Take(root_ / "outside");
  }
  ~FuzzDrives() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void Reset() const {
    fs::remove_all(Source());
    fs::remove_all(Destination());
    fs::create_directories(Source());
    fs::create_directories(Destination() / "APP");
    fs::create_symlink(root_ / "outside/F.TXT", Destination() / "APP/F.TXT");
    fs::create_directory_symlink(root_ / "outside/DIR", Destination() / "APP/SUB");
    fs::create_symlink(root_ / "outside/F.TXT", Source() / "OUT.TXT");
    std::strcpy(SourceDir, "S:\\");
    std::strcpy(DestDir, "T:\\APP");
  }

  // A file of the tree, which holds its own path; a folder for a path ending in '\'. No name
  // of the tree leads out of it.
  void Add(std::string_view path) const {
    fs::path folder = Source();
    std::string name;
    for (const char c : path) {
      if (c != '\\') {
        name += c == '/' ? '_' : c;
        continue;
      }
      if (!name.empty()) folder /= Contained(name);
      name.clear();
    }
    std::error_code error;
    fs::create_directories(folder, error);
    const auto file = folder / Contained(name);
    // The tree's own link out of it (OUT.TXT) is no file of the tree to write through.
    if (!name.empty() && !error && !fs::is_symlink(file)) std::ofstream(file, std::ios::binary) << path;
  }

  void WriteScript(std::string_view text) const {
    std::ofstream(Source() / "SETUP.INF", std::ios::binary | std::ios::trunc) << text;
  }

  void RememberDistribution() { distribution_ = Take(Source()); }

  void Check() const {
    for (const auto& entry : fs::directory_iterator(root_)) {
      const auto name = entry.path().filename();
      if (name != "src" && name != "dst" && name != "outside" && name != "data") Fail("a file appeared beside the drives", entry.path());
    }
    if (Take(root_ / "outside") != outside_) Fail("the folder outside the drives changed", root_ / "outside");
    if (Take(Source()) != distribution_) Fail("the distribution changed", Source());
    // Or nothing: a file copied onto itself (a script may name the destination as a disk) is
    // cut to nothing, as the copy creates its destination before it reads.
    std::set<std::string> contents = {""};
    for (const auto& [path, what] : distribution_) {
      if (!fs::is_symlink(path) && fs::is_regular_file(path)) contents.insert(Contents(path));
    }
    for (const auto& entry : fs::recursive_directory_iterator(Destination())) {
      if (!entry.is_symlink() && entry.is_regular_file() && !contents.contains(Contents(entry.path()))) {
        Fail("a copy holds what no distribution file holds", entry.path());
      }
    }
  }

 private:
  fs::path Source() const { return root_ / "src"; }
  static std::string Contained(const std::string& name) { return name == "." || name == ".." ? "_" : name; }
  fs::path Destination() const { return root_ / "dst"; }

  fs::path root_;
  Snapshot outside_;
  Snapshot distribution_;
};

// Every section as a copy list, and every line of every section as one item.
void CopyAll(SetupScript script) {
  const DWORD blockSize = GlobalSize(GlobalHandle(script));
  for (DWORD offset = 0; offset < blockSize;) {
    const std::string text(script + offset, strnlen(script + offset, blockSize - offset));
    offset += static_cast<DWORD>(text.size()) + 1;
    if (text.empty()) continue;
    if (text[0] == '[') {
      CopyFileSpec(("#" + text.substr(1, text.find(']') - 1)).c_str(), "0:", EVENTPROC);
    } else {
      CopyFileSpec(text.c_str(), "0:COPY", EVENTPROC);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDrives drives;
  if (size == 0) return 0;
  Answers = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto scriptEnd = rest.find('\0');
  const std::string_view scriptText = rest.substr(0, scriptEnd);
  rest.remove_prefix(scriptEnd == std::string_view::npos ? rest.size() : scriptEnd + 1);

  host::Platform platform;
  drives.Reset();
  while (!rest.empty()) {
    const auto end = rest.find('\0');
    drives.Add(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  drives.WriteScript(scriptText);
  drives.RememberDistribution();
  if (const SetupScript script = LoadSetupScript("S:\\SETUP.INF")) {
    SelectSetupScript(script);
    CopyAll(script);
    FreeSetupScript(script);
  }
  drives.Check();
  return 0;
}
