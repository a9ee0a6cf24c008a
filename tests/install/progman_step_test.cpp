// The last step of an installation: the script's Program Manager groups made by DDE through
// the platform's Program Manager, and what the installer does when no server answers.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "install/dde_window.h"
#include "install/installer_globals.h"
#include "install/progman_step.h"
#include "installer_fixture.h"
#include "shell/progman.h"
#include "win16.h"

namespace {

std::string GroupStore(TempDrive& drive) { return drive.Read("WINDOWS/PROGMAN.GRP"); }

// The desktop's menu folders of a home of the test's own.
class ProgmanInstallTest : public InstallerTest {
 protected:
  // Set before the installer starts, so that menu entries go to the test's drive. The 1 replaces
  // values already in the environment, which would lead to the real user's menus.
  void SetUp() override {
    ::setenv("XDG_DATA_HOME", (home.Host("") / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.Host("") / "config").c_str(), 1);
  }
  TempDrive home{'H'};
};

TEST_F(ProgmanInstallTest, GroupsAreMadeOpenOrMinimisedWithTheFirstOpenOneActivatedLast) {
  WriteDistribution();
  // Tools has no comma, Games has a comma with nothing after it, and Work says open. The first two
  // are stored minimised, yet Games becomes the active group. Work has no section of its own and
  // gets no items. The icon number 12abc is read up to its first letter, as 12, and 1:README.TXT
  // loses its disk id and becomes the installed C:\APP\README.TXT.
  distribution.Write("APPSETUP.INF", distribution.Read("APPSETUP.INF") +
                                         "[progman.groups]\n"
                                         "Tools\n"
                                         "Games,\n"
                                         "Work, open\n"
                                         "[Tools]\n"
                                         "Program, PROG.EXE, C:\\APP\\PROG.ICO, 12abc\n"
                                         "[Games]\n"
                                         "Reader, 1:README.TXT\n");
  // The program is one of the platform's, which the desktop can start.
  std::ifstream program(STARTED_PROGRAM, std::ios::binary);
  // Overwrites the placeholder text from WriteDistribution, which the host could not run.
  distribution.Write("PROG.EXE", std::string(std::istreambuf_iterator<char>(program), {}));
  Start();
  Continue();
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(GroupStore(target),
            "# Program Manager groups\n"
            "active\tGames\n"
            "group\tTools\tminimised\n"
            "item\tProgram\tC:\\APP\\PROG.EXE\tC:\\APP\\PROG.ICO\t12\n"
            "group\tGames\tminimised\n"
            "item\tReader\tC:\\APP\\README.TXT\t\t0\n"
            "group\tWork\topen\n");
  // Program Manager left the conversation on exitprogman; the installer keeps nothing of it.
  EXPECT_EQ(shell::ProgramManagerWindow(), HWND(0));
  EXPECT_EQ(ProgmanWindow, HWND(0));
  // The item of the program is on the desktop; the one of a text file is not, since no host
  // program could start it.
  std::size_t entries = 0;
  // The comparison adds 1 for a .desktop file and 0 for anything else.
  for (const auto& file : std::filesystem::directory_iterator(home.Host("data/applications")))
    entries += file.path().extension() == ".desktop";
  EXPECT_EQ(entries, 1u);
  EXPECT_TRUE(std::filesystem::exists(home.Host("config/menus/applications-merged")));
}

TEST_F(ProgmanInstallTest, AScriptWithoutGroupsWritesOnlyThePlacement) {
  WriteDistribution();
  Start();
  Continue();
  EXPECT_EQ(Answer(SETUP_APPLICATION, IDOK), "Application installation complete.");
  EXPECT_FALSE(std::filesystem::exists(target.Host("WINDOWS/PROGMAN.GRP")));
  char placement[64];
  GetPrivateProfileString("Settings", "Window", "", placement, sizeof placement, "progman.ini");
  EXPECT_STREQ(placement, "102 76 922 616 1");  // the headless screen is 1024 x 768
}

// A server of the test's own that records what reaches it and answers as told.
struct ServerScript {
  // When false, the server lets WM_DDE_INITIATE pass unanswered, as if it were not running.
  bool answersInitiate = true;
  enum { Ack, Silent, Terminate } onExecute = Ack;
  std::vector<std::string> received;
};
// A window procedure gets no pointer to the test, so the current script is reached through this
// global. SetUp must set it before the server window receives a message.
ServerScript* Script;

LRESULT ServerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DDE_INITIATE:
      // The answer to an initiate is sent, not posted, so it reaches the client before the
      // client's own SendMessage returns. The two atoms added here are left for the client to
      // delete.
      if (Script->answersInitiate)
        SendMessage(HWND(wParam), WM_DDE_ACK, WPARAM(window),
                    MAKELPARAM(GlobalAddAtom("PROGMAN"), GlobalAddAtom("PROGMAN")));
      return 0;
    case WM_DDE_EXECUTE: {
      // The high word of lParam is the handle of the command text. It is copied while locked and
      // not freed here, because the memory stays with the client, which gets the handle back in
      // the acknowledgement.
      const HGLOBAL memory = HGLOBAL(HIWORD(lParam));
      Script->received.emplace_back(static_cast<const char*>(GlobalLock(memory)));
      GlobalUnlock(memory);
      // 0x8000 is the positive bit of a DDE acknowledgement. Replies to an execute are posted, so
      // they arrive through the client's message queue while it waits.
      if (Script->onExecute == ServerScript::Ack)
        PostMessage(HWND(wParam), WM_DDE_ACK, WPARAM(window), MAKELPARAM(0x8000, HIWORD(lParam)));
      if (Script->onExecute == ServerScript::Terminate) PostMessage(HWND(wParam), WM_DDE_TERMINATE, WPARAM(window), 0);
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

class DdeClient : public testing::Test {
 protected:
  void SetUp() override {
    Script = &script;
    // The client window has to exist before a conversation, as the server's replies are addressed
    // to it.
    ASSERT_NE(CreateDdeWindow(0), HWND(0));
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ServerProc;
    windowClass.lpszClassName = "TestServer";
    RegisterClass(&windowClass);
    // It has no parent and is never shown. A top-level window is enough, since a broadcast
    // initiate goes to those.
    server = CreateWindow("TestServer", "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0, 0, 0, nullptr);
  }
  ServerScript script;
  HWND server = 0;
};

TEST_F(DdeClient, TheConversationAcknowledgesEachCommandAndDeletesTheAnswersAtoms) {
  EXPECT_EQ(DdeConnect("PROGMAN", "PROGMAN"), server);
  // The client's atoms and the server's answer atoms are all gone.
  EXPECT_EQ(GlobalFindAtom("PROGMAN"), ATOM(0));
  EXPECT_EQ(DdeExecute(server, "[creategroup(A)]"), DDE_ACK_POSITIVE);
  EXPECT_EQ(DdeExecute(server, "[exitprogman(1)]"), DDE_ACK_POSITIVE);
  EXPECT_EQ(script.received, (std::vector<std::string>{"[creategroup(A)]", "[exitprogman(1)]"}));
}

TEST_F(DdeClient, ASilentServerEndsTheWaitAfterTheTimeLimit) {
  script.onExecute = ServerScript::Silent;
  const DWORD start = GetTickCount();
  EXPECT_EQ(DdeExecute(server, "[creategroup(A)]"), 0u);
  // Unsigned subtraction gives the right time even if the tick count wraps to 0 in between.
  EXPECT_GE(GetTickCount() - start, DDE_ACK_TIME_LIMIT_MS);
}

TEST_F(DdeClient, AServerLeavingTheConversationEndsTheWaitAndIsAnswered) {
  ASSERT_EQ(DdeConnect("PROGMAN", "PROGMAN"), server);
  script.onExecute = ServerScript::Terminate;
  EXPECT_EQ(DdeExecute(server, "[creategroup(A)]"), 0u);
  EXPECT_EQ(DdeServerWindow, HWND(0));
  MSG answer;
  // Looks for the client's own terminate in the server's queue and removes it there, before it
  // could be dispatched to ServerProc.
  EXPECT_TRUE(PeekMessage(&answer, server, WM_DDE_TERMINATE, WM_DDE_TERMINATE, PM_REMOVE));
}

TEST_F(DdeClient, WithNoServerProgramManagerIsStartedByWinExec) {
  // The test's server stays silent, so the window that DdeConnect returns is that of the
  // platform's Program Manager, which it had to start.
  script.answersInitiate = false;
  const HWND progman = DdeConnect("PROGMAN", "PROGMAN");
  ASSERT_NE(progman, HWND(0));
  EXPECT_EQ(progman, shell::ProgramManagerWindow());
  EXPECT_EQ(DdeExecute(progman, "[deletegroup(Missing)]"), 0u);
  // The group comes first so that the item has one to go into. The quoted title holds a comma that
  // must not split it, and the icon path is left empty.
  EXPECT_EQ(DdeExecute(progman, "[creategroup(A)][additem(C:\\A.EXE,\"A, b\",,0)]"), DDE_ACK_POSITIVE);
  EXPECT_EQ(DdeExecute(progman, "[additem(C:\\A.EXE"), 0u);
}

TEST_F(DdeClient, OverlongNamesAreRefusedNotCut) {
  ProgmanWindow = server;
  // The frame [creategroup()] takes 15 characters, so a name of 112 makes a command of 127 and one
  // of 113 makes 128, which is refused.
  EXPECT_EQ(ProgmanCreateGroup(std::string(113, 'G').c_str()), 0u);
  EXPECT_EQ(ProgmanCreateGroup(std::string(112, 'G').c_str()), DDE_ACK_POSITIVE);
  EXPECT_EQ(ProgmanAddItem(std::string(127, 'T').c_str(), std::string(127, 'C').c_str(), nullptr, 0), 0u);
  // Only the name of 112 arrived; the refused ones were stopped before anything was sent.
  EXPECT_EQ(script.received.size(), 1u);
  // The global would otherwise still name this test's window when a later test runs.
  ProgmanWindow = 0;
}

}  // namespace
