// A small program for the end-to-end test of dialogs: its window opens the modal dialog "ASK"
// over itself, and when the dialog ends, its title tells what came back ("Asker - 1 Ada": the
// dialog's result and the name typed).
#include <cstdio>

#include "win16.h"

namespace {

constexpr int kNameField = 100;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The name is the one passed to DialogBox, and the ids of the edit field and the two buttons are
// those AskProcedure tests.
const resources::Registration kResources{
    resources::Dialog{.name = "ASK", .x = 20, .y = 20, .width = 150, .height = 60,
                      .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, .caption = "Ask",
                      .fontSize = 8, .fontName = "Helv", .controls = {
        {"&Name:", -1, "static", kChild | SS_LEFT, 6, 8, 28, 8},
        {"", kNameField, "edit", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 36, 6, 100, 12},
        {"OK", IDOK, "button", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 38, 40, 14},
        {"Cancel", IDCANCEL, "button", kChild | BS_PUSHBUTTON | WS_TABSTOP, 80, 38, 40, 14},
    }},
};

// Outlives the dialog, whose controls are gone once DialogBox returns. Takes 31 characters and the
// NUL, and stays empty if the first dialog is cancelled.
char typedName[32] = "";

BOOL AskProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    // TRUE leaves it to the dialog to set the first focus.
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
      // The name is copied before EndDialog, while the edit field still exists. Notifications from
      // the field itself come with wParam 100 and end nothing.
      if (wParam == IDOK) GetDlgItemText(dialog, kNameField, typedName, sizeof typedName);
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
      return TRUE;
    default: return FALSE;
  }
}

LRESULT AskerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (wParam == 1) {
        // Returns only when the dialog has ended, with the value given to EndDialog. OK with "Ada"
        // typed gives 1 and so "Asker - 1 Ada".
        const int result = DialogBox(HINSTANCE{1}, "ASK", window, AskProcedure);
        char title[64];
        std::snprintf(title, sizeof title, "Asker - %d %s", result, typedName);
        SetWindowText(window, title);
      }
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = AskerProcedure;
  windowClass.hInstance = instance;
  // A system colour stands in for a brush as its index plus one, so that colour 0 is not taken for
  // no brush.
  windowClass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = "Asker";
  if (!RegisterClass(&windowClass)) return 1;
  const HWND window = CreateWindow("Asker", "Asker", WS_OVERLAPPEDWINDOW, 40, 40, 400, 300, nullptr, nullptr,
                                   instance, nullptr);
  ShowWindow(window, showCommand);
  // Posted, not sent, so the dialog opens from the message loop below, after the window is shown.
  PostMessage(window, WM_COMMAND, 1, 0);
  MSG message;
  // Ends at WM_QUIT, which WM_DESTROY brings about; its wParam is the exit code.
  while (GetMessage(&message, nullptr, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return static_cast<int>(message.wParam);
}
