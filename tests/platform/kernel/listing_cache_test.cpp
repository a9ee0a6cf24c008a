// The listing cache against changes the host makes behind it, during a hold and between two.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dos_call.h"
#include "kernel/kernel.h"
#include "kernel/win16_listing_cache.h"
#include "temporary_drives.h"

namespace {

namespace fs = std::filesystem;

void PutFile(const fs::path& path, const char* contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << contents;
}

struct ChangeBehind {
  const char* name;
  void (*change)(const fs::path& drive);
  const char* file;      // as DOS names it
  const char* contents;  // what it reads after the change, or null when it is gone
};
void PrintTo(const ChangeBehind& change, std::ostream* out) { *out << change.name; }

const ChangeBehind kChanges[] = {
    ChangeBehind{"AFileAppears", [](const fs::path& d) { PutFile(d / "APP/new.txt", "new"); }, "D:\\APP\\NEW.TXT",
                 "new"},
    ChangeBehind{"AFileGoes", [](const fs::path& d) { fs::remove(d / "APP/OLD.TXT"); }, "D:\\APP\\OLD.TXT",
                 nullptr},
    ChangeBehind{"AFileIsRenamed", [](const fs::path& d) { fs::rename(d / "APP/Mixed.txt", d / "APP/other.txt"); },
                 "D:\\APP\\MIXED.TXT", nullptr},
    ChangeBehind{"TheDirectoryIsReplaced",
                 [](const fs::path& d) {
                   fs::rename(d / "APP", d / "GONE");
                   PutFile(d / "APP/OLD.TXT", "replaced");
                 },
                 "D:\\APP\\OLD.TXT", "replaced"},
    ChangeBehind{"TheDriveFolderIsReplaced",
                 [](const fs::path& d) {
                   fs::rename(d, d.parent_path() / "gone");
                   PutFile(d / "APP/OLD.TXT", "another drive");
                 },
                 "D:\\APP\\OLD.TXT", "another drive"},
    // No watch of the drive's folder hears this: only a look at the folder tells.
    ChangeBehind{"TheDriveFoldersParentIsReplaced",
                 [](const fs::path& d) {
                   const fs::path parent = d.parent_path();
                   const fs::path aside = parent.string() + "-aside";
                   fs::rename(parent, aside);
                   PutFile(d / "APP/OLD.TXT", "another drive");
                   fs::rename(aside, parent / "old");
                 },
                 "D:\\APP\\OLD.TXT", "another drive"}};

class CachedDrives : public TemporaryDrives {
 protected:
  static std::string Read(const char* path) {
    const HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return "(none)";
    char buffer[64] = {};
    const UINT count = _lread(file, buffer, sizeof buffer);
    _lclose(file);
    return std::string(buffer, count);
  }
};

class ListingCache : public CachedDrives, public testing::WithParamInterface<std::tuple<ChangeBehind, bool>> {};

// What a first look kept (the directory, its listing, the file's absence or presence) gives way
// to what the host holds after the change, whether the cache was held throughout or let go and
// taken again between the looks.
TEST_P(ListingCache, SeesWhatChangedBehindIt) {
  const auto& [change, heldThroughout] = GetParam();
  PutFile(OnD("APP/OLD.TXT"), "old");
  PutFile(OnD("APP/Mixed.txt"), "mixed");
  Win16BeginListingCache();
  EXPECT_EQ(Read("D:\\APP\\OLD.TXT"), "old");
  EXPECT_EQ(Read("D:\\APP\\NEW.TXT"), "(none)");
  EXPECT_EQ(Read("D:\\APP\\MIXED.TXT"), "mixed");
  if (!heldThroughout) Win16EndListingCache();
  change.change(OnD("APP").parent_path());
  if (!heldThroughout) Win16BeginListingCache();
  EXPECT_EQ(Read(change.file), change.contents ? change.contents : "(none)");
  Win16EndListingCache();
}

INSTANTIATE_TEST_SUITE_P(Changes, ListingCache, testing::Combine(testing::ValuesIn(kChanges), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "WhileHeld" : "BetweenHolds");
                         });

// The directory now in a watched one's place is watched in its turn: what changes in it later
// is seen too.
TEST_F(CachedDrives, WatchesADirectoryPutInTheWayOfAWatchedOne) {
  PutFile(OnD("APP/OLD.TXT"), "old");
  Win16BeginListingCache();
  EXPECT_EQ(Read("D:\\APP\\OLD.TXT"), "old");
  fs::rename(OnD("APP"), OnD("GONE"));
  PutFile(OnD("APP/OLD.TXT"), "replaced");
  EXPECT_EQ(Read("D:\\APP\\OLD.TXT"), "replaced");
  EXPECT_EQ(Read("D:\\APP\\NEW.TXT"), "(none)");
  PutFile(OnD("APP/new.txt"), "new");
  EXPECT_EQ(Read("D:\\APP\\NEW.TXT"), "new");
  Win16EndListingCache();
}

// The directories a hold opened are closed at its end, so that one removed after the work is
// freed by its removal: no descriptor of the process still leads into it.
TEST_F(CachedDrives, HoldsNoDirectoryOpenOnceLetGo) {
  PutFile(OnD("APP/OLD.TXT"), "old");
  const auto descriptorsInApp = [&] {
    int count = 0;
    for (const auto& descriptor : fs::directory_iterator("/proc/self/fd")) {
      std::error_code unreadable;
      const fs::path target = fs::read_symlink(descriptor.path(), unreadable);
      if (!unreadable && target == fs::canonical(OnD("APP"))) ++count;
    }
    return count;
  };
  Win16BeginListingCache();
  EXPECT_EQ(Read("D:\\APP\\OLD.TXT"), "old");
  EXPECT_GT(descriptorsInApp(), 0) << "the hold keeps the directory open";
  Win16EndListingCache();
  EXPECT_EQ(descriptorsInApp(), 0);
}

// A moment may see the host as its first look did, but a change made behind it is seen by the
// first path of the next moment, the drive's folder replaced included.
class ListingMoment : public CachedDrives, public testing::WithParamInterface<ChangeBehind> {};

TEST_P(ListingMoment, GivesWayToWhatChangedDuringIt) {
  const auto& change = GetParam();
  PutFile(OnD("APP/OLD.TXT"), "old");
  PutFile(OnD("APP/Mixed.txt"), "mixed");
  Win16BeginListingCache();
  Win16BeginListingMoment();
  EXPECT_EQ(Read("D:\\APP\\OLD.TXT"), "old");
  EXPECT_EQ(Read("D:\\APP\\NEW.TXT"), "(none)");
  EXPECT_EQ(Read("D:\\APP\\MIXED.TXT"), "mixed");
  change.change(OnD("APP").parent_path());
  Read(change.file);  // whichever it sees, it must not keep
  Win16EndListingMoment();
  Win16BeginListingMoment();
  EXPECT_EQ(Read(change.file), change.contents ? change.contents : "(none)");
  Win16EndListingMoment();
  Win16EndListingCache();
}

INSTANTIATE_TEST_SUITE_P(Changes, ListingMoment, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A create the host refuses because it changed behind the moment (a name the moment saw free is
// taken, a file it saw is gone) is made again once the moment has looked anew, as it would be
// had the moment seen the change: a copy's item holds one moment for all its files.
struct CreateAfterChange {
  const char* name;
  void (*change)(const fs::path& app);
  const char* file;
};
void PrintTo(const CreateAfterChange& change, std::ostream* out) { *out << change.name; }

const CreateAfterChange kCreatesAfterChanges[] = {
    {"AFileAppearsUnderTheName", [](const fs::path& app) { PutFile(app / "NEW.TXT", "new"); }, "D:\\APP\\NEW.TXT"},
    {"AFileGoes", [](const fs::path& app) { fs::remove(app / "OLD.TXT"); }, "D:\\APP\\OLD.TXT"},
};

class CreateInAMoment : public CachedDrives, public testing::WithParamInterface<CreateAfterChange> {};

TEST_P(CreateInAMoment, IsMadeAsTheHostHoldsItNow) {
  const auto& change = GetParam();
  PutFile(OnD("APP/OLD.TXT"), "old");
  Win16BeginListingCache();
  Win16BeginListingMoment();
  EXPECT_EQ(Read("D:\\APP\\OLD.TXT"), "old");
  EXPECT_EQ(Read("D:\\APP\\NEW.TXT"), "(none)");
  change.change(OnD("APP"));
  const HFILE made = _lcreat(change.file, 0);
  ASSERT_NE(made, HFILE_ERROR);
  EXPECT_EQ(_lwrite(made, "made", 4), 4u);
  _lclose(made);
  EXPECT_EQ(Read(change.file), "made");
  Win16EndListingMoment();
  Win16EndListingCache();
  EXPECT_EQ(Read(change.file), "made");
}

INSTANTIATE_TEST_SUITE_P(Changes, CreateInAMoment, testing::ValuesIn(kCreatesAfterChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// What a search saw of a file spares its open in the same moment a look at the host, but what
// is opened is checked once more: a file put aside since for something else is refused, and
// nothing waits on a FIFO put in its place.
struct SeenThenChanged {
  const char* name;
  void (*change)(const fs::path& file);
  bool readable;   // opens for reading after the change
  bool writable;   // opens for writing, and is created over, after the change
};
void PrintTo(const SeenThenChanged& change, std::ostream* out) { *out << change.name; }

const SeenThenChanged kSeenThenChanged[] = {
    {"Unchanged", [](const fs::path&) {}, true, true},
    {"ReplacedByAFifo",
     [](const fs::path& file) {
       fs::remove(file);
       ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
     },
     false, false},
    {"ReplacedByADirectory",
     [](const fs::path& file) {
       fs::remove(file);
       fs::create_directory(file);
     },
     false, false},
    {"MadeReadOnly", [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }, true, false},
    {"Removed", [](const fs::path& file) { fs::remove(file); }, false, true},
};

class SearchInAMoment : public CachedDrives, public testing::WithParamInterface<SeenThenChanged> {};

TEST_P(SearchInAMoment, LetsTheOpenCheckWhatItReached) {
  const auto& change = GetParam();
  PutFile(OnD("APP/SEEN.TXT"), "seen");
  PutFile(OnD("APP/FIRST.TXT"), "first");
  Win16BeginListingCache();
  Win16BeginListingMoment();
  std::array<char, DOS_FIND_BUFFER_SIZE> found{};
  SetTransferArea(found.data());
  ASSERT_EQ(DosResultOf(CallDos(0x4E00, "D:\\APP\\*.*", 0)), 0);
  ASSERT_STREQ(&found[DOS_FIND_NAME], "FIRST.TXT");
  EXPECT_EQ(Read("D:\\APP\\FIRST.TXT"), "first");  // as a copy opens the files found, one by one
  change.change(OnD("APP/SEEN.TXT"));
  EXPECT_EQ(Read("D:\\APP\\SEEN.TXT"), change.readable ? "seen" : "(none)");
  const HFILE written = _lopen("D:\\APP\\SEEN.TXT", OF_READWRITE);
  EXPECT_EQ(written != HFILE_ERROR, change.writable && change.readable);
  if (written != HFILE_ERROR) _lclose(written);
  const HFILE created = _lcreat("D:\\APP\\SEEN.TXT", 0);
  EXPECT_EQ(created != HFILE_ERROR, change.writable);
  if (created != HFILE_ERROR) _lclose(created);
  Win16EndListingMoment();
  Win16EndListingCache();
}

INSTANTIATE_TEST_SUITE_P(Changes, SearchInAMoment, testing::ValuesIn(kSeenThenChanged),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
