// Our extension for replacing a file whole, as a program sees it through KERNEL and DOS.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "dos_call.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

namespace fs = std::filesystem;

class FileReplacement : public TemporaryDrives {
 protected:
  std::set<std::string> HostNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(OnD(""))) names.insert(entry.path().filename().string());
    return names;
  }

  // Every name a search of D:\ finds, hidden and system files included.
  std::set<std::string> Listed() {
    std::array<char, DOS_FIND_BUFFER_SIZE> buffer{};
    SetTransferArea(buffer.data());
    std::set<std::string> names;
    for (DosRegisters r = CallDos(0x4E00, "D:\\*.*", DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM); !r.carry;
         r = CallDos(0x4F00)) {
      names.insert(&buffer[DOS_FIND_NAME]);
    }
    return names;
  }
};

// While it is written the side file is there for the host only; the file keeps its content
// and cannot be opened, and the commit puts the new content under its name.
TEST_F(FileReplacement, TheSideFileIsNeverThereForDosAndTheFileIsHeldUntilTheCommit) {
  WriteHostFile(OnD("CLASS.TXT"), "old");
  const HFILE replacement = Win16CreateReplacement("D:\\CLASS.TXT");
  ASSERT_NE(replacement, HFILE_ERROR);
  ASSERT_EQ(_lwrite(replacement, "new", 3), 3u);
  char read;
  EXPECT_EQ(_lread(replacement, &read, 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(Listed(), std::set<std::string>{"CLASS.TXT"});
  EXPECT_EQ(_lopen("D:\\CLASS.TXT", OF_READ | OF_SHARE_DENY_NONE), HFILE_ERROR);
  EXPECT_EQ(ReadHostFile(OnD("CLASS.TXT")), "old");
  EXPECT_EQ(Win16CommitReplacement(replacement), 0);
  EXPECT_EQ(ReadHostFile(OnD("CLASS.TXT")), "new");
  EXPECT_EQ(HostNames(), std::set<std::string>{"CLASS.TXT"});
}

TEST_F(FileReplacement, ClosingAReplacementGivesItUp) {
  WriteHostFile(OnD("CLASS.TXT"), "old");
  const HFILE replacement = Win16CreateReplacement("D:\\CLASS.TXT");
  ASSERT_NE(replacement, HFILE_ERROR);
  _lwrite(replacement, "new", 3);
  EXPECT_EQ(_lclose(replacement), 0);
  EXPECT_EQ(ReadHostFile(OnD("CLASS.TXT")), "old");
  EXPECT_EQ(HostNames(), std::set<std::string>{"CLASS.TXT"});
}

TEST_F(FileReplacement, AHostFileNamedLikeASideFileIsNotThereForDos) {
  WriteHostFile(OnD(".win16~0123456789abcdef"), "someone's");
  WriteHostFile(OnD("CLASS.TXT"));
  EXPECT_EQ(Listed(), std::set<std::string>{"CLASS.TXT"});
}

TEST_F(FileReplacement, WhatCannotBeReplacedIsRefused) {
  WriteHostFile(OnD("CLASS.TXT"));
  const HFILE holder = _lopen("D:\\CLASS.TXT", OF_READ | OF_SHARE_DENY_NONE);
  const struct {
    const char* path;
    WORD error;
  } cases[] = {
      {"D:\\CLASS.TXT", ERROR_SHARING_VIOLATION},  // open elsewhere
      {"D:\\NUL", ERROR_ACCESS_DENIED},
      {"D:\\", ERROR_PATH_NOT_FOUND},
      {"D:\\NODIR\\NEW.TXT", ERROR_PATH_NOT_FOUND},
      {"D:\\*.TXT", ERROR_PATH_NOT_FOUND},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Win16CreateReplacement(c.path), HFILE_ERROR) << c.path;
    EXPECT_EQ(CallDos(0x5900).ax, c.error) << c.path;
  }
  _lclose(holder);
  EXPECT_EQ(HostNames(), std::set<std::string>{"CLASS.TXT"});
  const HFILE plain = _lopen("D:\\CLASS.TXT", OF_READ);
  EXPECT_EQ(Win16CommitReplacement(plain), HFILE_ERROR);
  _lclose(plain);
}

}  // namespace
