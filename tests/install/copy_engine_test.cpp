// The copy engine's items, passes and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "copy_fixture.h"
#include "install/copy_buffer.h"
#include "install/dos_services.h"
#include "kernel/disk_faults.h"
#include "kernel/drives.h"

namespace {

// With no section involved, the item comes straight from the argument and has position 0. Progress
// is reported at 0 before the file is copied and at 100 after it, and the begin and end events
// enclose the whole line.
TEST_F(CopyEngineTest, ASingleItemLineReportsItsEventsInOrder) {
  LoadScript("");
  source.Write("DISK2/F.TXT", "content");
  EXPECT_EQ(Copy("2:F.TXT"), 0u);
  EXPECT_EQ(recorder.Events(), (std::vector<CopyEvent>{
                                   {COPY_BEGIN, 0, ""},
                                   {COPY_FILTER, 0, "2:F.TXT"},
                                   {COPY_PROGRESS, 0, "2:F.TXT"},
                                   {COPY_PROGRESS, 100, "2:F.TXT"},
                                   {COPY_END, 0, ""},
                               }));
  EXPECT_EQ(destination.Read("APP/F.TXT"), "content");
}

TEST_F(CopyEngineTest, CopiesTheItemsOfASectionDiskByDisk) {
  LoadScript(
      "[files]\n"
      "2:TWO1.TXT, \"Two one\"\n"
      "1:ONE1.TXT, \"One one\"\n"
      "!:OTHER.TXT\n"
      "B:B.TXT\n"
      "2:TWO2.TXT\n"
      "ONE2.TXT\n");
  // Each file holds its own path, so the content of a copy tells which disk directory it was taken
  // from.
  for (const char* file : {"DISK1/ONE1.TXT", "DISK1/ONE2.TXT", "DISK2/TWO1.TXT", "DISK2/TWO2.TXT",
                           "DISKB/B.TXT", "OTHER/OTHER.TXT"})
    source.Write(file, file);

  EXPECT_EQ(Copy("#files"), 0u);
  EXPECT_EQ(recorder.ItemsBegun(),
            (std::vector<std::string>{"1:ONE1.TXT,\"One one\"", "ONE2.TXT",
                                      "2:TWO1.TXT,\"Two one\"", "2:TWO2.TXT", "B:B.TXT",
                                      "!:OTHER.TXT"}));
  // The filter event carries an item's position in the section, counted from 0, not its turn in
  // the copying. Disk 1 comes first with positions 1 and 5, the latter because an item without a
  // disk prefix counts as disk 1. Then come 0 and 4 for disk 2, 3 for disk B, and 2 for the "!"
  // item, which is last.
  std::vector<UINT> positions;
  for (const CopyEvent& event : recorder.EventsOf(COPY_FILTER)) positions.push_back(event.value);
  EXPECT_EQ(positions, (std::vector<UINT>{1, 5, 0, 4, 3, 2}));
  EXPECT_EQ(destination.Read("APP/ONE2.TXT"), "DISK1/ONE2.TXT");
  EXPECT_EQ(destination.Read("APP/OTHER.TXT"), "OTHER/OTHER.TXT");
}

TEST_F(CopyEngineTest, EmptySpecsAndMissingSectionsCopyNothing) {
  LoadScript("");
  EXPECT_EQ(Copy("", "0:"), 0u);
  EXPECT_EQ(Copy("1:F.TXT", ""), 0u);
  // An empty source or destination ends the call before any event is sent, whereas a section that
  // is not found still sends the end event.
  EXPECT_TRUE(recorder.Events().empty());
  EXPECT_EQ(Copy("#nosuchsection"), 0u);
  EXPECT_EQ(recorder.Events(), (std::vector<CopyEvent>{{COPY_END, 0, ""}}));
}

TEST_F(CopyEngineTest, FilteredItemsArePassedOver) {
  LoadScript("[files]\n1:*.*\n1:A.TXT\n");
  source.Write("DISK1/A.TXT", "a");
  source.Write("DISK1/B.TXT", "b");
  // Answering 0 to the filter passes the item over, and any other answer here lets it be copied.
  // Field 1 of "1:*.*" has the file name "*.*", so that item is refused. B.TXT is matched by
  // nothing else, so its absence shows that the wildcard was never expanded.
  recorder.Answer(COPY_FILTER, [](UINT, UINT, LPSTR item) {
    char pattern[80];
    GetScriptField(item, 1, pattern, sizeof pattern);
    return *FileNamePart(pattern) == '*' ? 0u : 1u;
  });
  EXPECT_EQ(Copy("#files"), 0u);
  EXPECT_EQ(recorder.ItemsBegun(), (std::vector<std::string>{"1:A.TXT"}));
  EXPECT_FALSE(destination.Exists("APP/B.TXT"));
}

TEST_F(CopyEngineTest, AWildcardCopiesEachMatchUnderItsOwnName) {
  LoadScript("");
  source.Write("DISK1/AB.TXT", "ab");
  source.Write("DISK1/AC.DAT", "ac");
  source.Write("DISK1/B.TXT", "b");
  EXPECT_EQ(Copy("1:A*.*"), 0u);
  EXPECT_EQ(destination.Read("APP/AB.TXT"), "ab");
  EXPECT_EQ(destination.Read("APP/AC.DAT"), "ac");
  EXPECT_FALSE(destination.Exists("APP/B.TXT"));
  EXPECT_EQ(recorder.EventsOf(COPY_PROGRESS).size(), 2u) << "one item, one bar step";
}

TEST_F(CopyEngineTest, ASysFileIsTakenFromItsDollarAlternate) {
  LoadScript("");
  source.Write("DISK1/DRIVER.SY$", "alternate");
  source.Write("DISK1/DRIVER.SYS", "plain");
  source.Write("DISK1/OTHER.SYS", "other");
  source.Write("SET.UP/DRIVER.SY$", "alternate");
  // Both forms of the file are present in the dotted directory too, so "plain" in the last check
  // can only mean that the alternate was passed over.
  source.Write("SET.UP/DRIVER.SYS", "plain");

  EXPECT_EQ(Copy("1:DRIVER.SYS"), 0u);
  EXPECT_EQ(destination.Read("APP/DRIVER.SYS"), "alternate");
  EXPECT_FALSE(destination.Exists("APP/DRIVER.SY$"));
  EXPECT_EQ(Copy("1:OTHER.SYS"), 0u);
  EXPECT_EQ(destination.Read("APP/OTHER.SYS"), "other");
  // A '.' in a directory name comes first, so the alternate is not looked for.
  EXPECT_EQ(Copy("D:\\SET.UP\\DRIVER.SYS", "0:SETUP"), 0u);
  EXPECT_EQ(destination.Read("APP/SETUP/DRIVER.SYS"), "plain");
}

TEST_F(CopyEngineTest, SysAlternatesMatchedByAWildcardKeepTheirOwnNames) {
  LoadScript("");
  source.Write("DISK1/ONE.SY$", "one");
  source.Write("DISK1/TWO.SY$", "two");
  // The disk holds no .SYS file at all, so the pattern has to be matched against the .SY$ names,
  // and each match gets its own name back with the usual extension.
  EXPECT_EQ(Copy("1:*.SYS"), 0u);
  EXPECT_EQ(destination.Read("APP/ONE.SYS"), "one");
  EXPECT_EQ(destination.Read("APP/TWO.SYS"), "two");
}

TEST_F(CopyEngineTest, TheDestinationDirectoryIsMadeOneLevelDeep) {
  LoadScript("");
  source.Write("DISK1/F.TXT", "f");
  EXPECT_EQ(Copy("1:F.TXT", "0:SUB"), 0u);
  EXPECT_EQ(destination.Read("APP/SUB/F.TXT"), "f");

  recorder.Answer(COPY_ERROR, COPY_ANSWER_RETRY);  // no answer saves the line
  // APP\A does not exist, and making APP\A\B would take two new levels. The line fails with 3, the
  // DOS code for a path not found, and returns that same code.
  EXPECT_EQ(Copy("1:F.TXT", "0:A\\B"), 3u);
  // Both iterators below must come from one vector, so the events are held in a variable. Only the
  // last two matter, as the successful copy before this one has left events of its own.
  auto events = recorder.Events();
  EXPECT_EQ(std::vector<CopyEvent>(events.end() - 2, events.end()),
            (std::vector<CopyEvent>{{COPY_ERROR, 3, "E:\\APP\\A\\B"}, {COPY_END, 3, ""}}));
}

TEST_F(CopyEngineTest, AReadOnlyDestinationFileIsLeftAsItWas) {
  LoadScript("");
  source.Write("DISK1/RO.TXT", "new");
  source.Write("DISK1/RW.TXT", "new");
  destination.Write("APP/RO.TXT", "old");
  destination.Write("APP/RW.TXT", "old");
  std::filesystem::permissions(destination.Host("APP/RO.TXT"), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read);
  // One pattern matches both files, which shows that the read-only one is skipped without an error
  // and does not keep the other from being replaced.
  EXPECT_EQ(Copy("1:R?.TXT"), 0u);
  EXPECT_EQ(destination.Read("APP/RO.TXT"), "old");
  EXPECT_EQ(destination.Read("APP/RW.TXT"), "new");
  EXPECT_TRUE(recorder.EventsOf(COPY_ERROR).empty());
}

TEST_F(CopyEngineTest, ACopyKeepsTheDateAndTimeOfItsSource) {
  LoadScript("");
  // DOS packs a date as years since 1980 from bit 9, the month from bit 5 and the day below it. A
  // time has the hour from bit 11, the minute from bit 5 and the seconds halved, so the 7 here
  // means 14 seconds.
  constexpr WORD date = ((1994 - 1980) << 9) | (2 << 5) | 3;
  constexpr WORD time = (8 << 11) | (30 << 5) | 7;
  // One file is longer than a 16-bit count can express (65535). The other has no bytes to write,
  // yet it must still be created and given its source's date and time.
  source.Write("DISK1/FULL.TXT", std::string(100000, 'f'));
  source.Write("DISK1/EMPTY.TXT", "");
  // The stamp has to be set after the content, because writing a file changes its time.
  SetDateAndTime("D:\\DISK1\\FULL.TXT", date, time);
  SetDateAndTime("D:\\DISK1\\EMPTY.TXT", date, time);
  EXPECT_EQ(Copy("1:*.TXT"), 0u);
  EXPECT_EQ(destination.Read("APP/FULL.TXT"), std::string(100000, 'f'));
  EXPECT_EQ(DateAndTime("E:\\APP\\FULL.TXT"), std::make_pair(date, time));
  EXPECT_EQ(DateAndTime("E:\\APP\\EMPTY.TXT"), std::make_pair(date, time));
}

TEST_F(CopyEngineTest, AllFilesOfALineShareOneBuffer) {
  LoadScript("[files]\n1:A.TXT\n2:B.TXT\n1:C*.TXT\n");
  for (const char* file : {"DISK1/A.TXT", "DISK2/B.TXT", "DISK1/C1.TXT", "DISK1/C2.TXT"})
    source.Write(file, file);
  std::vector<HGLOBAL> buffers;
  // A progress event falls while a line is running, so the buffer can be looked at in use. The
  // answer must not be 0, which would end the line.
  recorder.Answer(COPY_PROGRESS, [&](UINT, UINT, LPSTR) {
    EXPECT_EQ(CopyBuffer.useCount, 1);
    buffers.push_back(CopyBuffer.memory);
    return 1u;
  });
  EXPECT_EQ(Copy("#files"), 0u);
  // Three items with two progress events each make 6, even though the wildcard item copies two
  // files. The check is fatal because front() below needs a vector that is not empty.
  ASSERT_EQ(buffers.size(), 6u);
  EXPECT_NE(buffers.front(), nullptr);
  EXPECT_EQ(std::count(buffers.begin(), buffers.end(), buffers.front()), 6);
  EXPECT_EQ(CopyBuffer.useCount, 0);
  EXPECT_EQ(CopyBuffer.memory, nullptr);
}

TEST_F(CopyEngineTest, QuittingStopsTheLine) {
  LoadScript("[files]\n1:A.TXT\n1:B.TXT\n");
  source.Write("DISK1/A.TXT", "a");
  source.Write("DISK1/B.TXT", "b");
  // Refusing only at 100 lets A.TXT be finished before the line stops, which is why its copy
  // exists and the result is the code for quitting after an item.
  recorder.Answer(COPY_PROGRESS, [](UINT, UINT value, LPSTR) { return value == 100 ? 0u : 1u; });
  EXPECT_EQ(Copy("#files"), COPY_QUIT_AFTER_ITEM);
  EXPECT_TRUE(destination.Exists("APP/A.TXT"));
  EXPECT_FALSE(destination.Exists("APP/B.TXT"));

  // Now the report at 0 is refused as well, so the line stops before B.TXT is opened for copying.
  // The end event is still sent and carries the quit code.
  recorder.Answer(COPY_PROGRESS, 0);
  EXPECT_EQ(Copy("1:B.TXT"), COPY_QUIT_BEFORE_ITEM);
  EXPECT_FALSE(destination.Exists("APP/B.TXT"));
  EXPECT_EQ(recorder.Events().back(), (CopyEvent{COPY_END, COPY_QUIT_BEFORE_ITEM, ""}));
}

}  // namespace

namespace {

// Where the host cannot copy inside its kernel (a file system without such a copy, or two of
// different kinds), every byte goes through the shared buffer and the copy is the same: its
// content, its date and time, its events.
TEST_F(CopyEngineTest, ACopyTheHostCannotMakeInsideItsKernelGoesThroughTheBuffer) {
  LoadScript("");
  constexpr WORD date = ((1993 - 1980) << 9) | (5 << 5) | 17;
  constexpr WORD time = (17 << 11) | (5 << 5) | 2;
  // This takes at least three transfers of up to 65535 bytes, and as the length is odd, a buffer
  // of even size always ends on a partly filled piece.
  const std::string content(150001, 'b');
  source.Write("DISK1/BIG.BIN", content);
  SetDateAndTime("D:\\DISK1\\BIG.BIN", date, time);

  kernel::SimulateNoKernelCopy();
  EXPECT_EQ(Copy("1:BIG.BIN"), 0u);
  EXPECT_EQ(destination.Read("APP/BIG.BIN"), content);
  EXPECT_EQ(DateAndTime("E:\\APP\\BIG.BIN"), std::make_pair(date, time));
  // The simulated failure is lifted before the second copy, so that one depends only on source and
  // destination being on different file systems.
  kernel::ClearDiskFaults();

  // /dev/shm is normally held in memory on Linux, apart from the file system of the other drives.
  // mkdtemp writes the final name over the X's, so this must be an array that can be changed.
  char pattern[] = "/dev/shm/install-test-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  kernel::MapDrive('M', pattern);
  EXPECT_EQ(Copy("1:BIG.BIN", "M:\\APP"), 0u);
  std::ifstream copy(std::filesystem::path(pattern) / "APP" / "BIG.BIN", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), content);
  EXPECT_EQ(DateAndTime("M:\\APP\\BIG.BIN"), std::make_pair(date, time));
  kernel::UnmapDrive('M');
  std::filesystem::remove_all(pattern);
  EXPECT_TRUE(recorder.EventsOf(COPY_ERROR).empty());
}

}  // namespace

namespace {

// What another process does to the disks between two items of one line, through the shell.
struct ChangeBehind {
  const char* name;
  const char* command;  // run in the drives' host directories: $D the disks', $E the destination's
  const char* expectedFile;
  const char* absentFile;
  // False only where the command itself has to bring the file onto the disk. If B.TXT were there
  // from the start, the item would be found without a second look at the directory.
  bool diskHoldsB = true;  // B.TXT is on the disk from the start
};
// GoogleTest finds this by argument lookup and prints the name of a failing case instead of the
// raw bytes of the struct.
void PrintTo(const ChangeBehind& change, std::ostream* out) { *out << change.name; }

class CopyChangedBehind : public CopyEngineTest, public testing::WithParamInterface<ChangeBehind> {};

// The line reads each directory once, yet a name another process makes or takes away between
// two items is seen at the next: a file made in another case is the one the copy replaces, a
// file gone is made afresh, a file that came onto the disk is found.
TEST_P(CopyChangedBehind, IsSeenByTheNextItem) {
  LoadScript("[files]\n1:A.TXT\n1:B.TXT\n1:C.TXT\n");
  source.Write("DISK1/A.TXT", "a");
  source.Write("DISK1/C.TXT", "c");
  if (GetParam().diskHoldsB) source.Write("DISK1/B.TXT", "b");
  destination.Write("APP/c.txt", "old c");
  const std::string command = "D='" + source.Host("").string() + "' E='" + destination.Host("").string() + "'; " +
                              GetParam().command;
  // The report of 100 for A.TXT comes once its copy is done and before B.TXT begins, so the
  // command runs exactly once and between two items, after the directories have been read.
  recorder.Answer(COPY_PROGRESS, [&](UINT, UINT value, LPSTR item) {
    if (value == 100 && std::string(item) == "1:A.TXT") {
      EXPECT_EQ(std::system(command.c_str()), 0);
    }
    return 1u;
  });
  // An error would not stop the line, so the later items still get their turn, and the check for
  // error events below is what reveals a failure.
  recorder.Answer(COPY_ERROR, COPY_ANSWER_GO_ON);
  EXPECT_EQ(Copy("#files"), 0u);
  EXPECT_TRUE(recorder.EventsOf(COPY_ERROR).empty());
  EXPECT_TRUE(destination.Exists(GetParam().expectedFile)) << GetParam().expectedFile;
  EXPECT_FALSE(destination.Exists(GetParam().absentFile)) << GetParam().absentFile;
}

// The line keeps the directories its paths went through, yet a directory another process moves
// away between two items, or puts another in the place of, is left behind at the next item: the
// new one is read and written, the old one not.
TEST_F(CopyEngineTest, DirectoriesMovedBehindAreLeftAtTheNextItem) {
  LoadScript("[files]\n1:A.TXT\n1:B.TXT\n");
  source.Write("DISK1/A.TXT", "a");
  source.Write("DISK1/B.TXT", "old b");
  // The steps are joined by &&, so one that fails makes the whole command return nonzero and the
  // test reports it. The old disk directory keeps "old b" and the new one gets "new b", so the
  // content of the copy tells which of them was read.
  const std::string command = "D='" + source.Host("").string() + "' E='" + destination.Host("").string() +
                              "'; mv \"$E/APP\" \"$E/OLD\" && mkdir \"$E/APP\" && mv \"$D/DISK1\" \"$D/OLD1\" && "
                              "mkdir \"$D/DISK1\" && printf 'new b' > \"$D/DISK1/B.TXT\"";
  recorder.Answer(COPY_PROGRESS, [&](UINT, UINT value, LPSTR item) {
    if (value == 100 && std::string(item) == "1:A.TXT") {
      EXPECT_EQ(std::system(command.c_str()), 0);
    }
    return 1u;
  });
  EXPECT_EQ(Copy("#files"), 0u);
  EXPECT_TRUE(recorder.EventsOf(COPY_ERROR).empty());
  EXPECT_EQ(destination.Read("APP/B.TXT"), "new b");
  // A.TXT was copied before the move, so it went along with the old directory and is not in the
  // new one.
  EXPECT_EQ(destination.Read("OLD/A.TXT"), "a");
  EXPECT_FALSE(destination.Exists("OLD/B.TXT"));
  EXPECT_FALSE(destination.Exists("APP/A.TXT"));
}

// A link out of the drive put in the place of the destination between two items is not
// written through, though the line had kept the directory it replaced: the line fails.
TEST_F(CopyEngineTest, ALinkOutPutInTheWayBehindIsNotWrittenThrough) {
  TempDrive outside{'O'};
  LoadScript("[files]\n1:A.TXT\n1:B.TXT\n");
  source.Write("DISK1/A.TXT", "a");
  source.Write("DISK1/B.TXT", "b");
  const std::string command = "E='" + destination.Host("").string() + "'; mv \"$E/APP\" \"$E/OLD\" && ln -s '" +
                              outside.Host("").string() + "' \"$E/APP\"";
  recorder.Answer(COPY_PROGRESS, [&](UINT, UINT value, LPSTR item) {
    if (value == 100 && std::string(item) == "1:A.TXT") {
      EXPECT_EQ(std::system(command.c_str()), 0);
    }
    return 1u;
  });
  // Any error code will do. What counts is where B.TXT did not go: neither through the link to the
  // other drive nor into the directory that was moved to OLD.
  EXPECT_NE(Copy("#files"), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(outside.Host("")));
  EXPECT_FALSE(destination.Exists("OLD/B.TXT"));
}

// In each case the two paths differ only in letter case, so the host must tell cases apart. A
// b.txt already in the destination keeps its name when B.TXT is copied over it, while a file made
// afresh takes the item's spelling, even if the disk has it as b.txt.
INSTANTIATE_TEST_SUITE_P(
    Changes, CopyChangedBehind,
    testing::Values(ChangeBehind{"AppearsInTheDestination",
                                 "printf old > \"$E/APP/b.txt\"", "APP/b.txt", "APP/B.TXT"},
                    ChangeBehind{"VanishesFromTheDestination", "rm \"$E/APP/c.txt\"", "APP/C.TXT", "APP/c.txt"},
                    ChangeBehind{"AppearsOnTheDisk", "printf b > \"$D/DISK1/b.txt\"", "APP/B.TXT", "APP/b.txt",
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
