// The copy engine asking for disks and reporting errors.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "copy_fixture.h"
#include "install/copy_buffer.h"
#include "install/installer_globals.h"
#include "kernel/allocation_failures.h"
#include "kernel/disk_faults.h"
#include "kernel/drives.h"

namespace {

TEST_F(CopyEngineTest, ADirectoryGivenForTheDiskStaysInForce) {
  LoadScript("[files]\n2:A.TXT\n2:B.TXT\n");
  source.Write("NEW/DISK2/A.TXT", "a");
  source.Write("NEW/DISK2/B.TXT", "b");
  recorder.Answer(COPY_NEEDDISK, [](UINT, UINT, LPSTR directory) {
    // What the insert-disk dialog does when the user confirms a path.
    std::strcpy(directory, "D:\\NEW\\DISK2");
    std::strcpy(SourceDir, directory);
    return COPY_ANSWER_RETRY;
  });
  EXPECT_EQ(Copy("#files"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_NEEDDISK),
            (std::vector<CopyEvent>{{COPY_NEEDDISK, '2', "D:\\DISK2"}}));
  EXPECT_EQ(destination.Read("APP/A.TXT"), "a");
  EXPECT_EQ(destination.Read("APP/B.TXT"), "b");
}

TEST_F(CopyEngineTest, NoDiskReportsTheFileAsNotFound) {
  LoadScript("[files]\n2:A.TXT\n2:B.TXT\n");
  recorder.Answer(COPY_NEEDDISK, COPY_ANSWER_GO_ON);
  recorder.Answer(COPY_ERROR, COPY_ANSWER_GO_ON);
  EXPECT_EQ(Copy("#files"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_NEEDDISK),
            (std::vector<CopyEvent>{{COPY_NEEDDISK, '2', "D:\\DISK2"}, {COPY_NEEDDISK, '2', "D:\\DISK2"}}))
      << "an ignored item asks for its disk again with the next";
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR),
            (std::vector<CopyEvent>{{COPY_ERROR, 2, "D:\\DISK2\\A.TXT"}, {COPY_ERROR, 2, "D:\\DISK2\\B.TXT"}}));
  EXPECT_EQ(recorder.EventsOf(COPY_PROGRESS).size(), 4u) << "ignored items count as done";
}

TEST_F(CopyEngineTest, StoppingAtTheDiskPromptEndsTheLine) {
  LoadScript("");
  EXPECT_EQ(Copy("README.TXT"), 2u);
  EXPECT_EQ(recorder.EventsOf(COPY_NEEDDISK), (std::vector<CopyEvent>{{COPY_NEEDDISK, 'R', ""}}))
      << "a bare name is looked for in the current directory";
  EXPECT_EQ(recorder.Events().back(), (CopyEvent{COPY_END, 2, ""}));
}

TEST_F(CopyEngineTest, NoBufferAtAllIsReportedAndRetried) {
  LoadScript("");
  source.Write("DISK1/F.TXT", "f");
  kernel::FailAllocationsOfAtLeast(1);
  recorder.Answer(COPY_ERROR, [](UINT, UINT, LPSTR) {
    kernel::ClearAllocationFailures();
    return COPY_ANSWER_RETRY;
  });
  EXPECT_EQ(Copy("1:F.TXT"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR), (std::vector<CopyEvent>{{COPY_ERROR, 8, "D:\\DISK1\\F.TXT"}}));
  EXPECT_EQ(destination.Read("APP/F.TXT"), "f");
}

TEST_F(CopyEngineTest, ShortMemoryHalvesTheBufferDownToOneByte) {
  LoadScript("");
  std::string content;
  for (int i = 0; i < 3000; ++i) content += static_cast<char>(i % 251);
  source.Write("DISK1/F.BIN", content);
  kernel::FailAllocationsOfAtLeast(2);
  WORD sizeSeen = 0;
  recorder.Answer(COPY_PROGRESS, [&](UINT, UINT, LPSTR) {
    sizeSeen = CopyBuffer.size;
    return 1u;
  });
  EXPECT_EQ(Copy("1:F.BIN"), 0u);
  EXPECT_EQ(sizeSeen, 1);
  EXPECT_EQ(destination.Read("APP/F.BIN"), content);
}

TEST_F(CopyEngineTest, AnEmptyDriveAsksForItsDisk) {
  LoadScript("");
  source.Write("DISK1/X.EXE", "x");
  // A drive without a disk: its host directory is missing.
  kernel::MapDrive('A', source.Host("NO-DISK-IN-DRIVE"));
  // As the installer's copy step does: a missing disk then fails the search instead of asking.
  recorder.Answer(COPY_BEGIN, [](UINT, UINT, LPSTR) {
    SetErrorMode(SEM_FAILCRITICALERRORS);
    return 1u;
  });
  recorder.Answer(COPY_NEEDDISK, [](UINT, UINT, LPSTR directory) {
    std::strcpy(directory, "D:\\DISK1");
    return COPY_ANSWER_RETRY;
  });
  EXPECT_EQ(Copy("A:\\X.EXE"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_NEEDDISK), (std::vector<CopyEvent>{{COPY_NEEDDISK, 'A', "A:\\"}}));
  EXPECT_EQ(destination.Read("APP/X.EXE"), "x");
}

TEST_F(CopyEngineTest, AFoundFileThatCannotBeOpenedIsReported) {
  LoadScript("");
  source.Write("DISK1/LOCKED.TXT", "locked");
  HFILE lock = _lopen("D:\\DISK1\\LOCKED.TXT", OF_READ | OF_SHARE_EXCLUSIVE);
  ASSERT_NE(lock, HFILE_ERROR);
  recorder.Answer(COPY_ERROR, [&](UINT, UINT, LPSTR) {
    _lclose(lock);
    return COPY_ANSWER_RETRY;
  });
  EXPECT_EQ(Copy("1:LOCKED.TXT"), 0u);
  ASSERT_EQ(recorder.EventsOf(COPY_ERROR).size(), 1u);
  EXPECT_NE(recorder.EventsOf(COPY_ERROR)[0].value, 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR)[0].text, "D:\\DISK1\\LOCKED.TXT");
  EXPECT_EQ(destination.Read("APP/LOCKED.TXT"), "locked");
}

TEST_F(CopyEngineTest, AReadFaultIsReportedWithTheSourceFileAndRetriedWhole) {
  LoadScript("");
  const std::string content(100000, 'r');
  source.Write("DISK1/BIG.BIN", content);
  kernel::SimulateReadFault();
  recorder.Answer(COPY_ERROR, COPY_ANSWER_RETRY);
  EXPECT_EQ(Copy("1:BIG.BIN"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR), (std::vector<CopyEvent>{{COPY_ERROR, 30, "D:\\DISK1\\BIG.BIN"}}));
  EXPECT_EQ(destination.Read("APP/BIG.BIN"), content);
}

// A copy that cannot be made where no file stands in its way (a directory that may not be
// written) is no copy passed over: the user hears of it with the file's path, and a retry once
// the directory may be written succeeds.
TEST_F(CopyEngineTest, ADirectoryThatCannotBeWrittenInIsAnError) {
  LoadScript("");
  source.Write("DISK1/A.TXT", "a");
  kernel::SimulateCreateFault();
  recorder.Answer(COPY_ERROR, [&](UINT, UINT, LPSTR) {
    kernel::ClearDiskFaults();
    return COPY_ANSWER_RETRY;
  });
  EXPECT_EQ(Copy("1:A.TXT"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR), (std::vector<CopyEvent>{{COPY_ERROR, 5, "E:\\APP\\A.TXT"}}));
  EXPECT_EQ(destination.Read("APP/A.TXT"), "a");
}

// A destination that is the source file itself, by its own name, through another drive on the
// same folder, through a link or under a second host name: the file stays whole, and the user
// hears that it could not be written, with the destination's path.
struct OntoItself {
  const char* name;
  const char* destinationSpec;
  void (*prepare)(const TempDrive& disks);
  const char* errorPath;
};
void PrintTo(const OntoItself& copy, std::ostream* out) { *out << copy.name; }

class CopyOntoItself : public CopyEngineTest, public testing::WithParamInterface<OntoItself> {
 protected:
  void TearDown() override {
    kernel::UnmapDrive('F');
    CopyEngineTest::TearDown();
  }
};

TEST_P(CopyOntoItself, LeavesTheFileWholeAndIsAnError) {
  LoadScript("");
  source.Write("DISK1/SAME.TXT", "the only copy");
  source.MakeDirectory("COPY");
  GetParam().prepare(source);
  recorder.Answer(COPY_ERROR, COPY_ANSWER_GO_ON);
  EXPECT_EQ(Copy("1:SAME.TXT", GetParam().destinationSpec), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR), (std::vector<CopyEvent>{{COPY_ERROR, 5, GetParam().errorPath}}));
  EXPECT_EQ(source.Read("DISK1/SAME.TXT"), "the only copy");
}

INSTANTIATE_TEST_SUITE_P(
    Names, CopyOntoItself,
    testing::Values(OntoItself{"TheSameName", "D:\\DISK1", [](const TempDrive&) {}, "D:\\DISK1\\SAME.TXT"},
                    OntoItself{"AnotherDrive", "F:\\DISK1",
                               [](const TempDrive& disks) { kernel::MapDrive('F', disks.Host("")); },
                               "F:\\DISK1\\SAME.TXT"},
                    OntoItself{"ALink", "D:\\COPY",
                               [](const TempDrive& disks) {
                                 std::filesystem::create_symlink("../DISK1/SAME.TXT", disks.Host("COPY/SAME.TXT"));
                               },
                               "D:\\COPY\\SAME.TXT"},
                    OntoItself{"ASecondName", "D:\\COPY",
                               [](const TempDrive& disks) {
                                 std::filesystem::create_hard_link(disks.Host("DISK1/SAME.TXT"),
                                                                   disks.Host("COPY/SAME.TXT"));
                               },
                               "D:\\COPY\\SAME.TXT"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteFailure {
  const char* name;
  void (*inject)();
};

void PrintTo(const WriteFailure& failure, std::ostream* out) { *out << failure.name; }

class CopyWriteFailure : public CopyEngineTest, public testing::WithParamInterface<WriteFailure> {};

TEST_P(CopyWriteFailure, IsReportedWithTheDestinationFileAndRetriedWhole) {
  LoadScript("");
  std::string content(200000, 'w');
  source.Write("DISK1/BIG.BIN", content);
  GetParam().inject();
  int errors = 0;
  recorder.Answer(COPY_ERROR, [&](UINT, UINT, LPSTR) {
    kernel::ClearDiskFaults();
    return ++errors == 1 ? COPY_ANSWER_RETRY : COPY_ANSWER_STOP;
  });
  EXPECT_EQ(Copy("1:BIG.BIN"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR), (std::vector<CopyEvent>{{COPY_ERROR, 29, "E:\\APP\\BIG.BIN"}}));
  EXPECT_EQ(destination.Read("APP/BIG.BIN"), content);

  GetParam().inject();
  recorder.Answer(COPY_ERROR, COPY_ANSWER_STOP);
  EXPECT_EQ(Copy("1:BIG.BIN"), 29u);
  EXPECT_EQ(recorder.Events().back(), (CopyEvent{COPY_END, 29, ""}));
}

INSTANTIATE_TEST_SUITE_P(Faults, CopyWriteFailure,
                         testing::Values(WriteFailure{"DiskFull", [] { kernel::SimulateDiskFull(70000); }},
                                         WriteFailure{"WriteFault", [] { kernel::SimulateWriteFault(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The destination drive's links that lead out of it are not there for the installer: a file
// it would write through one is an error (access denied, as for a directory it may not write
// in), a directory it would make there is an error, and nothing outside changes.
TEST_F(CopyEngineTest, LinksOutOfTheDestinationDriveAreNeverWrittenThrough) {
  TempDrive outside{'O'};
  outside.Write("F.TXT", "outside file");
  outside.MakeDirectory("DIR");
  std::filesystem::create_symlink(outside.Host("F.TXT"), destination.Host("APP/F.TXT"));
  std::filesystem::create_directory_symlink(outside.Host("DIR"), destination.Host("APP/SUB"));
  LoadScript("");
  source.Write("DISK1/F.TXT", "installed");

  EXPECT_EQ(Copy("1:F.TXT"), 5u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR), (std::vector<CopyEvent>{{COPY_ERROR, 5, "E:\\APP\\F.TXT"}}));
  EXPECT_NE(Copy("1:F.TXT", "0:SUB"), 0u);
  EXPECT_EQ(recorder.EventsOf(COPY_ERROR).size(), 2u);
  EXPECT_EQ(outside.Read("F.TXT"), "outside file");
  EXPECT_TRUE(std::filesystem::is_empty(outside.Host("DIR")));
  EXPECT_TRUE(std::filesystem::is_symlink(destination.Host("APP/F.TXT")));
}

}  // namespace
