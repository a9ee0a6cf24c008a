// Runs the installer on the headless backend for a test: the distribution on drive D: (its
// setup script at the root, disk 1 there too), the destination drive C:, and the user's side of
// its dialogs and message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "process/program_driver.h"
#include "temp_drive.h"

// The caption the test scripts give the installer's dialogs.
inline constexpr const char* TEST_CAPTION = "Test Setup";
inline constexpr const char* ERROR_CAPTION = "File Copy Error";
inline constexpr const char* INSTALL_ERROR = "Install Error";
inline constexpr const char* SETUP_APPLICATION = "Setup Application";

class InstallerTest : public testing::Test {
 protected:
  // The dialog, data (C:\APP) and needed.space (1000 bytes) sections, the disks (1 the
  // distribution's root, 2 its DISK2 folder) and `rest`.
  void WriteScript(const std::string& rest, const std::string& neededSpace = "1000");
  // A script whose copy list copies PROG.EXE ("the program") and README.TXT from disk 1 and
  // DATA.DAT ("the data") from disk 2 into C:\APP, and HELP.HLP from disk 1 into C:\APP\HELP;
  // the files are written on their disks.
  void WriteDistribution();
  // Starts the installer with the distribution's folder on its command line.
  void Start(const std::string& commandLine = "D:\\");
  void TearDown() override;

  host::ProgramDriver& Driver() { return *driver_; }
  // The dialog or message box showing with `caption`, or 0.
  HWND Shown(const char* caption) const;
  std::string ItemText(const char* caption, int id) const;
  void Click(const char* caption, int id);
  // The text of the message box showing with `caption` ("(none)" when none shows); then its
  // button `id` is clicked.
  std::string Answer(const char* caption, int id);
  // Empties field `id` of the dialog and types `text` into it.
  void TypeInto(const char* caption, int id, const char* text);
  // `keys`, then `laterKeys` a moment later (while the program works after the first), without
  // waiting between them: the program runs on through them until it waits again.
  void PressKeys(std::vector<UINT> keys, std::vector<UINT> laterKeys);
  // Continue in the install dialog, as the user presses Enter.
  void Continue();
  int ExitCode() const;

  TempDrive distribution{'D'};
  TempDrive target{'C'};
  std::unique_ptr<host::ProgramDriver> driver_;
};
