// Loading (finding, reading and packing) a setup script of the largest size the reader takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "install/setup_script.h"
#include "kernel/drives.h"

namespace {

namespace fs = std::filesystem;

// Sections of keyed lines, list lines with quoted descriptions, comments and blank lines, as
// a real script has them, repeated up to 65535 bytes.
std::string LargeScript() {
  std::string script;
  for (int section = 0; script.size() < MAX_SCRIPT_FILE_SIZE; ++section) {
    std::string part = "; section " + std::to_string(section) + "\n[files" + std::to_string(section) + "]\n";
    for (int line = 0; line < 20; ++line) {
      part += "  1:FILE" + std::to_string(line) + ".EXE , \"Program file number " + std::to_string(line) +
              "\"   ; copied first\r\n";
      part += "key" + std::to_string(line) + " = value " + std::to_string(line) + "\n\n";
    }
    script += part;
  }
  script.resize(MAX_SCRIPT_FILE_SIZE);
  return script;
}

void BM_LoadLargestScript(benchmark::State& state) {
  fs::path directory = fs::temp_directory_path() / ("install-script-bench-" + std::to_string(getpid()));
  fs::create_directories(directory);
  kernel::MapDrive('D', directory);
  std::ofstream(directory / "SETUP.INF", std::ios::binary) << LargeScript();
  for (auto _ : state) {
    SetupScript script = LoadSetupScript("D:\\SETUP.INF");
    if (!script) state.SkipWithError("the script did not load");
    benchmark::DoNotOptimize(script);
    FreeSetupScript(script);
  }
  state.SetBytesProcessed(state.iterations() * MAX_SCRIPT_FILE_SIZE);
  fs::remove_all(directory);
}
BENCHMARK(BM_LoadLargestScript)->Unit(benchmark::kMicrosecond);

}  // namespace
