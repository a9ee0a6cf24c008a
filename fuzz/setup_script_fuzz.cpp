// Any bytes as a setup script file: loads it, then runs every lookup of the reader (and the
// disk paths built on it) on the sections, keys, fields and references the packed text holds.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "process/platform.h"
#include "fuzz/fuzz_drives.h"
#include "install/disk_paths.h"
#include "install/installer_globals.h"
#include "install/setup_script.h"
#include "kernel/drives.h"

namespace {

constexpr char ScriptPath[] = "F:\\FUZZ.INF";
constexpr int FieldsTried = 4;

// The script's directory, the one drive F:, removed when the fuzzer exits.
class FuzzDrive {
 public:
  FuzzDrive() : directory_(FuzzFolder("setup-script-fuzz")) {
    std::filesystem::create_directories(directory_);
    UseOnlyDrives(directory_, "F=" + directory_.string());
    std::strcpy(SourceDir, "F:\\");
    std::strcpy(DestDir, "F:\\DEST");
  }
  ~FuzzDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  std::filesystem::path ScriptFile() const { return directory_ / "FUZZ.INF"; }

 private:
  std::filesystem::path directory_;
};

void SplitFields(LPCSTR text) {
  char field[SCRIPT_TEXT_SIZE];
  for (int n = 0; n < FieldsTried; ++n) {
    if (GetScriptField(text, n, field)) ParseScriptNumber(field);
  }
}

// Every lookup a line of the section can lead to.
void LookUpLine(ScriptLine line, const std::string& section) {
  SplitFields(line);
  char key[SCRIPT_TEXT_SIZE];
  if (!GetScriptField(line, 0, key)) return;
  char value[SCRIPT_TEXT_SIZE];
  if (GetScriptValue(nullptr, section.c_str(), key, value)) SplitFields(value);
  std::string reference = section + "." + key;
  ResolveScriptReference(reference.c_str(), value);
  std::strcpy(value, reference.substr(0, SCRIPT_TEXT_SIZE - 1).c_str());
  ResolveScriptReference(value, value);
  char path[PATH_SIZE];
  ResolveDiskSpec(line, path);
}

void LookUpSection(const std::string& name) {
  for (ScriptLine line = FindScriptSection(nullptr, name.c_str()); line; line = NextScriptLine(line))
    LookUpLine(line, name);
  CountScriptLines(FindScriptSection(nullptr, name.c_str()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDrive drive;
  std::ofstream(drive.ScriptFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Each input on a platform of its own: nothing one leaves behind changes how the next runs.
  host::Platform platform;
  SetupScript script = LoadSetupScript(ScriptPath);
  if (!script) return 0;

  // Every packed text in the block names a section when it is a header, and is tried as a
  // section name and a reference as it stands.
  DWORD blockSize = GlobalSize(GlobalHandle(script));
  for (DWORD offset = 0; offset < blockSize;) {
    std::string text(script + offset, strnlen(script + offset, blockSize - offset));
    offset += static_cast<DWORD>(text.size()) + 1;
    if (text.empty()) continue;
    if (text[0] == '[') LookUpSection(text.substr(1, text.find(']') - 1));
    LookUpSection(text);
    char value[SCRIPT_TEXT_SIZE];
    ResolveScriptReference(text.c_str(), value);
  }
  FreeSetupScript(script);
  return 0;
}
