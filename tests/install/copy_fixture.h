// Distribution disks on drive D: (one directory per disk, with a setup script describing them)
// and the destination E:\APP, for the copy engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "copy_recorder.h"
#include "temp_drive.h"

class CopyEngineTest : public testing::Test {
 protected:
  // The disk table, followed by the test's own sections.
  void LoadScript(const std::string& sections);
  // The DOS packed date and time of a file, through a find.
  static std::pair<WORD, WORD> DateAndTime(const std::string& dosPath);
  static void SetDateAndTime(const std::string& dosPath, WORD date, WORD time);

  UINT Copy(const char* sourceSpec, const char* destinationSpec = "0:") {
    return CopyFileSpec(sourceSpec, destinationSpec, CopyRecorder::EVENTPROC);
  }

  void SetUp() override;
  // Memory and disk faults and the error mode a test set end with it.
  void TearDown() override;

  TempDrive source{'D'};
  TempDrive destination{'E'};
  CopyRecorder recorder;
};
