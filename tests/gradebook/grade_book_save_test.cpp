// What a save keeps: the names around the document, the host name behind an alias, links,
// permissions and owner, and a directory the user cannot write.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "document_files.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "kernel/disk_faults.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

using GradeBookSave = DocumentFiles;

const Bytes kOld = Pattern(GRADE_BOOK_SIZE, 5);
const Bytes kNew = Pattern(GRADE_BOOK_SIZE, 6);

int Save(const std::string& path) { return WriteGradeBookFile(kNew.data(), GRADE_BOOK_SIZE, path.c_str()); }

struct stat HostStat(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// The DOS name the directory listing gives the only file that matches `pattern`.
std::string ListedName(const char* pattern) {
  char area[DOS_FIND_BUFFER_SIZE] = {};
  DosRegisters registers;
  registers.setAh(DOS_SET_DTA);
  registers.dsdx = area;
  DOS3Call(&registers);
  registers = {};
  registers.setAh(DOS_FIND_FIRST);
  registers.dsdx = const_cast<char*>(pattern);
  DOS3Call(&registers);
  return registers.carry ? "" : area + DOS_FIND_NAME;
}

// Documents named like the side files of earlier saves, and such files beside a document, are
// documents like any other: a save writes its own and touches no other.
TEST_F(GradeBookSave, OnlyTheDocumentChangesWhateverIsNamedLikeASideFile) {
  const struct {
    const char* document;
    std::vector<const char*> others;
  } cases[] = {
      {"CLASS.MK~", {}},         {"CLASS.MK$", {}},         {"CLASS.MKL", {"CLASS.MK~"}},
      {"CLASS.MKL", {"CLASS.MK$", "CLASS.MK~"}}, {"CLASS.MK~", {"CLASS.MKL", "CLASS.MK$"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    std::vector<std::string> expected{c.document};
    for (const char* other : c.others) {
      Put(other, kOld);
      expected.push_back(other);
    }
    std::sort(expected.begin(), expected.end());
    for (int save = 0; save < 2; ++save) ASSERT_EQ(Save(std::string("D:\\") + c.document), 1);
    EXPECT_EQ(Get(c.document), kNew);
    for (const char* other : c.others) EXPECT_EQ(Get(other), kOld) << other;
    EXPECT_EQ(Files(), expected);
  }
}

TEST_F(GradeBookSave, ASaveThroughTheAliasKeepsTheHostName) {
  Put("Algebra 2024.mkl", kOld);
  const std::string alias = ListedName("D:\\*.MKL");
  ASSERT_NE(alias, "");
  ASSERT_EQ(Save("D:\\" + alias), 1);
  EXPECT_EQ(Get("Algebra 2024.mkl"), kNew);
  EXPECT_EQ(Files(), std::vector<std::string>{"Algebra 2024.mkl"});
}

TEST_F(GradeBookSave, ASaveThroughASymbolicLinkWritesTheFileItLeadsTo) {
  fs::create_directories(Host("CLASSES"));
  Put("CLASSES/CLASS.MKL", kOld);
  fs::create_symlink("CLASSES/CLASS.MKL", Host("LINK.MKL"));
  ASSERT_EQ(Save("D:\\LINK.MKL"), 1);
  EXPECT_TRUE(fs::is_symlink(Host("LINK.MKL")));
  EXPECT_EQ(fs::read_symlink(Host("LINK.MKL")), "CLASSES/CLASS.MKL");
  EXPECT_EQ(Get("CLASSES/CLASS.MKL"), kNew);
  EXPECT_EQ(Files(), (std::vector<std::string>{"CLASSES", "LINK.MKL"}));
}

// A file with two names is rewritten in place, so both names keep showing the one file; the
// copy kept while it is rewritten is gone once the rewrite is on the disk.
TEST_F(GradeBookSave, ASaveKeepsHardLinksToTheFile) {
  Put("CLASS.MKL", kOld);
  fs::create_hard_link(Host("CLASS.MKL"), Host("OTHER.MKL"));
  const ino_t inode = HostStat(Host("CLASS.MKL")).st_ino;
  ASSERT_EQ(Save("D:\\CLASS.MKL"), 1);
  EXPECT_EQ(HostStat(Host("CLASS.MKL")).st_ino, inode);
  EXPECT_EQ(HostStat(Host("OTHER.MKL")).st_ino, inode);
  EXPECT_EQ(Get("OTHER.MKL"), kNew);
  EXPECT_EQ(KeptFiles(), std::vector<std::string>{});
}

TEST_F(GradeBookSave, ASaveKeepsThePermissions) {
  for (const mode_t mode : {0600, 0640, 0604, 0664}) {
    Put("CLASS.MKL", kOld);
    fs::permissions(Host("CLASS.MKL"), static_cast<fs::perms>(mode));
    ASSERT_EQ(Save("D:\\CLASS.MKL"), 1) << std::oct << mode;
    EXPECT_EQ(HostStat(Host("CLASS.MKL")).st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(Get("CLASS.MKL"), kNew);
  }
}

TEST_F(GradeBookSave, ASaveKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  Put("CLASS.MKL", kOld);
  ASSERT_EQ(::chown(Host("CLASS.MKL").c_str(), 4321, 4322), 0);
  ASSERT_EQ(Save("D:\\CLASS.MKL"), 1);
  EXPECT_EQ(HostStat(Host("CLASS.MKL")).st_uid, 4321u);
  EXPECT_EQ(HostStat(Host("CLASS.MKL")).st_gid, 4322u);
  EXPECT_EQ(Get("CLASS.MKL"), kNew);
}

TEST_F(GradeBookSave, ASaveKeepsTheDosAttributes) {
  Put("CLASS.MKL", kOld);
  DosRegisters registers;
  registers.setAh(DOS_FILE_ATTRIBUTES);
  registers.setAl(1);
  registers.cx = DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM;
  registers.dsdx = const_cast<char*>("D:\\CLASS.MKL");
  DOS3Call(&registers);
  if (registers.carry) GTEST_SKIP() << "the host keeps no extended attributes here";
  ASSERT_EQ(Save("D:\\CLASS.MKL"), 1);
  registers.setAh(DOS_FILE_ATTRIBUTES);
  registers.setAl(0);
  DOS3Call(&registers);
  ASSERT_FALSE(registers.carry);
  EXPECT_EQ(registers.cx, DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM);
}

// The user may write the file but not its directory, where no side file can go: the file is
// rewritten in place. Root writes any directory, so it saves as another user.
TEST_F(GradeBookSave, AWritableFileInADirectoryTheUserCannotWriteIsSaved) {
  constexpr uid_t kUser = 4321;
  Put("CLASS.MKL", kOld);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(Host("CLASS.MKL").c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chown(drive_c_.c_str(), kUser, kUser), 0);
  }
  fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const ino_t inode = HostStat(Host("CLASS.MKL")).st_ino;
  if (root) {
    ASSERT_EQ(::setresuid(-1, kUser, -1), 0);
  }
  const int saved = Save("D:\\CLASS.MKL");
  if (root) {
    ASSERT_EQ(::setresuid(-1, 0, -1), 0);
  }
  fs::permissions(directory_, fs::perms::owner_all);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(Get("CLASS.MKL"), kNew);
  EXPECT_EQ(HostStat(Host("CLASS.MKL")).st_ino, inode);
  EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
  EXPECT_EQ(KeptFiles(), std::vector<std::string>{});
}

// A rewrite in place that the disk stops leaves the file part written; the complete copy is
// kept and found from the file's name.
TEST_F(GradeBookSave, AnUnfinishedRewriteInPlaceKeepsACompleteCopy) {
  Put("CLASS.MKL", kOld);
  fs::create_hard_link(Host("CLASS.MKL"), Host("OTHER.MKL"));
  char kept[80];
  EXPECT_EQ(Win16FindKeptCopy("D:\\CLASS.MKL", kept, sizeof kept), 0u);
  kernel::SimulateDiskFull(GRADE_BOOK_SIZE + 100);
  EXPECT_EQ(Save("D:\\CLASS.MKL"), 0);
  kernel::ClearDiskFaults();
  ASSERT_NE(Win16FindKeptCopy("D:\\CLASS.MKL", kept, sizeof kept), 0u);
  EXPECT_EQ(std::string(kept).substr(0, 8), "C:\\KEPT\\");
  GradeBook book;
  ASSERT_EQ(ReadGradeBookFile(&book, GRADE_BOOK_SIZE, kept), 1);
  EXPECT_EQ(std::memcmp(&book, kNew.data(), GRADE_BOOK_SIZE), 0);
  ASSERT_EQ(Save("D:\\CLASS.MKL"), 1);
  EXPECT_EQ(Win16FindKeptCopy("D:\\CLASS.MKL", kept, sizeof kept), 0u);
  EXPECT_EQ(Get("OTHER.MKL"), kNew);
}

}  // namespace
