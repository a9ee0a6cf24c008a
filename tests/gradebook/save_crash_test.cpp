// Saving processes killed at random moments, and two saving at once: the document's name
// always holds a whole file.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "document_files.h"
#include "gradebook/document/grade_book.h"
#include "kernel/dos_directory.h"
#include "save_loop_process.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 1;
constexpr int kKills = 300;
constexpr int kInPlaceKills = 100;

class SaveCrash : public DocumentFiles {
 protected:
  bool IsWholeImage(const Bytes& bytes) const {
    return bytes == Pattern(GRADE_BOOK_SIZE, kSeed) || bytes == Pattern(GRADE_BOOK_SIZE, kSeed + 1);
  }

  // Starts the loop and kills it after a random delay: the first few milliseconds start the
  // program, the rest are spent in its saves.
  void SaveAndKill(std::mt19937& random) {
    SaveLoopProcess saver(directory_, drive_c_, "CLASS.MKL", kSeed, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
    saver.Kill();
  }

  std::mt19937 Random() {
    const unsigned seed = std::random_device{}();
    RecordProperty("random_seed", static_cast<int>(seed));
    return std::mt19937(seed);
  }

  ino_t Inode(const std::string& name) const {
    struct stat info;
    return ::stat(Host(name).c_str(), &info) == 0 ? info.st_ino : 0;
  }
};

TEST_F(SaveCrash, AKilledSaveLeavesTheWholeOldOrNewFile) {
  Put("CLASS.MKL", Pattern(GRADE_BOOK_SIZE, kSeed));
  auto random = Random();
  bool secondSeen = false;
  for (int kill = 0; kill < kKills; ++kill) {
    SaveAndKill(random);
    const Bytes file = Get("CLASS.MKL");
    ASSERT_TRUE(IsWholeImage(file)) << "after kill " << kill;
    secondSeen = secondSeen || file == Pattern(GRADE_BOOK_SIZE, kSeed + 1);
  }
  // Each run saves the first image, then the second, over a file that holds the first: the
  // second seen shows the kills came while saving, not before the saves began.
  EXPECT_TRUE(secondSeen);
  // A side file that a kill left (only one named an instant before its rename can be) is not
  // there for DOS.
  const auto listed = kernel::ListDosDirectory(directory_);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].hostName, "CLASS.MKL");
}

// A file with a second hard link is rewritten in place: a kill may leave it part written, but
// then a whole copy of the new content is kept, until a later save finishes.
TEST_F(SaveCrash, AKilledRewriteInPlaceLeavesAWholeFileOrAWholeKeptCopy) {
  Put("CLASS.MKL", Pattern(GRADE_BOOK_SIZE, kSeed));
  fs::create_hard_link(Host("CLASS.MKL"), Host("LINK.MKL"));
  const ino_t inode = Inode("CLASS.MKL");
  auto random = Random();
  for (int kill = 0; kill < kInPlaceKills; ++kill) {
    SaveAndKill(random);
    ASSERT_EQ(Inode("CLASS.MKL"), inode);
    ASSERT_EQ(Inode("LINK.MKL"), inode);
    if (IsWholeImage(Get("CLASS.MKL"))) continue;
    const auto kept = KeptFiles();
    const auto copy = std::find_if(kept.begin(), kept.end(), [](const std::string& name) { return name[0] != '.'; });
    ASSERT_NE(copy, kept.end()) << "after kill " << kill;
    std::ifstream in(drive_c_ / "KEPT" / *copy, std::ios::binary);
    ASSERT_TRUE(IsWholeImage(Bytes(std::istreambuf_iterator<char>(in), {}))) << "after kill " << kill;
  }
}

// Two programs save the same file over and over while it is read: every read finds one whole
// image. A save that comes while the other program's holds the file fails cleanly (the file
// is held with exclusive access), so only the saves in all are sure to have succeeded.
TEST_F(SaveCrash, TwoSavingProgramsEachLeaveAWholeFile) {
  constexpr int kSecondSeed = kSeed + 2;
  Put("CLASS.MKL", Pattern(GRADE_BOOK_SIZE, kSeed));
  SaveLoopProcess first(directory_, drive_c_, "CLASS.MKL", kSeed, 40);
  SaveLoopProcess second(directory_, drive_c_, "CLASS.MKL", kSecondSeed, 40);
  int reads = 0;
  while (first.Running() || second.Running()) {
    const Bytes seen = Get("CLASS.MKL");
    ASSERT_TRUE(IsWholeImage(seen) || seen == Pattern(GRADE_BOOK_SIZE, kSecondSeed) ||
                seen == Pattern(GRADE_BOOK_SIZE, kSecondSeed + 1))
        << seen.size() << " bytes at read " << reads;
    ++reads;
  }
  const long firstSaved = first.Wait();
  const long secondSaved = second.Wait();
  EXPECT_GE(firstSaved, 0);
  EXPECT_GE(secondSaved, 0);
  EXPECT_GT(firstSaved + secondSaved, 0);
  EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
}

}  // namespace
