/*
 * Checks that DOS device names are taken as devices wherever they appear in a path and never turn
 * into host files. The fixture makes D:\SUB the current directory, so bare names would land there
 * if they were treated as files. The main test puts each spelling through opening, creating,
 * deleting, renaming, searching and directory calls, then compares the host tree with a snapshot
 * taken before. The others cover names that merely resemble devices, and host files that carry a
 * device name and need an alias.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "dos_call.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/dos_paths.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

class DosDevices : public TemporaryDrives {
 protected:
  void SetUp() override {
    TemporaryDrives::SetUp();
    WriteHostFile(OnD("SUB/KEEP.TXT"), "kept");
    // Changing the directory of D does not select D, so the drive is selected separately below.
    ASSERT_EQ(DosResultOf(CallDos(0x3B00, "D:\\SUB")), 0);
    DosRegisters drive;
    drive.ax = 0x0E00;
    // Function 0x0E counts drives from 0 for A, so D is 3.
    drive.dx = 'D' - 'A';
    DOS3Call(&drive);
  }

  // Walks all levels and returns paths relative to the drive, so a stray file in SUB shows up as
  // well as one in the root.
  std::set<std::string> HostNamesOnD() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OnD(""))) {
      names.insert(entry.path().lexically_relative(OnD("")).string());
    }
    return names;
  }

  // Function 0x59 reports the error of the last failed call, so it has to be asked before another
  // call can fail.
  static WORD LastDosError() { return CallDos(0x5900).ax; }

  // 0 when the handle reads nothing and takes a write whole, else the DOS error of opening.
  static WORD UseAsNul(HFILE file) {
    if (file == HFILE_ERROR) return LastDosError();
    char buffer[8];
    // NUL is at its end at once, so a read gives 0 bytes.
    const bool empty = _lread(file, buffer, sizeof buffer) == 0;
    const bool swallowed = _lwrite(file, "grades", 6) == 6;
    _lclose(file);
    // 0xFFFF marks a handle that opened but did not behave like NUL, apart from the DOS errors
    // expected here.
    return empty && swallowed ? 0 : 0xFFFF;
  }

  // A rename needs a second path in esdi, which CallDos does not fill.
  static DosRegisters Rename(const char* from, const char* to) {
    DosRegisters registers;
    registers.ax = 0x5600;
    registers.dsdx = const_cast<char*>(from);
    registers.esdi = const_cast<char*>(to);
    DOS3Call(&registers);
    return registers;
  }
};

// Every spelling of every device, bare (in the current directory), with an extension, in
// another directory and given with a drive.
constexpr std::array kDevicePaths = {
    "NUL",          "nul.txt",   "D:\\NUL.MKL", "D:\\SUB\\nul", "CON",    "con.dat",
    "AUX",          "PRN.TXT",   "COM1",        "com2.x",       "COM3",   "D:\\COM4.LOG",
    "LPT1",         "lpt2.prn",  "D:\\LPT3",
};

bool IsNul(std::string_view path) {
  // With no backslash rfind gives npos, and adding 1 wraps to 0, so a bare name is taken whole.
  // D:\SUB\nul gives nul.
  const auto name = path.substr(path.rfind('\\') + 1);
  return name.substr(0, 3) == "NUL" || name.substr(0, 3) == "nul";
}

TEST_F(DosDevices, EachFileCallFindsTheDeviceAndNoneMakesAHostFile) {
  const auto before = HostNamesOnD();
  for (const char* path : kDevicePaths) {
    SCOPED_TRACE(path);
    // NUL can be opened; the other devices are recognised but refused.
    const WORD openResult = IsNul(path) ? 0 : ERROR_ACCESS_DENIED;
    EXPECT_EQ(UseAsNul(_lopen(path, OF_READWRITE)), openResult);
    EXPECT_EQ(UseAsNul(_lcreat(path, 0)), openResult);
    OFSTRUCT record;
    EXPECT_EQ(UseAsNul(OpenFile(path, &record, OF_CREATE | OF_READWRITE)), openResult);
    EXPECT_EQ(UseAsNul(OpenFile(path, &record, OF_READWRITE)), openResult);
    // Deleting fails even for NUL, which the opens above accept.
    EXPECT_EQ(OpenFile(path, &record, OF_DELETE), HFILE_ERROR);

    // In order: delete, read attributes, make a directory and change to it. The first two find no
    // file, the third is denied, and the last finds no such path.
    EXPECT_EQ(DosResultOf(CallDos(0x4100, path)), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosResultOf(CallDos(0x4300, path)), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosResultOf(CallDos(0x3900, path)), ERROR_ACCESS_DENIED);
    EXPECT_EQ(DosResultOf(CallDos(0x3B00, path)), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(DosResultOf(Rename("D:\\SUB\\KEEP.TXT", path)), ERROR_ACCESS_DENIED);
    EXPECT_EQ(DosResultOf(Rename(path, "D:\\SUB\\NEW.TXT")), ERROR_FILE_NOT_FOUND);
    std::array<char, DOS_FIND_BUFFER_SIZE> buffer{};
    // The find functions write into this buffer, so it is set before the search.
    SetTransferArea(buffer.data());
    EXPECT_EQ(DosResultOf(CallDos(0x4E00, path, DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM)), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(kernel::HostPathFromDos(path));
    // A device is not a directory, so nothing below it can be entered or created.
    EXPECT_EQ(DosResultOf(CallDos(0x3B00, (std::string(path) + "\\X").c_str())), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(_lcreat((std::string(path) + "\\X.TXT").c_str(), 0), HFILE_ERROR);
  }
  EXPECT_EQ(HostNamesOnD(), before);
  EXPECT_EQ(ReadHostFile(OnD("SUB/KEEP.TXT")), "kept");
}

TEST_F(DosDevices, NamesThatOnlyLookLikeDevicesAreFiles) {
  // The numbers fall outside COM1 to COM4 and LPT1 to LPT3, or a letter too many follows the
  // device name.
  for (const char* name : {"COM5", "LPT4.TXT", "CONX", "NULL.DAT", "AUXI", "COM0"}) {
    const HFILE file = _lcreat(name, 0);
    EXPECT_NE(file, HFILE_ERROR) << name;
    _lclose(file);
    EXPECT_TRUE(std::filesystem::exists(OnD("SUB") / name)) << name;
  }
}

// Host files named like devices cannot be reached by their names, which DOS gives the devices,
// so they are given aliases, and a search lists them under those.
TEST_F(DosDevices, HostFilesNamedLikeDevicesAreReachedByTheirAliases) {
  WriteHostFile(OnD("SUB/con.txt"), "a file named con");
  WriteHostFile(OnD("SUB/NUL"), "a file named NUL");
  const auto con = kernel::DosPathFromHost(OnD("SUB/con.txt").string());
  const auto nul = kernel::DosPathFromHost(OnD("SUB/NUL").string());
  // The names are short enough for DOS already; they get a number because the plain spelling
  // belongs to the device.
  EXPECT_EQ(con, "D:\\SUB\\CON~1.TXT");
  EXPECT_EQ(nul, "D:\\SUB\\NUL~1");
  ASSERT_TRUE(con && nul);
  EXPECT_EQ(kernel::HostPathFromDos(*con), OnD("SUB/con.txt").string());
  EXPECT_EQ(kernel::HostPathFromDos(*nul), OnD("SUB/NUL").string());
  // No such host file exists here, so there is nothing to give an alias to.
  EXPECT_FALSE(kernel::DosPathFromHost(OnD("SUB/aux").string()));

  std::array<char, DOS_FIND_BUFFER_SIZE> buffer{};
  SetTransferArea(buffer.data());
  std::set<std::string> found;
  // Find first starts the search and find next continues it, until carry reports the end. Both
  // reuse the one buffer, so the name is copied into the set before the next call overwrites it.
  for (DosRegisters r = CallDos(0x4E00, "*.*"); !r.carry; r = CallDos(0x4F00)) found.insert(&buffer[DOS_FIND_NAME]);
  EXPECT_EQ(found, (std::set<std::string>{"CON~1.TXT", "KEEP.TXT", "NUL~1"}));
}

}  // namespace
