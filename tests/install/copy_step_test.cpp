// The copy step as the user meets it: the insert-disk dialog, the copy-error dialog with
// Retry, Ignore and Exit, and F3 between items.
#include <filesystem>

#include "install/install_ids.h"
#include "installer_fixture.h"
#include "kernel/disk_faults.h"
#include "win16.h"

namespace {

TEST_F(InstallerTest, AMissingDiskIsAskedForAndItsNewPlaceServesTheLaterItems) {
  WriteDistribution();
  // With the file gone from disk 2's directory, the copy has to ask where the disk is.
  std::filesystem::remove(distribution.Host("DISK2/DATA.DAT"));
  distribution.Write("ELSE/DATA.DAT", "data elsewhere");
  // The distribution has its own HELP.HLP with the text "help", so the different text here shows
  // which directory the file was taken from.
  distribution.Write("ELSE/HELP.HLP", "help elsewhere");
  Start();
  Continue();
  ASSERT_TRUE(GetDlgItem(Shown(TEST_CAPTION), DISK_PATH_FIELD)) << "no insert-disk dialog";
  EXPECT_EQ(ItemText(TEST_CAPTION, DISK_LABEL_TEXT), "Disk Two");
  EXPECT_EQ(ItemText(TEST_CAPTION, DISK_PATH_FIELD), "D:\\DISK2");
  EXPECT_EQ(Driver().BeepCount(), 1);
  TypeInto(TEST_CAPTION, DISK_PATH_FIELD, "D:\\ELSE");
  Click(TEST_CAPTION, IDOK);

  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  // The exit code is 1 when the installation completes and 0 when it fails or the user leaves.
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(target.Read("APP/DATA.DAT"), "data elsewhere");
  // Disk 1's directory is the one typed too, from then on.
  EXPECT_EQ(target.Read("APP/HELP/HELP.HLP"), "help elsewhere");
}

TEST_F(InstallerTest, CancelForADiskIsTheFileNotFoundErrorAndExitEndsTheInstallation) {
  WriteDistribution();
  std::filesystem::remove(distribution.Host("DISK2/DATA.DAT"));
  Start();
  Continue();
  Click(TEST_CAPTION, IDCANCEL);
  EXPECT_EQ(ItemText(ERROR_CAPTION, ERROR_MESSAGE_TEXT), "File not found; unable to copy file\nD:\\DISK2\\DATA.DAT");
  Click(ERROR_CAPTION, ERROR_EXIT_BUTTON);
  // Answer gives "(none)" when no box with that caption comes up, so this checks that the
  // completion message is absent.
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "(none)") << "no completion after a failure";
  EXPECT_EQ(ExitCode(), 0);
  // Disk 1's items of the line came first.
  EXPECT_TRUE(target.Exists("APP/README.TXT"));
  // HELP.HLP comes after DATA.DAT in the copy, so its absence shows that Exit stopped the items
  // that were left.
  EXPECT_FALSE(target.Exists("APP/HELP/HELP.HLP"));
}

TEST_F(InstallerTest, IgnoreGoesOnWithoutTheItemAndTheNextItemOfItsDiskAsksAgain) {
  // DATA.DAT is missing from disk 2 but MORE.DAT is there. After Cancel and Ignore the second item
  // is therefore found in the disk's directory, and the line ends as complete without it having to
  // be typed in.
  WriteScript("[app.copy.appstuff]\n#program, 0:\n[program]\n2:DATA.DAT\n2:MORE.DAT\n");
  distribution.Write("DISK2/MORE.DAT", "more");
  Start();
  Continue();
  Click(TEST_CAPTION, IDCANCEL);
  ASSERT_TRUE(Shown(ERROR_CAPTION));
  Click(ERROR_CAPTION, ERROR_IGNORE_BUTTON);
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(target.Read("APP/MORE.DAT"), "more");
  EXPECT_FALSE(target.Exists("APP/DATA.DAT"));
  EXPECT_EQ(ExitCode(), 1);
}

TEST_F(InstallerTest, EscapeAndCloseDoNotEndTheErrorDialog) {
  WriteDistribution();
  kernel::SimulateWriteFault();
  Start();
  Continue();
  ASSERT_TRUE(Shown(ERROR_CAPTION));
  Driver().Key(VK_ESCAPE);
  SendMessage(Shown(ERROR_CAPTION), WM_SYSCOMMAND, SC_CLOSE, 0);
  // Lets the program handle the key and the close request before the dialog is looked for again.
  Driver().RunFor(0);
  ASSERT_TRUE(Shown(ERROR_CAPTION));
  // Cleared before Retry, or the same write would fail again and bring the dialog back.
  kernel::ClearDiskFaults();
  Driver().Key(VK_RETURN);  // Retry, the default
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(target.Read("APP/PROG.EXE"), "MZ program");
}

// One way for a copy to fail, with the message it must show. The fault is a plain function
// pointer, so its lambda cannot capture anything.
struct CopyFault {
  const char* name;
  void (*inject)();
  const char* message;
};

void PrintTo(const CopyFault& fault, std::ostream* out) { *out << fault.name; }

// A failed write and a full disk give the same write error; a file that cannot be created gives
// access denied instead. The path is the destination's in all three.
const CopyFault kFaults[] = {
    {"WriteFault", [] { kernel::SimulateWriteFault(); }, "Write error; unable to copy file\nC:\\APP\\PROG.EXE"},
    {"FullDisk", [] { kernel::SimulateDiskFull(4); }, "Write error; unable to copy file\nC:\\APP\\PROG.EXE"},
    {"DirectoryNotWritable", [] { kernel::SimulateCreateFault(); },
     "Access denied; unable to copy file\nC:\\APP\\PROG.EXE"},
};

class InstallerCopyFault : public InstallerTest, public testing::WithParamInterface<CopyFault> {
 protected:
  // The error dialog for the program's file, its message returned.
  std::string StartUntilTheError() {
    WriteDistribution();
    // Set before the program starts, so that PROG.EXE, the file named in each expected message, is
    // the one that meets the fault.
    GetParam().inject();
    Start();
    Continue();
    // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that returns
    // void.
    EXPECT_TRUE(Shown(ERROR_CAPTION));
    return ItemText(ERROR_CAPTION, ERROR_MESSAGE_TEXT);
  }
};

TEST_P(InstallerCopyFault, RetryCopiesTheItemAgain) {
  EXPECT_EQ(StartUntilTheError(), GetParam().message);
  kernel::ClearDiskFaults();
  Click(ERROR_CAPTION, ERROR_RETRY_BUTTON);
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(target.Read("APP/PROG.EXE"), "MZ program");
}

TEST_P(InstallerCopyFault, IgnoreGoesOnToTheNextItem) {
  StartUntilTheError();
  // Cleared before Ignore, so that README.TXT, which comes after the failed item, can be written.
  kernel::ClearDiskFaults();
  Click(ERROR_CAPTION, ERROR_IGNORE_BUTTON);
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(target.Read("APP/README.TXT"), "read me");
}

TEST_P(InstallerCopyFault, ExitEndsTheInstallationAsFailed) {
  StartUntilTheError();
  // The fault stays in force here, since nothing more is to be written after Exit.
  Click(ERROR_CAPTION, ERROR_EXIT_BUTTON);
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_FALSE(target.Exists("APP/README.TXT"));
}

INSTANTIATE_TEST_SUITE_P(Faults, InstallerCopyFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The advice to make room is for the current drive (the distribution's), not the destination.
TEST_F(InstallerTest, AWriteErrorAdvisesRoomOnlyWhenTheCurrentDriveIsNearlyFull) {
  WriteDistribution();
  kernel::SimulateWriteFault();
  // D: is the current drive and C: the destination. Making D: nearly full brings the advice into
  // the message, between the error text and the path.
  kernel::SimulateVolume('D', kernel::HostVolumeFigures{512, 10, 1000});
  Start();
  Continue();
  EXPECT_EQ(ItemText(ERROR_CAPTION, ERROR_MESSAGE_TEXT),
            "Write error; unable to copy file\nInsufficient disk space; exit Setup and delete one or more files to "
            "increase available disk space.\nC:\\APP\\PROG.EXE");
  Click(ERROR_CAPTION, ERROR_EXIT_BUTTON);
  EXPECT_EQ(ExitCode(), 0);
}

TEST_F(InstallerTest, ADestinationThatCannotBeMadeEndsTheStepWhateverTheAnswer) {
  // A does not exist under C:\APP, so A\B cannot be made in one step. The error then names the
  // directory and not the file.
  WriteScript("[app.copy.appstuff]\n1:PROG.EXE, 0:A\\B\n");
  distribution.Write("PROG.EXE", "MZ program");
  Start();
  Continue();
  EXPECT_EQ(ItemText(ERROR_CAPTION, ERROR_MESSAGE_TEXT), "Path not found; unable to copy file\nC:\\APP\\A\\B");
  // Retry would copy again after a file error, but here even that answer ends the installation
  // with exit code 0.
  Click(ERROR_CAPTION, ERROR_RETRY_BUTTON);
  EXPECT_EQ(ExitCode(), 0);
}

TEST_F(InstallerTest, F3BeforeAnItemAnsweredNoGoesOn) {
  WriteDistribution();
  Start();
  // Return presses Continue, and the F3 sent with it is noticed before the first item is copied.
  PressKeys({VK_RETURN}, {VK_F3});
  EXPECT_EQ(Answer(INSTALL_ERROR, IDNO),
            "Application installation is not yet complete.\nAre you sure you want to exit Install ?");
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(target.Read("APP/HELP/HELP.HLP"), "help");
}

TEST_F(InstallerTest, F3BeforeAnItemAnsweredYesCopiesNothingMore) {
  WriteDistribution();
  Start();
  PressKeys({VK_RETURN}, {VK_F3});
  // The question's wording is checked in the test above; here it matters only that it was asked.
  EXPECT_NE(Answer(INSTALL_ERROR, IDYES), "(none)");
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_FALSE(target.Exists("APP/PROG.EXE"));
  EXPECT_EQ(FindWindow("#32770", TEST_CAPTION), nullptr) << "the progress dialog closed";
}

TEST_F(InstallerTest, F3AfterAnItemAnsweredYesEndsBeforeTheNext) {
  WriteDistribution();
  std::filesystem::remove(distribution.Host("DISK2/DATA.DAT"));
  distribution.Write("ELSE/DATA.DAT", "data elsewhere");
  Start();
  Continue();
  TypeInto(TEST_CAPTION, DISK_PATH_FIELD, "D:\\ELSE");
  // Return confirms the typed directory, so DATA.DAT is already under way when F3 is noticed. That
  // item is finished, and the question comes before HELP.HLP, the next to be copied.
  PressKeys({VK_RETURN}, {VK_F3});
  EXPECT_NE(Answer(INSTALL_ERROR, IDYES), "(none)");
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(target.Read("APP/DATA.DAT"), "data elsewhere");
  EXPECT_FALSE(target.Exists("APP/HELP/HELP.HLP"));
}

}  // namespace
