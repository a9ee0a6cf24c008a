/*
 * Tests the DOS directory search, functions 4E00h and 4F00h, against files made on the host. Each
 * search leaves its result and its own state in the current transfer area, so SetTransferArea has
 * to come before the first call, and the same buffer must be current for each continuation.
 * FindAll runs that sequence to its end and collects the names, and the last test drives the calls
 * by hand to show what ties a search to its buffer.
 */
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <array>
#include <cstring>
#include <set>
#include <string>

#include "dos_call.h"
#include "temporary_drives.h"

namespace {

using FindBuffer = std::array<char, DOS_FIND_BUFFER_SIZE>;

class DosFind : public TemporaryDrives {
 protected:
  // The names a search finds, through the given buffer.
  std::set<std::string> FindAll(const char* pattern, WORD attributes, FindBuffer& buffer) {
    SetTransferArea(buffer.data());
    std::set<std::string> names;
    // Carry ends the loop, whether nothing matched at all or the matches ran out, so an empty set
    // does not tell these apart. Names go into a set, which makes the host's directory order
    // irrelevant.
    for (DosRegisters r = CallDos(0x4E00, pattern, attributes); !r.carry; r = CallDos(0x4F00)) {
      names.insert(&buffer[DOS_FIND_NAME]);
    }
    return names;
  }

  std::set<std::string> FindAll(const char* pattern, WORD attributes) {
    FindBuffer buffer{};
    return FindAll(pattern, attributes, buffer);
  }

  // Finds out by trying whether the host file system accepts user extended attributes; the
  // one-byte probe stays on the file.
  static bool HostKeepsAttributes(const std::filesystem::path& path) {
    const char value = 0;
    return ::setxattr(path.c_str(), "user.win16.probe", &value, 1, 0) == 0;
  }
};

TEST_F(DosFind, AttributesFiveFindReadOnlyAndSystemButNotHiddenFiles) {
  WriteHostFile(OnD("NORMAL.TXT"));
  WriteHostFile(OnD("READONLY.TXT"));
  WriteHostFile(OnD("SYSTEM.SYS"));
  WriteHostFile(OnD("HIDDEN.TXT"));
  WriteHostFile(OnD(".profile"));
  std::filesystem::create_directories(OnD("SUBDIR"));
  if (!HostKeepsAttributes(OnD("NORMAL.TXT"))) GTEST_SKIP() << "no extended attributes here";
  ASSERT_EQ(DosResultOf(CallDos(0x4301, "D:\\READONLY.TXT", DOS_ATTR_READONLY)), 0);
  ASSERT_EQ(DosResultOf(CallDos(0x4301, "D:\\SYSTEM.SYS", DOS_ATTR_SYSTEM)), 0);
  ASSERT_EQ(DosResultOf(CallDos(0x4301, "D:\\HIDDEN.TXT", DOS_ATTR_HIDDEN)), 0);

  // The mask 5 is read-only (1) plus system (4), and 16h is directory (10h), system (4) and hidden
  // (2). Read-only files turn up even with mask 0. A host name with a leading dot counts as
  // hidden, so .profile shows up only in the last search, under its alias.
  EXPECT_EQ(FindAll("D:\\*.*", 5), (std::set<std::string>{"NORMAL.TXT", "READONLY.TXT", "SYSTEM.SYS"}));
  EXPECT_EQ(FindAll("D:\\*.*", 0), (std::set<std::string>{"NORMAL.TXT", "READONLY.TXT"}));
  EXPECT_EQ(FindAll("D:\\*.*", 0x16),
            (std::set<std::string>{"NORMAL.TXT", "READONLY.TXT", "SYSTEM.SYS", "HIDDEN.TXT", "PROFIL~1", "SUBDIR"}));
}

TEST_F(DosFind, BufferHoldsTheFoundFile) {
  WriteHostFile(OnD("Apps/Setup.exe"), std::string(1234, 'x'));
  FindBuffer buffer{};
  ASSERT_EQ(FindAll("d:/apps/SETUP.EXE", 0, buffer), (std::set<std::string>{"SETUP.EXE"}));
  DWORD size = 0;
  // The fields are copied out with memcpy because their offsets in a char buffer need not be
  // aligned for a DWORD or WORD.
  std::memcpy(&size, &buffer[DOS_FIND_SIZE], 4);
  EXPECT_EQ(size, 1234u);
  EXPECT_EQ(buffer[DOS_FIND_ATTRIBUTE], DOS_ATTR_ARCHIVE);
  WORD date = 0;
  std::memcpy(&date, &buffer[DOS_FIND_DATE], 2);
  // The top seven bits of a packed date count years from 1980, so a file written just now gives at
  // least 40.
  EXPECT_GE(date >> 9, 2020 - 1980);
}

TEST_F(DosFind, WildcardsAndDirectoryEntries) {
  for (const char* name : {"ALPHA.EXE", "ALPHA.HLP", "AB.TXT", "BETA.EXE", "README"}) WriteHostFile(OnD(std::string("Dir/") + name));
  EXPECT_EQ(FindAll("D:\\DIR\\A*.*", 0), (std::set<std::string>{"ALPHA.EXE", "ALPHA.HLP", "AB.TXT"}));
  EXPECT_EQ(FindAll("D:\\DIR\\*.EXE", 0), (std::set<std::string>{"ALPHA.EXE", "BETA.EXE"}));
  EXPECT_EQ(FindAll("D:\\DIR\\*", 0), (std::set<std::string>{"README"}));
  // A question mark also matches a missing character, so five of them accept AB as well as ALPHA,
  // but not the six letters of README.
  EXPECT_EQ(FindAll("D:\\DIR\\?????.*", 0x10), (std::set<std::string>{".", "..", "ALPHA.EXE", "ALPHA.HLP", "AB.TXT", "BETA.EXE"}));
  EXPECT_EQ(FindAll("D:\\*.*", 0x10), (std::set<std::string>{"DIR"}));  // a root has no . and ..
  // The error depends on what is missing: a pattern without matches, a plain name without a file,
  // or the directory itself.
  EXPECT_EQ(DosResultOf(CallDos(0x4E00, "D:\\DIR\\*.ZIP", 0)), ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosResultOf(CallDos(0x4E00, "D:\\DIR\\NONE.TXT", 0)), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DosResultOf(CallDos(0x4E00, "D:\\NODIR\\*.*", 0)), ERROR_PATH_NOT_FOUND);
}

TEST_F(DosFind, ASearchContinuesOnlyThroughItsOwnBuffer) {
  for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) WriteHostFile(OnD(name));
  FindBuffer first{};
  FindBuffer other{};
  SetTransferArea(first.data());
  ASSERT_EQ(DosResultOf(CallDos(0x4E00, "D:\\*.TXT", 0)), 0);
  EXPECT_STREQ(&first[DOS_FIND_NAME], "A.TXT");

  DosRegisters getDta = CallDos(0x2F00);
  EXPECT_EQ(getDta.esbx, first.data());

  SetTransferArea(other.data());
  EXPECT_EQ(DosResultOf(CallDos(0x4F00)), ERROR_NO_MORE_FILES);  // never filled
  // The copy is a buffer that could continue the search, so the one byte changed next is the sole
  // reason for the refusal.
  other = first;
  other[6] ^= 0x55;  // a damaged search number
  EXPECT_EQ(DosResultOf(CallDos(0x4F00)), ERROR_NO_MORE_FILES);

  // The failed attempts through the other buffer have not moved this search: it goes on with
  // B.TXT, then C.TXT, and keeps reporting the end however often it is asked.
  SetTransferArea(first.data());
  EXPECT_EQ(DosResultOf(CallDos(0x4F00)), 0);
  EXPECT_STREQ(&first[DOS_FIND_NAME], "B.TXT");
  EXPECT_EQ(DosResultOf(CallDos(0x4F00)), 0);
  EXPECT_EQ(DosResultOf(CallDos(0x4F00)), ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosResultOf(CallDos(0x4F00)), ERROR_NO_MORE_FILES);
}

}  // namespace
