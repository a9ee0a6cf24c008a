// Whole installations, as a user runs them: the install dialog, the free-space check, the copy
// with its progress, leaving, and the exit codes of each way out.
#include <filesystem>

#include "install/install_ids.h"
#include "install/installer_globals.h"
#include "installer_fixture.h"
#include "kernel/disk_faults.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

// Looks at the owner's execute bit alone; the bits of group and others do not count.
bool Executable(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

TEST_F(InstallerTest, ContinueInstallsEveryFileWithItsDateAndEndsWithTheCompletionMessage) {
  WriteDistribution();
  // 400 days in the past, so that a copy stamped with the time of the test cannot pass for one
  // that kept its date.
  const auto when = fs::last_write_time(distribution.Host("PROG.EXE")) - std::chrono::hours(24 * 400);
  fs::last_write_time(distribution.Host("PROG.EXE"), when);
  Start();
  EXPECT_EQ(ItemText(TEST_CAPTION, DESTINATION_FIELD), "C:\\APP");
  Continue();

  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(target.Read("APP/PROG.EXE"), "MZ program");
  EXPECT_EQ(target.Read("APP/README.TXT"), "read me");
  // 100000 bytes are more than a 16-bit count can hold (65535), so a length cut to 16 bits would
  // show as a short file.
  EXPECT_EQ(target.Read("APP/DATA.DAT"), std::string(100000, 'd'));
  EXPECT_EQ(target.Read("APP/HELP/HELP.HLP"), "help");
  // DOS keeps times to two seconds.
  const auto copied = fs::last_write_time(target.Host("APP/PROG.EXE"));
  EXPECT_LE(std::chrono::abs(copied - when), std::chrono::seconds(2));
  EXPECT_TRUE(Executable(target.Host("APP/PROG.EXE")));
  EXPECT_FALSE(Executable(target.Host("APP/README.TXT")));
  EXPECT_FALSE(Executable(target.Host("APP/DATA.DAT")));
}

TEST_F(InstallerTest, TheCompletionMessageShowsOverTheProgressDialogAtItsEnd) {
  WriteDistribution();
  Start();
  Continue();
  ASSERT_TRUE(Shown(SETUP_APPLICATION));
  // Looked up by the dialog class and not through Shown alone, because the message box is the
  // active window at this point.
  const HWND progress = FindWindow("#32770", TEST_CAPTION);
  ASSERT_TRUE(progress);
  EXPECT_TRUE(IsWindowVisible(progress));
  char line[128];
  GetDlgItemText(progress, STATUS_LINE_1, line, sizeof line);
  EXPECT_STREQ(line, "Setup is copying files...");
  // README.TXT, the last item of its line, has no description: the line shows the one before.
  GetDlgItemText(progress, STATUS_LINE_2, line, sizeof line);
  EXPECT_STREQ(line, "Copying the data");
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
}

TEST_F(InstallerTest, TheInstallerStartedInItsFolderFindsItsScriptThere) {
  WriteDistribution();
  // The process's current directory, as the shell that started it left it.
  const fs::path before = fs::current_path();
  // The command line is empty, so the current directory is the only pointer to the script. It
  // belongs to the whole test process and is put back as soon as the installer has started.
  fs::current_path(distribution.Host(""));
  Start("");
  fs::current_path(before);
  Continue();
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(target.Read("APP/PROG.EXE"), "MZ program");
}

TEST_F(InstallerTest, WithoutAScriptStartUpSaysSoAndEnds) {
  // Nothing was written to D:, so start-up fails before any dialog and the exit code is 0.
  Start();
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK),
            "Cannot find the SETUP.INF file necessary to run Setup; check to ensure that the file is on the default "
            "path.");
  EXPECT_EQ(ExitCode(), 0);
}

TEST_F(InstallerTest, AScriptThatCannotBeLoadedIsTheMemoryMessage) {
  // The script exists but is longer than the 65536 bytes of one segment, so it fails in loading
  // and not in the search, and the message differs from the one for a missing script.
  distribution.Write("APPSETUP.INF", std::string(70000, ';'));
  Start();
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK),
            "Insufficient memory to run Setup; close one or more Windows applications to increase available memory "
            "and try again.");
  EXPECT_EQ(ExitCode(), 0);
}

TEST_F(InstallerTest, CancelAsksAndNoKeepsTheDialogWithItsText) {
  WriteDistribution();
  Start();
  TypeInto(TEST_CAPTION, DESTINATION_FIELD, "c:\\other");
  EXPECT_EQ(ItemText(TEST_CAPTION, DESTINATION_FIELD), "C:\\OTHER") << "the field takes capitals";
  Click(TEST_CAPTION, IDCANCEL);
  EXPECT_EQ(Answer(INSTALL_ERROR, IDNO),
            "Application installation is not yet complete.\nAre you sure you want to exit Install ?");
  EXPECT_EQ(ItemText(TEST_CAPTION, DESTINATION_FIELD), "C:\\OTHER");
  Click(TEST_CAPTION, IDCANCEL);
  // The wording was checked at the first cancel; here it matters only that the question shows
  // again, since Answer returns "(none)" when it does not.
  EXPECT_NE(Answer(INSTALL_ERROR, IDYES), "(none)");
  // Leaving at the user's own request gives 1, the same code as a finished installation; 0 is kept
  // for runs that failed. The missing APP folder shows that nothing was copied.
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_FALSE(target.Exists("APP"));
}

TEST_F(InstallerTest, TheExitQuestionHasNoAsItsDefault) {
  WriteDistribution();
  Start();
  Click(TEST_CAPTION, IDCANCEL);
  ASSERT_TRUE(Shown(INSTALL_ERROR));
  // The key goes straight to the driver because Answer clicks a button by its id and would bypass
  // the default one.
  Driver().Key(VK_RETURN);
  EXPECT_TRUE(Shown(TEST_CAPTION)) << "Enter answered No";
  EXPECT_FALSE(Driver().Finished());
}

// The name becomes part of the test's name, and typed is what the user enters as the destination.
struct RefusedDestination {
  const char* name;
  const char* typed;
};

// GoogleTest finds this function by the type of the parameter and prints the name instead of the
// bytes of the structure.
void PrintTo(const RefusedDestination& refused, std::ostream* out) { *out << refused.name; }

class InstallerRefusesDestination : public InstallerTest, public testing::WithParamInterface<RefusedDestination> {};

// The dialog starts again from the script's default, not from the refused entry.
TEST_P(InstallerRefusesDestination, WithTheSpaceMessageAndTheDialogAgain) {
  WriteDistribution();
  // One free cluster of 512 bytes is less than the 1000 bytes that WriteScript asks for by
  // default.
  kernel::SimulateVolume('C', kernel::HostVolumeFigures{512, 1, 1000});
  Start();
  TypeInto(TEST_CAPTION, DESTINATION_FIELD, GetParam().typed);
  Click(TEST_CAPTION, IDOK);
  EXPECT_EQ(Answer(INSTALL_ERROR, IDOK), "Insufficent disk space on\nspecified destination drive.");
  EXPECT_EQ(ItemText(TEST_CAPTION, DESTINATION_FIELD), "C:\\APP");
  // Ends the simulation, so that C: has its real room again and the default destination is
  // accepted.
  kernel::SimulateVolume('C', std::nullopt);
  Continue();
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_TRUE(target.Exists("APP/PROG.EXE"));
}

// Three of the entries name no usable drive and still get the message about space. The names have
// no spaces or punctuation because GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(Destinations, InstallerRefusesDestination,
                         testing::Values(RefusedDestination{"FullDrive", "C:\\APP"},
                                         RefusedDestination{"DriveThatIsNotThere", "Q:\\APP"},
                                         RefusedDestination{"NoDriveLetter", "APP"},
                                         RefusedDestination{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallerTest, AScriptWithoutASpaceRequirementNeedsNoSpace) {
  WriteDistribution();
  // Replaces the script but keeps the files of the distribution. It has neither a [dialog] nor a
  // [needed.space] section, so the 512 free bytes that refuse other installations do not matter.
  distribution.Write("APPSETUP.INF", "[data]\ndefdir = C:\\APP\n[disks]\n1 = .\n2 = .\\DISK2\n"
                                     "[app.copy.appstuff]\n1:PROG.EXE, 0:\n");
  kernel::SimulateVolume('C', kernel::HostVolumeFigures{512, 1, 1000});
  Start();
  EXPECT_TRUE(Shown("dialog.caption")) << "without a caption the reference itself shows";
  // Continue() would fail here, as it looks for a dialog with the usual test caption.
  driver_->Key(VK_RETURN);
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(target.Read("APP/PROG.EXE"), "MZ program");
}

TEST_F(InstallerTest, AMissingCopyListEndsTheInstallationAsFailedWithoutAMessage) {
  // The script has the common sections but no [app.copy.appstuff]. The dialog and the space check
  // pass, and the run fails only when the copy is to begin.
  WriteScript("");
  Start();
  Continue();
  EXPECT_EQ(ExitCode(), 0);
}

// The classes a run registers end with it, as a module's did on Windows, so a second run in the
// same process registers them again and installs as the first did.
TEST_F(InstallerTest, ASecondRunInTheSameProcessInstallsAgain) {
  WriteDistribution();
  // The text of README.TXT changes between the runs, so the last check fails if the second run
  // leaves the first one's copy in place.
  for (const char* readMe : {"read me", "read me again"}) {
    distribution.Write("README.TXT", readMe);
    Start();
    Continue();
    EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
    EXPECT_EQ(ExitCode(), 1);
    EXPECT_EQ(target.Read("APP/README.TXT"), readMe);
  }
}

}  // namespace
