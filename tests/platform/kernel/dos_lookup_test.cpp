/*
 * Tests how a DOS path finds its host file when the host tells upper from lower case, allows long
 * names and has symbolic links. Each test lays out files with telling contents, then opens them
 * through DOS paths. ReadThroughDos returns either the contents or the error as text, so one
 * comparison shows both whether a file was found and which one it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dos/dos.h"
#include "kernel/dos_paths.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using DosLookup = TemporaryDrives;

// Function 5900h reports the error of the latest failure, so it has to be asked before another DOS
// call can replace it.
WORD LastDosError() {
  DosRegisters registers;
  registers.ax = 0x5900;
  DOS3Call(&registers);
  return registers.ax;
}

// What a program reads from the file a DOS path names, or the DOS error of opening it.
std::string ReadThroughDos(const char* path) {
  const HFILE file = _lopen(path, OF_READ);
  if (file == HFILE_ERROR) return "error " + std::to_string(LastDosError());
  char buffer[64] = {};
  const UINT count = _lread(file, buffer, sizeof buffer);
  _lclose(file);
  // A failed read returns HFILE_ERROR, which as an unsigned count would run far beyond the 64-byte
  // buffer; it is treated as no data.
  return std::string(buffer, count == static_cast<UINT>(HFILE_ERROR) ? 0 : count);
}

std::string ErrorText(WORD error) { return "error " + std::to_string(error); }

TEST_F(DosLookup, TheUpperCaseSpellingOwnsItsNameAndTheOtherIsReachedByItsAlias) {
  WriteHostFile(OnD("README.TXT"), "upper");
  WriteHostFile(OnD("readme.txt"), "lower");
  WriteHostFile(OnD("Notes.txt"), "notes");
  EXPECT_EQ(ReadThroughDos("D:\\readme.txt"), "upper");
  EXPECT_EQ(ReadThroughDos("D:\\README.TXT"), "upper");
  EXPECT_EQ(ReadThroughDos("D:\\README~1.TXT"), "lower");
  EXPECT_EQ(ReadThroughDos("D:\\NOTES.TXT"), "notes");
}

TEST_F(DosLookup, ALongHostNameIsFoundByItsOwnSpellingInAnyCaseAndByItsAlias) {
  WriteHostFile(OnD("Term Report.text"), "report");
  WriteHostFile(OnD("Term Reports.text"), "reports");
  EXPECT_EQ(ReadThroughDos("D:\\term report.TEXT"), "report");
  EXPECT_EQ(ReadThroughDos("D:\\TERM REPORTS.TEXT"), "reports");
  // The long name matches only in full. Cutting its extension to three letters does not make it a
  // DOS name for the file.
  EXPECT_EQ(ReadThroughDos("D:\\TERM REPORT.TEX"), ErrorText(ERROR_FILE_NOT_FOUND));
  // Both long names begin alike and could compete for one plain alias, so the alias is asked for
  // and not written out here.
  const auto alias = kernel::DosPathFromHost(OnD("Term Report.text").string());
  ASSERT_TRUE(alias);
  EXPECT_EQ(ReadThroughDos(alias->c_str()), "report");
}

TEST_F(DosLookup, OnlyTheEntryThatOwnsANameDecidesWhetherItIsADirectory) {
  WriteHostFile(OnD("DATA"), "a file");
  WriteHostFile(OnD("data/X.TXT"), "in data");
  WriteHostFile(OnD("list"), "a file");
  WriteHostFile(OnD("LIST/X.TXT"), "in list");
  // DATA, the file, owns the name, so the path fails there even though a directory data holds an
  // X.TXT; that directory answers to DATA~1. With list and LIST the directory has the upper-case
  // spelling, and the path goes through.
  EXPECT_EQ(ReadThroughDos("D:\\DATA\\X.TXT"), ErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(ReadThroughDos("D:\\DATA~1\\X.TXT"), "in data");
  EXPECT_EQ(ReadThroughDos("D:\\list\\x.txt"), "in list");
  // Creating a file follows the same ownership and must not slip into the lower-case directory.
  EXPECT_EQ(_lcreat("D:\\DATA\\NEW.TXT", 0), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(std::filesystem::exists(OnD("data/NEW.TXT")));
}

TEST_F(DosLookup, SymbolicLinksAreFollowedAndADanglingOneIsNoFile) {
  WriteHostFile(OnD("real/X.TXT"), "linked");
  std::filesystem::create_directory_symlink("real", OnD("LINK"));
  std::filesystem::create_symlink("real/X.TXT", OnD("FILE.TXT"));
  std::filesystem::create_symlink("nowhere", OnD("GONE.TXT"));
  EXPECT_EQ(ReadThroughDos("D:\\LINK\\X.TXT"), "linked");
  EXPECT_EQ(ReadThroughDos("D:\\FILE.TXT"), "linked");
  // A dangling link gives "file not found" as the last part of a path, but "path not found" where
  // a directory is needed, as does a link to a plain file.
  EXPECT_EQ(ReadThroughDos("D:\\GONE.TXT"), ErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(ReadThroughDos("D:\\GONE.TXT\\X.TXT"), ErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(ReadThroughDos("D:\\FILE.TXT\\X.TXT"), ErrorText(ERROR_PATH_NOT_FOUND));
}

}  // namespace
