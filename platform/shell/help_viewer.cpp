/*
 * Runs the one viewer window, a frame with a row of buttons above the topic pane, on state that
 * the pane and the dialogs reach through HelpViewer. ShowHelpTopic opens the frame if needed,
 * takes over the file and shows a topic. Buttons, typed letters and jumps then change the topic
 * through GoToTopic or GoBack, which record it, lay the pane out again and enable or disable Back.
 * The state lasts until the frame is destroyed, which QuitHelp does once no client is left.
 */
#include "shell/help_viewer.h"

#include <algorithm>

#include "shell/help_viewer_state.h"
#include "shell/shell_state.h"
#include "user/controls/controls.h"
#include "user/register_class_once.h"
#include "user/resources.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr char kViewerClass[] = "HelpViewer";
constexpr int kPaneId = 110;
constexpr int kButtonHeight = 24;
constexpr int kButtonWidth = 76;
constexpr int kGap = 4;

constexpr int kContents = 101;
constexpr int kSearch = 102;
constexpr int kBack = 103;
constexpr int kHistory = 104;

struct Button {
  int id;
  const char* text;
  char mnemonic;
};
constexpr Button kButtons[] = {
    {kContents, "&Contents", 'c'}, {kSearch, "&Search", 's'}, {kBack, "&Back", 'b'}, {kHistory, "His&tory", 't'}};

// The buttons stand at x 4, 84, 164 and 244, and the pane begins at 24 + 2 * 4 = 32. A frame lower
// than that gives the pane height 0 rather than a negative one.
void LayOutChildren(HWND frame, int width, int height) {
  int x = kGap;
  for (const Button& button : kButtons) {
    MoveWindow(GetDlgItem(frame, button.id), x, kGap, kButtonWidth, kButtonHeight, TRUE);
    x += kButtonWidth + kGap;
  }
  const int paneTop = kButtonHeight + 2 * kGap;
  MoveWindow(GetDlgItem(frame, kPaneId), 0, paneTop, width, std::max(0, height - paneTop), TRUE);
}

void UpdateButtons() {
  const HelpViewerState& viewer = HelpViewer();
  EnableWindow(GetDlgItem(viewer.frame, kBack), !viewer.backTrail.empty());
}

// Does not use GoToTopic, which would put the topic being left on the trail, so that Back would
// only swing between two topics. The history still records the topic returned to.
void GoBack() {
  HelpViewerState& viewer = HelpViewer();
  if (viewer.backTrail.empty()) return;
  viewer.topic = viewer.backTrail.back();
  viewer.backTrail.pop_back();
  viewer.history.push_back(viewer.topic);
  RefreshTopicPane(false);
  UpdateButtons();
}

void Command(int id) {
  switch (id) {
    case kContents: GoToTopic(0); break;
    case kSearch: ShowHelpSearch(""); break;
    case kBack: GoBack(); break;
    case kHistory: ShowHelpHistory(); break;
    default: break;
  }
}

// The buttons' letters, typed with or without Alt anywhere in the viewer.
bool Mnemonic(HWND frame, char typed) {
  // Setting bit 0x20 turns an ASCII capital into its small letter, as 'S' (0x53) into 's' (0x73),
  // so Shift and Caps Lock make no difference.
  const char letter = static_cast<char>(typed | 0x20);
  const auto button = std::ranges::find(kButtons, letter, &Button::mnemonic);
  // The letter of a disabled button counts as not handled, so B does nothing here while there is
  // nothing to go back to.
  if (button == std::end(kButtons) || !IsWindowEnabled(GetDlgItem(frame, button->id))) return false;
  Command(button->id);
  return true;
}

LRESULT ViewerProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  HelpViewerState& viewer = HelpViewer();
  switch (message) {
    case WM_SIZE:
      LayOutChildren(frame, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_SETFOCUS:
      SetFocus(viewer.pane);
      return 0;
    case WM_COMMAND:
      Command(static_cast<int>(wParam));
      // Clicking a button takes the focus, so it is given back to the pane for Tab, Enter and the
      // arrows to work on the text again.
      SetFocus(viewer.pane);
      return 0;
    case WM_SYSCHAR:
      if (Mnemonic(frame, static_cast<char>(wParam))) return 0;
      return DefWindowProc(frame, message, wParam, lParam);
    case WM_DESTROY:
      // A frame that OpenFrame destroys because its pane failed was never stored, so it leaves the
      // state alone. For the stored frame, everything is reset: handles, file, trails and clients.
      if (viewer.frame == frame) viewer = HelpViewerState{};
      return 0;
    default:
      return DefWindowProc(frame, message, wParam, lParam);
  }
}

bool RegisterViewerClass() {
  WNDCLASS viewerClass{};
  viewerClass.style = CS_HREDRAW | CS_VREDRAW;
  viewerClass.lpfnWndProc = ViewerProcedure;
  viewerClass.hIcon = HelpViewerIcon();
  viewerClass.hCursor = LoadCursor(0, IDC_ARROW);
  viewerClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  viewerClass.lpszClassName = kViewerClass;
  // Both classes are needed before OpenFrame creates its windows, as the pane is a child of the
  // frame.
  return user::RegisterClassOnce(viewerClass) && RegisterTopicPaneClass();
}

HWND OpenFrame() {
  if (!RegisterViewerClass()) return 0;
  const HWND frame = CreateWindow(kViewerClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                  0, 0, 0, nullptr);
  if (frame == 0) return 0;
  for (const Button& button : kButtons) {
    CreateWindow("button", button.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0, frame, (HMENU)button.id, 0,
                 nullptr);
  }
  const HWND pane = CreateWindow(kTopicPaneClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, frame,
                                 (HMENU)kPaneId, 0, nullptr);
  if (pane == 0) {
    DestroyWindow(frame);
    return 0;
  }
  // Stored only once both windows exist, so a failed opening still counts as closed.
  HelpViewer().frame = frame;
  HelpViewer().pane = pane;
  return frame;
}

}  // namespace

HelpViewerState& HelpViewer() { return Shell().helpViewer.Get<HelpViewerState>(); }

HWND HelpViewerWindow() { return HelpViewer().frame; }

HICON HelpViewerIcon() { return LoadIcon(0, IDI_QUESTION); }

// An index outside the file, or a closed viewer, is ignored. Going from topic 2 to 5 puts 2 on the
// Back trail and 5 in the history; going to the topic already shown adds to the history alone.
void GoToTopic(std::size_t topic) {
  HelpViewerState& viewer = HelpViewer();
  if (viewer.frame == 0 || topic >= viewer.file.topics.size()) return;
  if (topic != viewer.topic) viewer.backTrail.push_back(viewer.topic);
  viewer.topic = topic;
  viewer.history.push_back(topic);
  RefreshTopicPane(false);
  UpdateButtons();
}

bool ShowHelpTopic(HWND client, const std::string& path, const std::string& title, HelpFile file, std::size_t topic) {
  HelpViewerState& viewer = HelpViewer();
  if (!IsWindow(viewer.frame) && OpenFrame() == 0) return false;
  // A window is listed once however often it asks, so a single QuitHelp releases it. A call
  // without a client leaves the list as it is.
  if (client != 0 && std::ranges::find(viewer.clients, client) == viewer.clients.end()) viewer.clients.push_back(client);
  // Compared before filePath is overwritten. The trails hold topic indexes, which would point to
  // unrelated topics in another file, so they are dropped when the file changes.
  const bool sameFile = viewer.filePath == path;
  if (!sameFile) {
    viewer.backTrail.clear();
    viewer.history.clear();
  }
  viewer.filePath = path;
  viewer.file = std::move(file);
  if (sameFile && topic != viewer.topic) viewer.backTrail.push_back(viewer.topic);
  // An index past the end shows the last topic: 9 in a file of five topics gives 4. The file must
  // have at least one topic.
  viewer.topic = std::min(topic, viewer.file.topics.size() - 1);
  viewer.history.push_back(viewer.topic);
  SetWindowText(viewer.frame, title.c_str());
  ShowWindow(viewer.frame, SW_SHOWNORMAL);
  RECT client_area;
  GetClientRect(viewer.frame, &client_area);
  // Places the children whether or not ShowWindow caused a WM_SIZE. It comes before
  // RefreshTopicPane, which wraps the text to the pane's width.
  LayOutChildren(viewer.frame, client_area.right, client_area.bottom);
  RefreshTopicPane(false);
  UpdateButtons();
  BringWindowToTop(viewer.frame);
  SetActiveWindow(viewer.frame);
  SetFocus(viewer.pane);
  return true;
}

void QuitHelp(HWND client) {
  HelpViewerState& viewer = HelpViewer();
  // Windows that were destroyed without calling QuitHelp are dropped as well, so they cannot keep
  // the viewer open.
  std::erase_if(viewer.clients, [client](HWND asked) { return asked == client || !IsWindow(asked); });
  if (viewer.clients.empty() && IsWindow(viewer.frame)) DestroyWindow(viewer.frame);
}

}  // namespace shell
