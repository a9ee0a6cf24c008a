/*
 * Checks the translation between DOS paths and host paths in both directions, against real files
 * on a temporary drive D. HostPathFromDos has to find a host file whatever the letter case, and
 * DosPathFromHost has to give an upper-case 8.3 name, with a tilde alias where the host name has
 * no such form. Both results depend on what the disk holds at the time of the call, so the tests
 * lay out host files or folders first. An empty result means that the path has no translation.
 */
#include <gtest/gtest.h>

#include "kernel/dos_path_resolver.h"
#include "kernel/dos_paths.h"
#include "temporary_drives.h"

namespace {

using DosPaths = TemporaryDrives;

TEST_F(DosPaths, CaseInsensitiveLookupOfExistingNames) {
  WriteHostFile(OnD("Classes/term1/readme.txt"), "x");
  EXPECT_EQ(kernel::HostPathFromDos("D:\\CLASSES\\TERM1\\README.TXT"), OnD("Classes/term1/readme.txt").string());
  EXPECT_EQ(kernel::HostPathFromDos("d:/classes/Term1/ReadMe.Txt"), OnD("Classes/term1/readme.txt").string());
  EXPECT_EQ(kernel::DosPathFromHost(OnD("Classes/term1/readme.txt").string()), "D:\\CLASSES\\TERM1\\README.TXT");
}

TEST_F(DosPaths, MissingLastComponentIsGivenAsWrittenAndMissingDirectoriesFail) {
  WriteHostFile(OnD("Dir/x"));
  EXPECT_EQ(kernel::HostPathFromDos("D:\\DIR\\new.mkl"), OnD("Dir/new.mkl").string());
  // The base is cut to eight characters and the extension to three, so LongFileName.text becomes
  // LongFile.tex, in the case it was written in.
  EXPECT_EQ(kernel::HostPathFromDos("D:\\DIR\\LongFileName.text"), OnD("Dir/LongFile.tex").string());
  EXPECT_FALSE(kernel::HostPathFromDos("D:\\NODIR\\new.mkl"));
  // A wildcard names no single file, so it fails here although a missing last component is
  // otherwise accepted.
  EXPECT_FALSE(kernel::HostPathFromDos("D:\\DIR\\*.MKL"));
  EXPECT_FALSE(kernel::HostPathFromDos("Q:\\X"));
  EXPECT_EQ(kernel::DosPathFromHost(OnD("Dir/new.mkl").string()), "D:\\DIR\\NEW.MKL");
  // The missing new.mkl above fits 8.3 and only changes case; this name would need an alias, and a
  // file that does not exist has none.
  EXPECT_FALSE(kernel::DosPathFromHost(OnD("Dir/a long new name.mkl").string()));
}

// What is created under a name cut to 8.3 is found again by the name as it was written.
TEST_F(DosPaths, NamesLongerThanDosTakesAreCutAlikeToCreateAndToFind) {
  WriteHostFile(OnD("Director/LongFile.tex"));
  EXPECT_EQ(kernel::HostPathFromDos("D:\\DIRECTORYNAME\\LongFileName.text"), OnD("Director/LongFile.tex").string());
  EXPECT_EQ(kernel::HostPathFromDos("D:\\DIRECTOR\\LONGFILENAME.TEXT"), OnD("Director/LongFile.tex").string());
}

TEST_F(DosPaths, DotDotNeverLeavesTheDriveRoot) {
  WriteHostFile(OnD("a.txt"));
  WriteHostFile(Root() / "outside.txt");
  EXPECT_EQ(kernel::HostPathFromDos("D:\\..\\..\\A.TXT"), OnD("a.txt").string());
  // The ".." is dropped at the root, leaving D:\OUTSIDE.TXT. No such file is on the drive, so the
  // name comes back as written instead of reaching outside.txt one level up.
  EXPECT_EQ(kernel::HostPathFromDos("D:\\..\\OUTSIDE.TXT"), OnD("OUTSIDE.TXT").string());
}

TEST_F(DosPaths, LongNamesGetStableAliases) {
  WriteHostFile(OnD("Algebra 2024.mkl"));
  // Six characters are kept and ~1 is added, which makes eight again: ALGEBR~1.
  EXPECT_EQ(kernel::DosPathFromHost(OnD("Algebra 2024.mkl").string()), "D:\\ALGEBR~1.MKL");
  EXPECT_EQ(kernel::HostPathFromDos("D:\\ALGEBR~1.MKL"), OnD("Algebra 2024.mkl").string());
  WriteHostFile(OnD("Geometry.mkl"));
  WriteHostFile(OnD("ABC.TXT"));
  EXPECT_EQ(kernel::DosPathFromHost(OnD("Algebra 2024.mkl").string()), "D:\\ALGEBR~1.MKL");

  // A second name with the same short form: neither alias depends on the other's order.
  WriteHostFile(OnD("Algebra 2025.mkl"));
  const auto first = kernel::DosPathFromHost(OnD("Algebra 2024.mkl").string());
  const auto second = kernel::DosPathFromHost(OnD("Algebra 2025.mkl").string());
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  // This name sorts before the other two, so numbering aliases by sorted position would change
  // both of them.
  WriteHostFile(OnD("Algebra 2023.mkl"));
  EXPECT_EQ(kernel::DosPathFromHost(OnD("Algebra 2024.mkl").string()), first);
  EXPECT_EQ(kernel::HostPathFromDos(*second), OnD("Algebra 2025.mkl").string());
}

TEST_F(DosPaths, SecondSpellingOfAShortNameAndNonAnsiNamesGetAliases) {
  WriteHostFile(OnD("NOTES.TXT"), "upper");
  // Both names become NOTES.TXT in upper case. The one already spelled that way keeps it and the
  // other takes an alias.
  WriteHostFile(OnD("notes.txt"), "lower");
  WriteHostFile(OnD("\xE6\x97\xA5\xE8\xA8\x98.txt"), "diary");
  EXPECT_EQ(kernel::DosPathFromHost(OnD("NOTES.TXT").string()), "D:\\NOTES.TXT");
  const auto lower = kernel::DosPathFromHost(OnD("notes.txt").string());
  ASSERT_TRUE(lower);
  EXPECT_EQ(*lower, "D:\\NOTES~1.TXT");
  const auto diary = kernel::DosPathFromHost(OnD("\xE6\x97\xA5\xE8\xA8\x98.txt").string());
  ASSERT_TRUE(diary);
  EXPECT_EQ(kernel::HostPathFromDos(*diary), OnD("\xE6\x97\xA5\xE8\xA8\x98.txt").string());
  EXPECT_FALSE(kernel::HostPathFromDos("D:\\??.TXT"));
}

TEST_F(DosPaths, LongestDriveMappingWinsAndTheRootIsZ) {
  std::filesystem::create_directories(OnD("inner"));
  kernel::MapDrive('E', OnD("inner"));
  EXPECT_EQ(kernel::DosPathFromHost(OnD("inner").string()), "E:\\");
  EXPECT_EQ(kernel::DosPathFromHost("/"), "Z:\\");
  EXPECT_EQ(kernel::DosPathFromHost("/tmp"), "Z:\\TMP");
}

TEST_F(DosPaths, Windows1252NamesTravelAsUtf8) {
  WriteHostFile(OnD("\xC3\xA9t\xC3\xA9.txt"));  // "été.txt"
  // Case changes happen in Windows-1252, where the small letter is E9 and the capital C9; the host
  // name holds the same letter as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(kernel::DosPathFromHost(OnD("\xC3\xA9t\xC3\xA9.txt").string()), "D:\\\xC9T\xC9.TXT");
  EXPECT_EQ(kernel::HostPathFromDos("D:\\\xE9t\xE9.txt"), OnD("\xC3\xA9t\xC3\xA9.txt").string());
}

TEST_F(DosPaths, UpperCaseHostNamesStandForThemselvesOnlyWhereTheyExist) {
  WriteHostFile(OnD("CLASS/a long name.mkl"));
  WriteHostFile(OnD("class/OTHER.MKL"));
  EXPECT_EQ(kernel::DosPathFromHost(OnD("CLASS").string()), "D:\\CLASS");
  // CLASS belongs to the other directory here, so the lower-case one is reached through an alias
  // even in the middle of a path.
  EXPECT_EQ(kernel::DosPathFromHost(OnD("class/OTHER.MKL").string()), "D:\\CLASS~1\\OTHER.MKL");
  EXPECT_EQ(kernel::DosPathFromHost(OnD("CLASS/NEW.MKL").string()), "D:\\CLASS\\NEW.MKL");
  EXPECT_FALSE(kernel::DosPathFromHost(OnD("MISSING/X.TXT").string()));
}

}  // namespace
