// Any DOS paths through every file call on a drive that holds long names, case twins, device
// names and links leading in and out of it: nothing outside the drive's folder may change (the
// alias records aside), and every host file in it keeps a DOS name that leads back to it.
//
// Input: operations one after another, each an operation byte, an argument byte, and the
// NUL-terminated paths the operation takes (Windows-1252; one, or two for a rename).
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "dos/dos.h"
#include "fuzz/fuzz_drives.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/dos_paths.h"
#include "process/platform.h"
#include "kernel/side_files.h"
#include "kernel/win16_file_replacement.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

// The drive D:, the folder beside it that its links lead to, and the user's folders (where the
// alias records are kept), all in one temporary folder.
class FuzzDrive {
 public:
  FuzzDrive() : root_(FuzzFolder("dos-path-fuzz")) {
    fs::create_directories(root_);
    UseOnlyDrives(root_, "C=" + (root_ / "data/c").string() + ";D=" + D().string());
    Write(root_ / "outside/SECRET.TXT", "secret");
    Write(root_ / "outside/DIR/IN.TXT", "outside");
    outside_ = Snapshot(root_ / "outside");
  }
  ~FuzzDrive() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // The drive as every run begins with it, current on the task at its root.
  void Reset() const {
    fs::remove_all(D());
    Write(D() / "REAL/X.TXT", "x");
    Write(D() / "Algebra 2024.mkl", "long");
    Write(D() / "notes.txt", "lower");
    Write(D() / "NOTES.TXT", "upper");
    Write(D() / "con.txt", "device name");
    fs::create_directory_symlink("REAL", D() / "LINKIN");
    fs::create_symlink(root_ / "outside/SECRET.TXT", D() / "OUT.TXT");
    fs::create_directory_symlink(root_ / "outside/DIR", D() / "OUTDIR");
    fs::create_directory_symlink("..", D() / "UP");
    fs::create_symlink("nowhere", D() / "GONE");
    DosRegisters select;
    select.ax = 0x0E00;
    select.dx = 'D' - 'A';
    DOS3Call(&select);
    DosRegisters change;
    change.ax = 0x3B00;
    change.dsdx = const_cast<char*>("D:\\");
    DOS3Call(&change);
  }

  void CheckNothingOutsideChanged() const {
    for (const auto& entry : fs::directory_iterator(root_)) {
      const auto name = entry.path().filename();
      if (name != "d" && name != "outside" && name != "data") Fail("a file appeared beside the drive", entry.path());
    }
    if (Snapshot(root_ / "outside") != outside_) Fail("the folder outside the drive changed", root_ / "outside");
  }

  // Every host file and folder of the drive that is no link has a DOS name, and the DOS name
  // leads back to it.
  void CheckEveryNameLeadsBack() const {
    for (auto it = fs::recursive_directory_iterator(D()); it != fs::recursive_directory_iterator(); ++it) {
      const auto& path = it->path();
      if (it->is_symlink() || kernel::IsSideFileName(path.filename().string())) {
        it.disable_recursion_pending();
        continue;
      }
      const auto dos = kernel::DosPathFromHost(path.string());
      if (!dos) Fail("a host file has no DOS name", path);
      if (kernel::HostPathFromDos(*dos) != path.string()) Fail(("the DOS name " + *dos + " leads elsewhere").c_str(), path);
    }
  }

 private:
  fs::path D() const { return root_ / "d"; }

  static void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      struct stat info;
      ::lstat(entry.path().c_str(), &info);
      std::string what = std::to_string(info.st_mode) + " ";
      if (S_ISREG(info.st_mode)) {
        std::ifstream in(entry.path(), std::ios::binary);
        what.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      state[entry.path().string()] = what;
    }
    return state;
  }

  [[noreturn]] static void Fail(const char* what, const fs::path& path) {
    std::fprintf(stderr, "dos path fuzz: %s: %s\n", what, path.c_str());
    std::abort();
  }

  fs::path root_;
  std::map<std::string, std::string> outside_;
};

// The input read as operations.
class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  bool Done() const { return rest_.size() < 2; }
  std::uint8_t Byte() {
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  std::string Path() {
    const auto end = rest_.find('\0');
    std::string path(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return path;
  }

 private:
  std::string_view rest_;
};

DosRegisters Call(BYTE function, BYTE al, const std::string& path, WORD cx = 0) {
  DosRegisters registers;
  registers.ax = MAKEWORD(al, function);
  registers.cx = cx;
  registers.dsdx = const_cast<char*>(path.c_str());
  DOS3Call(&registers);
  return registers;
}

// Reads and writes a little through a handle that may be open, and closes it.
void UseAndClose(HFILE file, std::uint8_t argument) {
  if (file == HFILE_ERROR) return;
  char buffer[16];
  _lread(file, buffer, sizeof buffer);
  _lwrite(file, "fuzz", argument & 3);
  _lclose(file);
}

void Find(const std::string& pattern, std::uint8_t attributes) {
  std::array<char, DOS_FIND_BUFFER_SIZE> buffer{};
  DosRegisters area;
  area.ax = 0x1A00;
  area.dsdx = buffer.data();
  DOS3Call(&area);
  for (DosRegisters found = Call(0x4E, 0, pattern, attributes); !found.carry;) {
    found.ax = 0x4F00;
    DOS3Call(&found);
  }
}

void Run(Script& script) {
  constexpr UINT kOpenFileStyles[] = {OF_READ, OF_WRITE, OF_READWRITE | OF_SHARE_EXCLUSIVE, OF_CREATE | OF_WRITE,
                                      OF_DELETE, OF_EXIST, OF_PARSE};
  const std::uint8_t operation = script.Byte();
  const std::uint8_t argument = script.Byte();
  const std::string path = script.Path();
  OFSTRUCT record;
  switch (operation % 14) {
    case 0: return UseAndClose(_lopen(path.c_str(), argument & 0x73), argument);
    case 1: return UseAndClose(_lcreat(path.c_str(), argument & 0x27), argument);
    case 2: return UseAndClose(OpenFile(path.c_str(), &record, kOpenFileStyles[argument % 7]), argument);
    case 3: Call(0x41, 0, path); return;
    case 4: {
      const std::string to = script.Path();
      DosRegisters registers;
      registers.ax = 0x5600;
      registers.dsdx = const_cast<char*>(path.c_str());
      registers.esdi = const_cast<char*>(to.c_str());
      DOS3Call(&registers);
      return;
    }
    case 5: Call(0x39, 0, path); return;
    case 6: Call(0x3A, 0, path); return;
    case 7: Call(0x3B, 0, path); return;
    case 8: return Find(path, argument);
    case 9: Call(0x43, argument & 1, path, argument >> 1); return;
    case 10: {
      DosRegisters select;
      select.ax = 0x0E00;
      select.dx = argument % 27;
      DOS3Call(&select);
      return;
    }
    case 11: kernel::HostPathFromDos(path); return;
    case 12: {
      const HFILE replacement = Win16CreateReplacement(path.c_str());
      if (replacement == HFILE_ERROR) return;
      _lwrite(replacement, "replaced", 8);
      if (argument & 1) {
        Win16CommitReplacement(replacement);
      } else {
        _lclose(replacement);
      }
      return;
    }
    default: {
      char current[64];
      DosRegisters registers;
      registers.ax = 0x4700;
      registers.dssi = current;
      DOS3Call(&registers);
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDrive drive;
  host::Platform platform;
  drive.Reset();
  Script script(data, size);
  while (!script.Done()) Run(script);
  drive.CheckNothingOutsideChanged();
  drive.CheckEveryNameLeadsBack();
  return 0;
}
