/*
 * Starts the program: makes the main window and its scroll bars, then runs the message loop until
 * WM_QUIT. CreateWindow runs OnCreate, which sets MainWindow, Instance and the document, so the
 * scroll bars and ActivateCell must come after it.
 */
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/main_window.h"

namespace {

void RegisterMainClass(HINSTANCE instance) {
  WNDCLASS windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WNDPROC;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIcon(instance, "MARKOLET");
  windowClass.hCursor = LoadCursor(0, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = "MARKOLET";
  windowClass.lpszClassName = "Markolet";
  RegisterClass(&windowClass);
}

HWND CreateScrollBar(DWORD style, int id) {
  return CreateWindow("scrollbar", nullptr, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, MainWindow,
                      static_cast<HMENU>(id), Instance, nullptr);
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  // Instances of a Win16 program share the window class, so the first one registers it for the
  // rest.
  if (!previousInstance) RegisterMainClass(instance);
  if (!CreateWindow("Markolet", "Markolet", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, 0,
                    CW_USEDEFAULT, 0, 0, 0, instance, commandLine))
    return 0;
  // Both bars exist before the window is shown, because showing it brings the WM_SIZE that places
  // them.
  VerticalScrollBar = CreateScrollBar(SBS_VERT, VERTICAL_SCROLL_BAR_ID);
  HorizontalScrollBar = CreateScrollBar(SBS_HORZ, HORIZONTAL_SCROLL_BAR_ID);
  ShowWindow(MainWindow, showCommand);
  UpdateWindow(MainWindow);
  // The About box shows as soon as the loop runs, over the window already drawn.
  PostMessage(MainWindow, WM_COMMAND, CMD_ABOUT, 0);
  const HACCEL accelerators = LoadAccelerators(instance, "MARKOLET");
  ActivateCell();

  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    // A key that was turned into a command must not reach the editor as typing too.
    if (TranslateAccelerator(MainWindow, accelerators, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}
