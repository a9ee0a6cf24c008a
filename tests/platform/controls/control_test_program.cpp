/*
 * Runs a small windowed program under the driver and logs what its controls tell their parent, so
 * that tests can act on the controls and compare the log. The constructor stores the callback that
 * makes the controls and starts TestProgram, which creates the parent window, runs the callback,
 * shows the window and then pumps messages. ParentProc turns notifications and scroll requests
 * into Heard records and hands them to Hear. The log, observer, parent handle and colour answer
 * are file-level variables, shared between the window procedure and the ControlTestProgram
 * methods.
 */
#include "control_test_program.h"

#include "win16.h"

namespace controls_test {

namespace {

// Each test case runs in its own process, so one program at a time.
std::function<void(HWND)> controlsToCreate;
std::vector<Heard> log;
std::function<void(const Heard&)> observer;

// The record is in the log before the observer runs, so an observer that reads the log finds the
// message it is being told about.
void Hear(const Heard& heard) {
  log.push_back(heard);
  if (observer) observer(heard);
}
HWND parentWindow = 0;
// Not one of the CTLCOLOR_ kinds, so control colours get the default answer until
// AnswerControlColor sets a kind.
UINT answeredKind = 0xFFFF;
COLORREF answeredColor = 0;
HBRUSH answeredBrush = 0;

// The high word of lParam is the kind of control. The returned brush paints the control's
// background, while SetBkColor colours the cells behind its text; both are needed for an even
// colour.
LRESULT OnControlColor(HWND window, WPARAM dc, LPARAM lParam) {
  if (HIWORD(lParam) != answeredKind) return DefWindowProc(window, WM_CTLCOLOR, dc, lParam);
  SetBkColor(static_cast<HDC>(dc), answeredColor);
  return static_cast<LRESULT>(answeredBrush);
}

LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // In the 16-bit layout lParam carries both parts: the notification code in the high word and
    // the control's handle in the low word.
    case WM_COMMAND: Hear(Notification(HIWORD(lParam), static_cast<HWND>(LOWORD(lParam)))); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The position goes through short to keep its sign: a low word of 0xFFFF is heard as -1, not
      // 65535.
      Hear(Scroll(message, wParam, static_cast<short>(LOWORD(lParam)), static_cast<HWND>(HIWORD(lParam))));
      return 0;
    case WM_CTLCOLOR: return OnControlColor(window, wParam, lParam);
    // Ends the message loop below, because GetMessage returns 0 for WM_QUIT.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

int TestProgram(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = ParentProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "ControlTestParent";
  RegisterClass(&windowClass);
  parentWindow = CreateWindow("ControlTestParent", "Controls", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                              400, 300, 0, 0, instance, nullptr);
  controlsToCreate(parentWindow);
  ShowWindow(parentWindow, show);
  UpdateWindow(parentWindow);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

// Google Test finds this by argument lookup and uses it to print a record when a comparison fails.
// The stream is put back to decimal after the message number.
void PrintTo(const Heard& heard, std::ostream* out) {
  *out << "{message 0x" << std::hex << heard.message << std::dec << ", value " << heard.value << ", position "
       << heard.position << ", control " << heard.control << "}";
}

// The position is 0, as in the records made by ParentProc, so expected and heard notifications
// compare equal.
Heard Notification(WORD code, HWND control) { return Heard{WM_COMMAND, code, 0, control}; }

Heard Scroll(UINT message, WORD code, int position, HWND control) {
  return Heard{message, code, position, control};
}

ControlTestProgram::ControlTestProgram(std::function<void(HWND parent)> createControls) {
  // Must be set before the driver is made: TestProgram is a plain function without captures and
  // picks the callback up from this variable.
  controlsToCreate = std::move(createControls);
  driver_ = std::make_unique<host::ProgramDriver>(TestProgram, "");
}

// The program's windows are destroyed as it ends, and their notifications must no longer
// reach an observer whose test has already returned.
ControlTestProgram::~ControlTestProgram() {
  observer = nullptr;
  driver_.reset();
}

HWND ControlTestProgram::parent() const { return parentWindow; }

// Refers to the live log, so its contents change with later messages and with Forget.
// Notifications returns a copy, which stays as it was.
const std::vector<Heard>& ControlTestProgram::heard() const { return log; }

std::vector<Heard> ControlTestProgram::Notifications() const {
  std::vector<Heard> notifications;
  for (const Heard& heard : log) {
    if (heard.message == WM_COMMAND) notifications.push_back(heard);
  }
  return notifications;
}

void ControlTestProgram::Forget() { log.clear(); }

}  // namespace controls_test

namespace controls_test {

void ControlTestProgram::Observe(std::function<void(const Heard&)> newObserver) {
  observer = std::move(newObserver);
}

void ControlTestProgram::AnswerControlColor(UINT kind, COLORREF color) {
  // The brush handed out for WM_CTLCOLOR stays the property of this program, so the previous one
  // is deleted before it is replaced.
  if (answeredBrush != 0) DeleteObject(answeredBrush);
  answeredKind = kind;
  answeredColor = color;
  answeredBrush = CreateSolidBrush(color);
}

COLORREF ControlTestProgram::ScreenColor(HWND window, int x, int y) const {
  POINT point{x, y};
  ClientToScreen(window, &point);
  const host::Pixel pixel = driver_->Screen().At(point.x, point.y);
  // A screen pixel has red in its high colour byte, a COLORREF in its low one. Pixel 0x112233
  // therefore becomes RGB(0x11, 0x22, 0x33), which is 0x332211.
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

}  // namespace controls_test
