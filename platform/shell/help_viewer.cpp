#include "shell/help_viewer.h"

#include "shell/shell_state.h"
#include "user/controls/controls.h"
#include "user/register_class_once.h"
#include "user/resources.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr char kViewerClass[] = "HelpViewer";
constexpr int kTextId = 1;

struct OpenViewer {
  HWND window = 0;
};

HWND& Viewer() { return Shell().helpViewer.Get<OpenViewer>().window; }

LRESULT ViewerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      MoveWindow(GetDlgItem(window, kTextId), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      SetFocus(GetDlgItem(window, kTextId));
      return 0;
    case WM_DESTROY:
      if (Viewer() == window) Viewer() = 0;
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

bool EnsureViewerClass() {
  WNDCLASS viewerClass;
  viewerClass.style = CS_HREDRAW | CS_VREDRAW;
  viewerClass.lpfnWndProc = ViewerProcedure;
  viewerClass.hIcon = LoadIcon(0, IDI_QUESTION);
  viewerClass.hCursor = LoadCursor(0, IDC_ARROW);
  viewerClass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  viewerClass.lpszClassName = kViewerClass;
  return user::RegisterClassOnce(viewerClass);
}

HWND OpenViewer(const std::string& title) {
  if (!EnsureViewerClass()) return 0;
  const HWND window = CreateWindow(kViewerClass, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                   CW_USEDEFAULT, 0, 0, 0, 0, nullptr);
  if (window == 0) return 0;
  const DWORD textStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY;
  if (CreateWindow("edit", "", textStyle, 0, 0, 0, 0, window, static_cast<HMENU>(kTextId), 0, nullptr) == 0) {
    DestroyWindow(window);
    return 0;
  }
  RECT client;
  GetClientRect(window, &client);
  MoveWindow(GetDlgItem(window, kTextId), 0, 0, client.right, client.bottom, FALSE);
  return window;
}

}  // namespace

bool ShowHelpText(const std::string& title, const std::string& text) {
  if (!IsWindow(Viewer())) Viewer() = OpenViewer(title);
  const HWND viewer = Viewer();
  if (viewer == 0) return false;
  SetWindowText(viewer, title.c_str());
  SetWindowText(GetDlgItem(viewer, kTextId), text.c_str());
  ShowWindow(viewer, SW_SHOWNORMAL);
  BringWindowToTop(viewer);
  SetActiveWindow(viewer);
  return true;
}

void CloseHelpViewer() {
  if (IsWindow(Viewer())) DestroyWindow(Viewer());
}

}  // namespace shell
