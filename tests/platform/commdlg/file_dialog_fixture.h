// A program that asks for a file with GetOpenFileName or GetSaveFileName, run through the
// program driver over a home folder of its own: drive H: is a temporary directory, and the
// user's own drives are never touched.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commdlg/file_dialog_template.h"
#include "kernel/dos_task.h"
#include "kernel/drives.h"
#include "process/program_driver.h"
#include "win16.h"

namespace commdlg_test {

// What the program asks and what it got.
struct FileRequest {
  bool save = false;
  bool withOwner = false;  // a main window owns the dialog
  BOOL ownerEnabledAfter = FALSE;
  OPENFILENAME ofn{};
  char file[80] = "";
  char title[14] = "";
  BOOL result = -1;
  DWORD error = 0xDEAD;
};

FileRequest& Request();

inline constexpr char kGradeBookFilter[] = "Markolet Files (*.MKL)\0*.mkl\0All Files (*.*)\0*.*\0";

class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The dialog as the grade book asks for it: its filter, "mkl", the 80-byte path and the
  // 14-byte title.
  OPENFILENAME& Ask(bool save, DWORD flags);
  // Runs the program; it waits in the dialog (or has ended, when the call failed at once).
  void Start();

  std::filesystem::path Home() const { return root_ / "home"; }
  void WriteHostFile(std::string_view relative, std::string_view contents = "") const;
  void MakeHostDirectory(std::string_view relative) const;

  host::ProgramDriver& Driver() { return *driver_; }
  HWND Dialog() const;
  HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
  // The message box showing over the dialog, or 0.
  HWND MessageShowing() const;
  std::string MessageText() const;
  std::string Text(int id) const;
  std::vector<std::string> ListItems(int id) const;
  std::vector<std::string> ComboItems(int id) const;
  // Types into the File Name box (replacing what it holds) and presses Enter.
  void Enter(std::string_view name);

 private:
  std::filesystem::path root_;
  std::unique_ptr<host::ProgramDriver> driver_;
};

}  // namespace commdlg_test
