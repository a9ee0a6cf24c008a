/*
 * Creates host files with long names and checks the short DOS names given to them, in both
 * directions between host and DOS paths. The aliases have to be unique within a directory and stay
 * the same while files come and go around them. Some tests also open and save through an alias, to
 * see that it reaches the right host file. The last test counts the alias records kept under the
 * data directory as directories appear and vanish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kernel/dos_directory.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/dos_paths.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

class DosAliases : public TemporaryDrives {
 protected:
  std::string DosPathOf(std::string_view hostName) const {
    // The text in parentheses lets a missing path be compared and printed like any other string.
    return kernel::DosPathFromHost(OnD(hostName).string()).value_or("(none)");
  }

  // Rewrites the file a DOS path names, as a save through that path does.
  static bool WriteThroughDos(const std::string& path, std::string_view contents) {
    const HFILE file = _lcreat(path.c_str(), 0);
    if (file == HFILE_ERROR) return false;
    // A short write does not return at once, because the file still has to be closed.
    const bool written = _lwrite(file, contents.data(), static_cast<UINT>(contents.size())) == contents.size();
    // The close stands first, so it happens even when the write failed.
    return _lclose(file) == 0 && written;
  }
};

TEST_F(DosAliases, ALoneLongNameHasThePlainAlias) {
  WriteHostFile(OnD("Algebra 2024.mkl"));
  // The space is dropped, six letters are kept before ~1, and the extension is in capitals.
  EXPECT_EQ(DosPathOf("Algebra 2024.mkl"), "D:\\ALGEBR~1.MKL");
}

// Each sibling sorts before or after the open file, shares its short form, or is a host file
// spelled like its alias; none of them may take the alias, and none may once they are gone.
TEST_F(DosAliases, AnAliasStaysWithItsFileWhateverAppearsAndGoesAroundIt) {
  WriteHostFile(OnD("Algebra 2025.mkl"), "the class");
  const std::string path = DosPathOf("Algebra 2025.mkl");
  ASSERT_EQ(path, "D:\\ALGEBR~1.MKL");
  // Stays open until the siblings are gone, so the alias is tested while a program holds the file.
  const HFILE open = _lopen(path.c_str(), OF_READ);
  ASSERT_NE(open, HFILE_ERROR);

  const std::vector<std::string> siblings = {"Algebra 2024.mkl", "Algebra 2026.mkl", "ALGEBR~1.MKL",
                                             "algebra 2025.MKL", "Algebra.mkl", "ALGEBR~2.MKL"};
  // Starts with the open file's own path, so a sibling given that alias fails the insertion below.
  std::set<std::string> seen = {path};
  for (const auto& sibling : siblings) {
    // Each sibling holds its own name, which later tells whether a save went to the wrong file.
    WriteHostFile(OnD(sibling), sibling);
    EXPECT_EQ(DosPathOf("Algebra 2025.mkl"), path) << "after adding " << sibling;
    const std::string siblingPath = DosPathOf(sibling);
    EXPECT_TRUE(seen.insert(siblingPath).second) << sibling << " was given " << siblingPath << " again";
    EXPECT_EQ(kernel::HostPathFromDos(siblingPath), OnD(sibling).string());
  }
  // Two host files could answer to this path: the long name that owns the alias and the one really
  // spelled ALGEBR~1.MKL. The save has to reach the first and leave the second as it was.
  ASSERT_TRUE(WriteThroughDos(path, "saved"));
  EXPECT_EQ(ReadHostFile(OnD("Algebra 2025.mkl")), "saved");
  EXPECT_EQ(ReadHostFile(OnD("ALGEBR~1.MKL")), "ALGEBR~1.MKL");

  for (const auto& sibling : siblings) {
    std::filesystem::remove(OnD(sibling));
    EXPECT_EQ(DosPathOf("Algebra 2025.mkl"), path) << "after removing " << sibling;
  }
  EXPECT_EQ(_lclose(open), 0);
  // One entry is left, so neither the save nor the aliases put a further file into the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(OnD("")), {}), 1);
}

TEST_F(DosAliases, AnAliasGivenOnceIsTheSameForEveryLookAtTheDirectory) {
  WriteHostFile(OnD("Term Report.text"));
  WriteHostFile(OnD("Term Reports.text"));
  // Listed before the third name appears; the lookups below come after it and still have to agree
  // with this list.
  const auto entries = kernel::ListDosDirectory(OnD(""));
  WriteHostFile(OnD("Term Reported.text"));
  for (const auto& entry : entries) EXPECT_EQ(DosPathOf(entry.hostName), "D:\\" + entry.dosName) << entry.hostName;
}

TEST_F(DosAliases, EveryOneOfManyNamesSharingAShortFormHasItsOwnDosName) {
  // ALGEBR~ leaves room for one digit in an eight-character name, far too few for 200 files, so
  // the short forms have to vary in some other way.
  constexpr int kNames = 200;
  std::vector<std::string> hostNames;
  for (int n = 0; n < kNames; ++n) {
    hostNames.push_back("Algebra section " + std::to_string(n) + ".mkl");
    WriteHostFile(OnD(hostNames.back()), hostNames.back());
  }
  std::set<std::string> dosPaths;
  for (const auto& hostName : hostNames) {
    const std::string dosPath = DosPathOf(hostName);
    ASSERT_NE(dosPath, "(none)") << hostName;
    EXPECT_TRUE(dosPaths.insert(dosPath).second) << dosPath << " twice";
    // Uniqueness alone is not enough: the alias also has to lead back to the file it was given to.
    EXPECT_EQ(kernel::HostPathFromDos(dosPath), OnD(hostName).string());
  }
  EXPECT_EQ(kernel::ListDosDirectory(OnD("")).size(), static_cast<std::size_t>(kNames));
}

// A record outlives its directory only until another directory gets one.
TEST_F(DosAliases, TheRecordsOfDirectoriesThatAreGoneAreRemoved) {
  const auto records = Root() / "data/win16/aliases";
  // Created beforehand because iterating over a directory that does not exist throws.
  std::filesystem::create_directories(records);
  const auto count = [&] {
    return std::count_if(std::filesystem::directory_iterator(records), {},
                         [](const auto& entry) { return entry.path().filename() != "lock"; });
  };
  // The start of the task has looked at the folders above the host's current directory.
  const auto others = count();
  // Counts afresh at each call and takes off the records that were there before the test made its
  // own.
  const auto recordCount = [&] { return count() - others; };
  WriteHostFile(OnD("first/Algebra 2024.mkl"));
  EXPECT_EQ(DosPathOf("first/Algebra 2024.mkl"), "D:\\FIRST\\ALGEBR~1.MKL");
  EXPECT_EQ(recordCount(), 1);
  WriteHostFile(OnD("second/Geometry 2024.mkl"));
  EXPECT_EQ(DosPathOf("second/Geometry 2024.mkl"), "D:\\SECOND\\GEOMET~1.MKL");
  EXPECT_EQ(recordCount(), 2);
  std::filesystem::remove_all(OnD("first"));
  WriteHostFile(OnD("third/Biology 2024.mkl"));
  EXPECT_EQ(DosPathOf("third/Biology 2024.mkl"), "D:\\THIRD\\BIOLOG~1.MKL");
  // One record went with the first directory and one came for the third: 2 - 1 + 1 = 2.
  EXPECT_EQ(recordCount(), 2);
  // The cleanup has to spare directories that still exist, so this alias is unchanged.
  EXPECT_EQ(DosPathOf("second/Geometry 2024.mkl"), "D:\\SECOND\\GEOMET~1.MKL");
}

}  // namespace
