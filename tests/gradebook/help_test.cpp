// The grade book's help file as the Help menu reaches it.
#include <filesystem>
#include <set>
#include <string>

#include "gradebook/markolet_ids.h"
#include "gradebook/window/main_window.h"
#include "kernel/drives.h"
#include "markolet_fixture.h"
#include "shell/help_viewer_state.h"

namespace {

// The help file in the test's own Windows directory, where WinHelp looks for it too.
class GradeBookHelp : public MarkoletTest {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    std::filesystem::create_directories(directory_ / "C" / "WINDOWS");
    kernel::MapDrive('C', directory_ / "C");
    std::filesystem::copy_file(std::filesystem::path(WIN16_SOURCE_DIR) / "gradebook" / "help" / "markolet.md",
                               directory_ / "C" / "WINDOWS" / "MARKOLET.HLP");
  }

  static std::string ShownTopic() {
    const shell::HelpViewerState& viewer = shell::HelpViewer();
    return viewer.frame ? viewer.file.topics.at(viewer.topic).title : "(no help)";
  }
};

// The file is read without complaint (every jump leads somewhere), and each command of the
// Help menu shows its topic.
TEST_F(GradeBookHelp, EveryHelpCommandShowsItsTopic) {
  Start();
  const struct {
    WPARAM command;
    const char* topic;
  } cases[] = {{CMD_HELP_CONTENTS, "Markolet Help Contents"},
               {CMD_HELP_SEARCH, "Searching for a subject"},
               {CMD_HELP_ON_HELP, "How to Use Help"}};
  for (const auto& c : cases) {
    Command(c.command);
    EXPECT_FALSE(ShownDialog("Help")) << c.topic;
    EXPECT_EQ(ShownTopic(), c.topic);
  }
}

// F1 shows the contents, from the grid as from any cell.
TEST_F(GradeBookHelp, F1ShowsTheContents) {
  Start();
  Key(VK_F1);
  EXPECT_EQ(ShownTopic(), "Markolet Help Contents");
}

// The contents lead to every other topic of the file.
TEST_F(GradeBookHelp, TheContentsLeadToEveryTopic) {
  Start();
  Command(CMD_HELP_CONTENTS);
  const shell::HelpViewerState& viewer = shell::HelpViewer();
  ASSERT_TRUE(viewer.frame);
  std::set<long> reached;
  for (const shell::HelpLink& link : viewer.layout.links) reached.insert(link.context);
  for (std::size_t topic = 1; topic < viewer.file.topics.size(); ++topic) {
    const shell::HelpTopic& shown = viewer.file.topics[topic];
    ASSERT_TRUE(shown.context) << shown.title;
    EXPECT_TRUE(reached.count(*shown.context)) << shown.title;
  }
}

}  // namespace
