#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "dos_call.h"
#include "kernel/dos_codes.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/dos_paths.h"
#include "kernel/dos_task.h"
#include "kernel/drives.h"
#include "kernel/file_attributes.h"
#include "kernel/kernel.h"
#include "kernel/link_confinement.h"
#include "kernel/unique_fd.h"
#include "kernel/win16_file_replacement.h"
#include "temporary_drives.h"

namespace {

namespace fs = std::filesystem;

// Drive D: holds links of every kind beside the files and folders they may lead to, inside
// and outside the drive's folder.
class DosLinks : public TemporaryDrives {
 protected:
  void SetUp() override {
    TemporaryDrives::SetUp();
    WriteHostFile(Root() / "outside/SECRET.TXT", "secret");
    WriteHostFile(Root() / "outside/DIR/IN.TXT", "outside dir");
    WriteHostFile(OnD("REAL/X.TXT"), "inside");
    fs::create_symlink(Root() / "outside/SECRET.TXT", OnD("OUT.TXT"));
    fs::create_directory_symlink(Root() / "outside/DIR", OnD("OUTDIR"));
    fs::create_directory_symlink("..", OnD("UP"));
    fs::create_symlink("OUT.TXT", OnD("CHAIN.TXT"));      // inside, to a link that leads out
    fs::create_symlink("REAL/X.TXT", OnD("IN.TXT"));
    fs::create_directory_symlink("REAL", OnD("INDIR"));
    fs::create_symlink("IN.TXT", OnD("INCHAIN.TXT"));     // inside, to a link that stays in
    fs::create_symlink("../d/REAL/X.TXT", OnD("BACK.TXT"));  // out of the folder and back in
    fs::create_symlink("NOWHERE.TXT", OnD("GONE.TXT"));
    fs::create_symlink("LOOP.TXT", OnD("LOOP.TXT"));
  }

  // Every name, kind, mode and content below a folder, links as links.
  static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      struct stat info;
      ::lstat(entry.path().c_str(), &info);
      std::string what = std::to_string(info.st_mode);
      if (S_ISLNK(info.st_mode)) what += " -> " + fs::read_symlink(entry.path()).string();
      if (S_ISREG(info.st_mode)) what += " " + ReadHostFile(entry.path());
      state[entry.path().lexically_relative(folder).string()] = what;
    }
    return state;
  }

  static std::string Read(const std::string& path) {
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) return "error " + std::to_string(CallDos(0x5900).ax);
    char buffer[64] = {};
    const UINT count = _lread(file, buffer, sizeof buffer);
    _lclose(file);
    return std::string(buffer, count);
  }

  std::set<std::string> Listed(const char* pattern) {
    std::array<char, DOS_FIND_BUFFER_SIZE> buffer{};
    SetTransferArea(buffer.data());
    std::set<std::string> names;
    for (DosRegisters r = CallDos(0x4E00, pattern, DOS_ATTR_DIRECTORY); !r.carry; r = CallDos(0x4F00)) {
      names.insert(&buffer[DOS_FIND_NAME]);
    }
    return names;
  }

  static WORD Rename(const std::string& from, const std::string& to) {
    DosRegisters registers;
    registers.ax = 0x5600;
    registers.dsdx = const_cast<char*>(from.c_str());
    registers.esdi = const_cast<char*>(to.c_str());
    DOS3Call(&registers);
    return DosResultOf(registers);
  }
};

const std::set<std::string> kInsideNames = {"BACK.TXT", "IN.TXT", "INCHAIN.TXT", "INDIR", "REAL"};
const std::set<std::string> kOutsideNames = {"CHAIN.TXT", "OUT.TXT", "OUTDIR", "UP"};

TEST_F(DosLinks, AConfinedDriveSeesOnlyTheLinksThatStayInside) {
  EXPECT_EQ(Listed("D:\\*.*"), kInsideNames);
  for (const char* path : {"D:\\IN.TXT", "D:\\INCHAIN.TXT", "D:\\BACK.TXT", "D:\\INDIR\\X.TXT"}) {
    EXPECT_EQ(Read(path), "inside") << path;
  }
  for (const char* path : {"D:\\OUT.TXT", "D:\\CHAIN.TXT", "D:\\GONE.TXT", "D:\\LOOP.TXT"}) {
    EXPECT_EQ(Read(path), "error 2") << path;
  }
  for (const char* path : {"D:\\OUTDIR\\IN.TXT", "D:\\UP\\outside\\SECRET.TXT", "D:\\GONE.TXT\\X"}) {
    EXPECT_EQ(Read(path), "error 3") << path;
  }
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "D:\\INDIR")), 0);
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "D:\\OUTDIR")), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "D:\\UP")), ERROR_PATH_NOT_FOUND);
}

// What DOS cannot see it cannot change: no call through a link that leaves the drive, or that
// leads nowhere, changes anything inside the drive or out of it.
TEST_F(DosLinks, NoCallChangesWhatALinkOutOfAConfinedDriveLeadsToOrTheLinkItself) {
  const auto before = Snapshot(Root());
  WriteHostFile(OnD("KEEP.TXT"), "kept");
  const auto drive = Snapshot(OnD(""));
  for (const char* name : {"OUT.TXT", "CHAIN.TXT", "GONE.TXT", "LOOP.TXT", "OUTDIR", "UP"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string("D:\\") + name;
    EXPECT_EQ(_lopen(path.c_str(), OF_READWRITE), HFILE_ERROR);
    EXPECT_EQ(_lcreat(path.c_str(), 0), HFILE_ERROR);
    OFSTRUCT record;
    EXPECT_EQ(OpenFile(path.c_str(), &record, OF_CREATE | OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(OpenFile(path.c_str(), &record, OF_DELETE), HFILE_ERROR);
    EXPECT_NE(DosResultOf(CallDos(0x4100, path.c_str())), 0);
    EXPECT_NE(DosResultOf(CallDos(0x4301, path.c_str(), DOS_ATTR_READONLY)), 0);
    EXPECT_NE(DosResultOf(CallDos(0x3900, path.c_str())), 0);
    EXPECT_NE(DosResultOf(CallDos(0x3A00, path.c_str())), 0);
    EXPECT_NE(Rename(path, "D:\\MOVED.TXT"), 0);
    EXPECT_NE(Rename("D:\\KEEP.TXT", path), 0);
    for (const char* below : {"\\NEW.TXT", "\\SECRET.TXT", "\\IN.TXT", "\\outside\\SECRET.TXT"}) {
      const std::string inner = path + below;
      EXPECT_EQ(_lcreat(inner.c_str(), 0), HFILE_ERROR) << inner;
      EXPECT_NE(DosResultOf(CallDos(0x4100, inner.c_str())), 0) << inner;
      EXPECT_NE(DosResultOf(CallDos(0x3900, inner.c_str())), 0) << inner;
      EXPECT_NE(Rename("D:\\KEEP.TXT", inner), 0) << inner;
    }
  }
  EXPECT_EQ(Snapshot(OnD("")), drive);
  fs::remove(OnD("KEEP.TXT"));
  EXPECT_EQ(Snapshot(Root()), before);
}

// A replacement of a name that DOS sees as free takes it only while it holds nothing.
TEST_F(DosLinks, AReplacementNeverTakesTheNameOfALinkOutOfTheDrive) {
  const auto before = Snapshot(Root());
  for (const char* path : {"D:\\OUT.TXT", "D:\\GONE.TXT", "D:\\OUTDIR\\IN.TXT"}) {
    const HFILE replacement = Win16CreateReplacement(path);
    if (replacement == HFILE_ERROR) continue;
    EXPECT_EQ(_lwrite(replacement, "new", 3), 3u) << path;
    EXPECT_EQ(Win16CommitReplacement(replacement), HFILE_ERROR) << path;
  }
  EXPECT_EQ(Snapshot(Root()), before);
}

// The check made after the host opened a file, for a link changed since the look-up: what was
// opened is inside the drive only when its real path is.
TEST_F(DosLinks, AnOpenedFileIsInsideOnlyWhereItReallyLies) {
  const auto confinement = kernel::LinkConfinement::OfDrive('D' - 'A');
  for (const auto& [path, inside] : std::map<fs::path, bool>{{OnD("REAL/X.TXT"), true},
                                                             {OnD("IN.TXT"), true},
                                                             {OnD("OUT.TXT"), false},
                                                             {Root() / "outside/SECRET.TXT", false}}) {
    const kernel::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd) << path;
    EXPECT_EQ(confinement.Holds(fd.get()), inside) << path;
    EXPECT_TRUE(kernel::LinkConfinement().Holds(fd.get())) << path;
  }
}

// Attributes are set on what the name leads to when they are set, not when it was resolved: a
// link out of the drive put in the file's place meanwhile changes nothing outside, while one
// that stays inside is followed as an open would follow it.
TEST_F(DosLinks, AttributesAreSetOnlyWhereTheNameStillLeadsInside) {
  for (const auto& [link, setsWithin] : std::map<fs::path, bool>{{Root() / "outside/SECRET.TXT", false},
                                                                 {OnD("REAL/X.TXT"), true}}) {
    SCOPED_TRACE(link);
    WriteHostFile(OnD("SWAP.TXT"), "swapped away");
    const auto target = kernel::ResolveDosPath("D:\\SWAP.TXT");
    ASSERT_TRUE(target);
    fs::remove(OnD("SWAP.TXT"));
    fs::create_symlink(link, OnD("SWAP.TXT"));
    const auto linkedBefore = fs::status(link).permissions();
    const WORD result = kernel::WriteDosAttributes(*target, DOS_ATTR_READONLY);
    if (setsWithin) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(fs::status(link).permissions() & fs::perms::owner_write, fs::perms::none);
      fs::permissions(link, linkedBefore);
    } else {
      EXPECT_EQ(result, ERROR_FILE_NOT_FOUND);
      EXPECT_EQ(fs::status(link).permissions(), linkedBefore);
    }
    EXPECT_TRUE(fs::is_symlink(OnD("SWAP.TXT")));
    fs::remove(OnD("SWAP.TXT"));
  }
}

TEST_F(DosLinks, ADriveWhoseSettingsLetLinksOutFollowsThemAll) {
  kernel::MapDrive('D', OnD(""), kernel::DriveLinks::MayLeave);
  std::set<std::string> all = kInsideNames;
  all.insert(kOutsideNames.begin(), kOutsideNames.end());
  EXPECT_EQ(Listed("D:\\*.*"), all);
  EXPECT_EQ(Read("D:\\OUT.TXT"), "secret");
  EXPECT_EQ(Read("D:\\CHAIN.TXT"), "secret");
  EXPECT_EQ(Read("D:\\OUTDIR\\IN.TXT"), "outside dir");
  EXPECT_EQ(Read("D:\\IN.TXT"), "inside");
  EXPECT_EQ(Read("D:\\GONE.TXT"), "error 2");
  // A link that leads nowhere is still never created through.
  EXPECT_EQ(_lcreat("D:\\GONE.TXT", 0), HFILE_ERROR);
  EXPECT_FALSE(fs::exists(OnD("NOWHERE.TXT")));
}

TEST_F(DosLinks, TheSettingsFileAndTheEnvironmentSayWhetherLinksMayLeave) {
  WriteHostFile(Root() / "config/win16/drives.ini",
                "[drives]\nD=" + OnD("").string() + "\nE=" + OnD("").string() + "\n[links]\nD=outside\n");
  kernel::ResetDrives();
  EXPECT_EQ(Read("D:\\OUT.TXT"), "secret");
  EXPECT_EQ(Read("E:\\OUT.TXT"), "error 2");
  ::setenv("WIN16_DRIVE_LINKS", "D=inside;E=outside", 1);
  kernel::ResetDrives();
  ::unsetenv("WIN16_DRIVE_LINKS");
  EXPECT_EQ(Read("D:\\OUT.TXT"), "error 2");
  EXPECT_EQ(Read("E:\\OUT.TXT"), "secret");
}

// The whole host has no outside: through Z: every link that leads somewhere is followed.
TEST_F(DosLinks, TheWholeHostDriveFollowsEveryLink) {
  kernel::UnmapDrive('D');
  const auto folder = kernel::DosPathFromHost(OnD("").string());
  ASSERT_TRUE(folder);
  ASSERT_EQ(folder->substr(0, 3), "Z:\\");
  EXPECT_EQ(Read(*folder + "\\OUT.TXT"), "secret");
  EXPECT_EQ(Read(*folder + "\\OUTDIR\\IN.TXT"), "outside dir");
  EXPECT_EQ(Read(*folder + "\\GONE.TXT"), "error 2");
}

}  // namespace
