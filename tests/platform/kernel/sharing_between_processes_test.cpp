/*
 * Checks that the sharing modes of open files hold between processes, not just within one. The
 * parent keeps a file open while a forked child, which inherits the drive mapping, tries to open
 * the same file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using SharingBetweenProcesses = TemporaryDrives;

// Runs `attempt` in a child process and gives back whether it succeeded.
template <typename Attempt>
bool InChild(Attempt attempt) {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and the fixture's TearDown, which would otherwise remove the
  // directory the parent is still using.
  if (child == 0) ::_exit(attempt() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that crashed counts as a failed attempt.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SharingBetweenProcesses, AnExclusiveOpenKeepsOtherProcessesOut) {
  WriteHostFile(OnD("BOOK.MKL"), "grades");
  const HFILE writer = _lopen("D:\\BOOK.MKL", OF_WRITE | OF_SHARE_EXCLUSIVE);
  ASSERT_NE(writer, HFILE_ERROR);
  EXPECT_FALSE(InChild([] { return _lopen("D:\\BOOK.MKL", OF_READ | OF_SHARE_DENY_NONE) != HFILE_ERROR; }));
  EXPECT_FALSE(InChild([] { return _lcreat("D:\\BOOK.MKL", 0) != HFILE_ERROR; }));
  _lclose(writer);
  EXPECT_TRUE(InChild([] { return _lopen("D:\\BOOK.MKL", OF_READ | OF_SHARE_DENY_NONE) != HFILE_ERROR; }));
  // The refused _lcreat must not have emptied the file first.
  EXPECT_EQ(ReadHostFile(OnD("BOOK.MKL")), "grades");
}

TEST_F(SharingBetweenProcesses, ReadersThatDenyWritingShareWithEachOther) {
  WriteHostFile(OnD("BOOK.MKL"), "grades");
  const HFILE reader = _lopen("D:\\BOOK.MKL", OF_READ | OF_SHARE_DENY_WRITE);
  ASSERT_NE(reader, HFILE_ERROR);
  EXPECT_TRUE(InChild([] { return _lopen("D:\\BOOK.MKL", OF_READ | OF_SHARE_DENY_WRITE) != HFILE_ERROR; }));
  // Exclusive writing clashes with the reader, which is still open and denies writing.
  EXPECT_FALSE(InChild([] { return _lopen("D:\\BOOK.MKL", OF_WRITE | OF_SHARE_EXCLUSIVE) != HFILE_ERROR; }));
  _lclose(reader);
}

}  // namespace
