// What the help viewer shows and where the reader has been; shared by the viewer's windows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/help_file.h"
#include "shell/help_layout.h"
#include "types.h"

namespace shell {

struct HelpViewerState {
  HWND frame = 0;  // the viewer's top-level window, 0 while it is closed
  HWND pane = 0;   // the child that draws the topic
  std::string filePath;  // the DOS path the file was opened as
  HelpFile file;
  std::size_t topic = 0;
  std::vector<std::size_t> backTrail;  // the topics Back returns to, newest last
  std::vector<std::size_t> history;    // every topic shown, newest last
  std::vector<HWND> clients;           // the windows that asked for help and have not quit it
  HelpLayout layout;
  int scrollTop = 0;
  std::optional<std::size_t> focusedLink;
};

HelpViewerState& HelpViewer();

// The child window class that draws the current topic; registered once.
bool RegisterTopicPaneClass();
inline constexpr char kTopicPaneClass[] = "HelpTopicPane";

// Lays the current topic out again for the pane's width and repaints it: from the top for a
// topic just shown, at the same place after a resize.
void RefreshTopicPane(bool keepPlace);
// Opens the list of the topics shown so far, newest first.
void ShowHelpHistory();
// Shows `topic` of the open file, remembering the one shown before for Back.
void GoToTopic(std::size_t topic);

}  // namespace shell
