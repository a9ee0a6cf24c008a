/*
 * Gives each copy-engine test the same start: SourceDir at D:\, DestDir at E:\APP, empty disk
 * directories and D:\DISK1 as the current directory. A test then calls LoadScript, whose [disks]
 * section names those directories, before it writes files and copies. The date helpers go through
 * DOS calls on the same drives.
 */
#include "copy_fixture.h"

#include <cstring>

#include "install/dos_services.h"
#include "install/installer_globals.h"
#include "kernel/allocation_failures.h"
#include "kernel/disk_faults.h"

void CopyEngineTest::SetUp() {
  std::strcpy(SourceDir, "D:\\");
  std::strcpy(DestDir, "E:\\APP");
  destination.MakeDirectory("APP");
  for (const char* disk : {"DISK1", "DISK2", "DISKB", "OTHER"}) source.MakeDirectory(disk);
  // Items without a disk prefix are looked for relative to the current directory.
  ASSERT_EQ(DosChangeDir("D:\\DISK1"), 0u);
}

void CopyEngineTest::TearDown() {
  // The faults and the error mode live outside the fixture, so one left set would reach the next
  // test.
  kernel::ClearAllocationFailures();
  kernel::ClearDiskFaults();
  SetErrorMode(0);
}

void CopyEngineTest::LoadScript(const std::string& sections) {
  // A failed ASSERT returns from this function alone; the test body still runs on.
  ASSERT_NE(LoadScriptBytes(source,
                            "[disks]\n"
                            "1 = .\\DISK1, \"Disk 1\"\n"
                            "2 = .\\DISK2, \"Disk 2\"\n"
                            "b = .\\DISKB, \"Disk B\"\n"
                            "! = .\\OTHER, \"Other disk\"\n" +
                                sections),
            nullptr);
}

std::pair<WORD, WORD> CopyEngineTest::DateAndTime(const std::string& dosPath) {
  FindData found{};
  EXPECT_TRUE(DosFindFirst(&found, dosPath.c_str(), 5)) << dosPath;
  return {found.date, found.time};
}

void CopyEngineTest::SetDateAndTime(const std::string& dosPath, WORD date, WORD time) {
  HFILE file = _lopen(dosPath.c_str(), OF_READWRITE);
  ASSERT_NE(file, HFILE_ERROR) << dosPath;
  EXPECT_EQ(FileTimeSet(file, date, time), 0u);
  _lclose(file);
}
