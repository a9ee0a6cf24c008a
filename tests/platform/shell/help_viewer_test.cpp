/*
 * Drives the help viewer through keys and clicks as a user would, behind small programs that call
 * WinHelp or start it by name. The fixture maps drive H to a fresh directory and writes a guide
 * there. Each test fills the global request or start record first, because building the driver
 * already runs the program up to its first wait. Results are then read from the window tree and
 * from the viewer's shared state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "help_program.h"
#include "kernel/dos_task.h"
#include "kernel/drives.h"
#include "kernel/kernel.h"
#include "process/program_driver.h"
#include "shell/help_viewer_state.h"
#include "shell/shell.h"
#include "user/controls/controls.h"
#include "user/message_box.h"
#include "user/user.h"

namespace {

// The contexts and keywords are chosen for the tests: \"grades\" and \"weights\" each belong to
// two topics, and no jump leads to the last topic.
constexpr char kGuide[] = R"(# Contents
<!--
context: 10
keywords: overview
-->
Read about [grading](#30) or [the keys](#40).

# Grading rules
<!--
context: 30
keywords: grades; weights
-->
Weights multiply. Back to [the contents](#10).

# Keys
<!--
context: 40
keywords: keys; grades
-->
Tab moves on.

# Weights in depth
<!--
context: 50
keywords: weights
-->
Only through the search.
)";

std::string TextOf(HWND window) {
  char text[512] = "";
  // Text beyond 511 characters is cut off, and the buffer starts empty in case nothing is written
  // to it.
  GetWindowText(window, text, sizeof text);
  return text;
}

class HelpViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The request is global, so values set by an earlier test in the same process are put back to
    // their defaults.
    helpRequest = HelpRequest{};
    // Process id and test name together keep the directories of different tests apart, even when
    // they run at the same time.
    directory_ = std::filesystem::temp_directory_path() /
                 ("help_viewer_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
    kernel::MapDrive('H', directory_);
    Write("GUIDE.HLP", kGuide);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }

  static const std::string& TopicTitle() {
    // Reads the viewer's state directly. With no file loaded, at() throws instead of reading past
    // the end.
    const shell::HelpViewerState& viewer = shell::HelpViewer();
    return viewer.file.topics.at(viewer.topic).title;
  }

  std::filesystem::path directory_;
};

TEST_F(HelpViewer, AContextShowsItsTopicAndTabEnterAndBackWalkTheJumps) {
  helpRequest.data = 30;
  host::ProgramDriver driver(OpenHelp, "");
  EXPECT_EQ(helpRequest.result, TRUE);
  const HWND frame = FindWindow("HelpViewer", nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(TextOf(frame), "GUIDE.HLP");
  EXPECT_EQ(TopicTitle(), "Grading rules");

  // Tab selects the first jump of the topic, which here leads to the contents, and Enter follows
  // it.
  driver.Key(VK_TAB);
  driver.Key(VK_RETURN);
  EXPECT_EQ(TopicTitle(), "Contents");
  driver.Key(VK_TAB, {.shift = true});  // the last jump of the contents: the keys
  driver.Key(VK_RETURN);
  EXPECT_EQ(TopicTitle(), "Keys");

  // Alt+B goes back one topic each time: Keys, Contents, Grading rules.
  driver.Key('B', {.alt = true});
  EXPECT_EQ(TopicTitle(), "Contents");
  driver.Key('B', {.alt = true});
  EXPECT_EQ(TopicTitle(), "Grading rules");
  // Control 103 is the Back button.
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(frame, 103))) << "nothing left to go back to";
  // The plain letter works as well as the Alt combination, since the focus is not in a field that
  // takes text.
  driver.Key('C');
  EXPECT_EQ(TopicTitle(), "Contents");
}

TEST_F(HelpViewer, AClickOnAJumpFollowsItAndAClickBesideItDoesNot) {
  host::ProgramDriver driver(OpenHelp, "");
  const shell::HelpViewerState& viewer = shell::HelpViewer();
  ASSERT_EQ(viewer.layout.links.size(), 2u);
  // A link knows only the indexes of its pieces, so the place to click comes from its first piece.
  const shell::HelpPiece jump = viewer.layout.pieces.at(viewer.layout.links[0].firstPiece);
  // The text starts to the right of this x, so the click has the jump's height but misses it.
  driver.Click(viewer.pane, 2, jump.y + 2);  // in the margin, on the same line
  EXPECT_EQ(TopicTitle(), "Contents");
  driver.Click(viewer.pane, jump.x + 2, jump.y + 2);
  EXPECT_EQ(TopicTitle(), "Grading rules");
}

TEST_F(HelpViewer, ATopicThatDoesNotExistIsSaidAndTheContentsShown) {
  // No topic of the guide has this number.
  helpRequest.data = 77;
  host::ProgramDriver driver(OpenHelp, "");
  const HWND box = FindWindow("#32770", "Help");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)), "Help topic does not exist.");
  driver.Key(VK_RETURN);
  EXPECT_EQ(helpRequest.result, TRUE);
  // The missing topic is not treated as a failure: WinHelp answers TRUE and the viewer opens on
  // the first topic.
  EXPECT_EQ(TopicTitle(), "Contents");
}

TEST_F(HelpViewer, AFileThatCannotBeShownIsSaidWithItsLineAndNothingOpens) {
  Write("BROKEN.HLP", "# A\n<!-- context: 5 -->\n# B\n<!-- context: 5 -->\n");
  helpRequest.file = "H:\\BROKEN.HLP";
  host::ProgramDriver driver(OpenHelp, "");
  const HWND box = FindWindow("#32770", "Help");
  ASSERT_NE(box, nullptr);
  const std::string text = TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID));
  EXPECT_NE(text.find("H:\\BROKEN.HLP"), std::string::npos) << text;
  EXPECT_NE(text.find("line 4"), std::string::npos) << text;
  EXPECT_NE(text.find("already used on line 2"), std::string::npos) << text;
  driver.Key(VK_RETURN);
  EXPECT_EQ(helpRequest.result, FALSE);
  // The file was refused before a frame was created, so no viewer window may be left behind.
  EXPECT_EQ(FindWindow("HelpViewer", nullptr), nullptr);
}

TEST_F(HelpViewer, AKeyOfOneTopicShowsItAndAPartialKeySearches) {
  helpRequest.command = HELP_KEY;
  // The guide spells it \"keys\", so the match ignores case. The request holds only a pointer, and
  // a string literal outlives the program that reads it.
  helpRequest.data = reinterpret_cast<std::uintptr_t>("KEYS");
  {
    // The block ends the first program and its viewer before the second driver starts.
    host::ProgramDriver driver(OpenHelp, "");
    EXPECT_EQ(TopicTitle(), "Keys");
    EXPECT_EQ(FindWindow("#32770", "Search"), nullptr);
  }
  helpRequest.command = HELP_PARTIALKEY;
  helpRequest.data = reinterpret_cast<std::uintptr_t>("wei");
  host::ProgramDriver driver(OpenHelp, "");
  const HWND search = FindWindow("#32770", "Search");
  ASSERT_NE(search, nullptr);
  const HWND keywords = GetDlgItem(search, 201);
  char selected[64] = "";
  // The inner message gives the index of the selected entry, the outer one fetches its text.
  SendMessage(keywords, LB_GETTEXT, (WPARAM)SendMessage(keywords, LB_GETCURSEL, 0, 0), (LPARAM)selected);
  // The partial key \"wei\" selects the first keyword that begins with it.
  EXPECT_STREQ(selected, "weights");
  // The guide lists six keywords, but grades and weights occur twice, which leaves overview,
  // grades, weights and keys.
  EXPECT_EQ(SendMessage(keywords, LB_GETCOUNT, 0, 0), 4) << "each keyword once";

  driver.Key(VK_RETURN);  // Show Topics
  const HWND topics = GetDlgItem(search, 203);
  // \"weights\" stands in Grading rules and in Weights in depth.
  ASSERT_EQ(SendMessage(topics, LB_GETCOUNT, 0, 0), 2);
  // Moves from the first topic found to the second, the one that no jump reaches.
  driver.Key(VK_DOWN);
  driver.Key(VK_RETURN);  // Go To, the default button now
  EXPECT_FALSE(IsWindow(search));
  EXPECT_EQ(TopicTitle(), "Weights in depth");
}

TEST_F(HelpViewer, HistoryListsTheTopicsSeenNewestFirst) {
  host::ProgramDriver driver(OpenHelp, "");
  // The first jump of the contents leads to the grading rules, and the first jump there leads
  // back, so three topics have been shown.
  driver.Key(VK_TAB);
  driver.Key(VK_RETURN);  // grading
  driver.Key(VK_TAB);
  driver.Key(VK_RETURN);  // contents again
  driver.Key('T', {.alt = true});
  const HWND history = FindWindow("#32770", "Help History");
  ASSERT_NE(history, nullptr);
  const HWND list = GetDlgItem(history, 200);
  // Contents counts twice because the list records visits, not different topics.
  ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
  char first[64] = "";
  SendMessage(list, LB_GETTEXT, 0, (LPARAM)first);
  EXPECT_STREQ(first, "Contents");
  // The newest entry is at the top; one step down is the grading rules shown before it.
  driver.Key(VK_DOWN);
  driver.Key(VK_RETURN);
  EXPECT_FALSE(IsWindow(history));
  EXPECT_EQ(TopicTitle(), "Grading rules");
}

// Lets two windows ask for help and quit one after the other, all before the program returns. The
// viewer's state between the two quits is kept in helpRequest.result, since the test gets control
// only after the end.
int TwoClients(HINSTANCE, HINSTANCE, LPSTR, int) {
  const HWND first = CreateWindow("static", "first", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
  const HWND second = CreateWindow("static", "second", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
  WinHelp(first, "H:\\GUIDE.HLP", HELP_CONTENTS, 0);
  WinHelp(second, "H:\\GUIDE.HLP", HELP_CONTEXT, 40);
  WinHelp(first, "H:\\GUIDE.HLP", HELP_QUIT, 0);
  helpRequest.result = IsWindow(FindWindow("HelpViewer", nullptr));
  WinHelp(second, "H:\\GUIDE.HLP", HELP_QUIT, 0);
  return 0;
}

TEST_F(HelpViewer, TheViewerClosesWhenTheLastWindowThatAskedQuits) {
  host::ProgramDriver driver(TwoClients, "");
  EXPECT_EQ(helpRequest.result, TRUE) << "still open for the second window";
  EXPECT_EQ(FindWindow("HelpViewer", nullptr), nullptr);
}

// What StartHelpByName is to run, set before the driver is built, and what WinExec answered.
struct HelpStart {
  const char* command = "";
  UINT result = 0;
};
HelpStart helpStart;

int StartHelpByName(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The viewer is started from within this program and then shares its message loop, so the loop
  // has to run for the viewer to take input.
  helpStart.result = WinExec(helpStart.command, SW_SHOW);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 0;
}

// The help viewer is a program of the platform's own: started by its name, it shows the
// contents of the file its command line names, for no window of anyone's, until it is closed.
TEST_F(HelpViewer, WinHelpStartedByNameShowsTheFilesContentsUntilClosed) {
  for (const char* command : {"winhelp.exe h:\\guide.hlp", "C:\\WINDOWS\\WINHELP.EXE H:\\GUIDE.HLP"}) {
    helpStart = HelpStart{command};
    host::ProgramDriver driver(StartHelpByName, "");
    // WinExec reports success with values above 31.
    EXPECT_EQ(helpStart.result, 33u) << command;
    const HWND frame = FindWindow("HelpViewer", nullptr);
    ASSERT_NE(frame, nullptr) << command;
    EXPECT_TRUE(IsWindowVisible(frame));
    // The first command names the file in lower case, but the title shows it in capitals.
    EXPECT_EQ(TextOf(frame), "GUIDE.HLP") << "named as DOS found it";
    EXPECT_EQ(TopicTitle(), "Contents");
    // No window asked for help, so there is no client whose HELP_QUIT could close the viewer;
    // closing the frame has to do it.
    EXPECT_TRUE(shell::HelpViewer().clients.empty());
    driver.CloseHostWindow(frame);
    EXPECT_FALSE(IsWindow(frame));
  }
}

TEST_F(HelpViewer, WinHelpStartedOnAFileThatIsNotThereSaysSoAndOpensNothing) {
  Write("EMPTY.HLP", "");
  // A file that is missing, one without a topic, and a bare directory all end in the same message
  // box.
  for (const char* command : {"winhelp H:\\NONE.HLP", "winhelp H:\\EMPTY.HLP", "winhelp H:\\"}) {
    helpStart = HelpStart{command};
    host::ProgramDriver driver(StartHelpByName, "");
    const HWND box = FindWindow("#32770", "Help");
    ASSERT_NE(box, nullptr) << command;
    // Skipping 8 characters, \"winhelp \" with its space, leaves the path, which the message must
    // contain.
    EXPECT_NE(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)).find(command + 8), std::string::npos)
        << TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID));
    driver.Key(VK_RETURN);
    EXPECT_EQ(helpStart.result, 33u) << "the viewer started and told the user";
    EXPECT_EQ(FindWindow("HelpViewer", nullptr), nullptr) << command;
  }
}

TEST_F(HelpViewer, WinHelpStartedWithoutAFileShowsHowToUseHelp) {
  helpStart = HelpStart{"WINHELP"};
  host::ProgramDriver driver(StartHelpByName, "");
  const HWND frame = FindWindow("HelpViewer", nullptr);
  ASSERT_NE(frame, nullptr);
  // Without a file name the viewer shows a text of its own, although drive H holds a guide.
  EXPECT_EQ(TextOf(frame), "How to Use Help");
}

}  // namespace

// A bare name is found beside the program when the current and Windows directories lack it,
// as a program that installs its help file beside itself expects.
TEST(HelpFileLookup, ABareNameIsFoundBesideTheProgram) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // At most seven digits after the H keep the name within the eight characters that DOS allows,
  // while the process id keeps it apart from other runs.
  const std::filesystem::path beside = program / ("H" + std::to_string(getpid() % 10000000) + ".HLP");
  std::ofstream(beside, std::ios::binary) << kGuide;
  const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / ("help_lookup_" + std::to_string(getpid()));
  std::filesystem::create_directories(elsewhere);
  const std::filesystem::path started = std::filesystem::current_path();
  // An empty directory becomes the current one, so the file cannot be found there by accident.
  std::filesystem::current_path(elsewhere);
  // Called after the change of directory, so that the task's directories are set up again with the
  // new one in force.
  kernel::RestartTaskDirectories();
  helpRequest = HelpRequest{};
  // The request keeps just the pointer from c_str(), so the string must live as long as the
  // driver.
  const std::string name = beside.filename().string();
  helpRequest.file = name.c_str();
  {
    host::ProgramDriver driver(OpenHelp, "");
    EXPECT_EQ(helpRequest.result, TRUE);
    EXPECT_EQ(FindWindow("#32770", "Help"), nullptr);
    // The right file was opened, not merely some file: its first topic is the guide's.
    EXPECT_EQ(shell::HelpViewer().file.topics.at(shell::HelpViewer().topic).title, "Contents");
  }
  // Leaves the temporary directory before it is deleted, and only after the driver has ended.
  std::filesystem::current_path(started);
  std::filesystem::remove(beside);
  std::filesystem::remove_all(elsewhere);
}
