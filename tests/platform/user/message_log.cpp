/*
 * Records each message that reaches the recorder window procedure and works out whether it was
 * posted or sent. Pump notes the message it is dispatching, RecordingProc counts how deeply its
 * calls are nested, and Record combines the two. The log and the scripted answers are static and
 * outlast a single test, so they keep their contents until Clear and ForgetAnswers are called.
 * SequenceIs compares what was recorded with a table and prints both when they differ.
 */
#include "message_log.h"

#include <sstream>

namespace user_test {
namespace {

std::map<UINT, LRESULT>& Answers() {
  static std::map<UINT, LRESULT> answers;
  return answers;
}

// Serves both received messages and expected rows. A parameter that a row leaves out is not
// printed, which shows that it was not compared.
std::string Describe(const std::string& window, UINT message, bool posted, std::optional<WPARAM> wParam,
                     std::optional<LPARAM> lParam) {
  std::ostringstream out;
  out << window << " " << MessageName(message) << (posted ? " posted" : " sent");
  if (wParam) out << " w=0x" << std::hex << *wParam;
  if (lParam) out << " l=0x" << std::hex << *lParam;
  return out.str();
}

}  // namespace

std::string MessageName(UINT message) {
  static const std::map<UINT, const char*> names{
      {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_PAINT, "WM_PAINT"}, {WM_CLOSE, "WM_CLOSE"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
      {WM_SETCURSOR, "WM_SETCURSOR"}, {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"}, {WM_NCPAINT, "WM_NCPAINT"}, {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"}, {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"}, {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_SYSCHAR, "WM_SYSCHAR"}, {WM_COMMAND, "WM_COMMAND"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_TIMER, "WM_TIMER"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
      {WM_GETTEXT, "WM_GETTEXT"}, {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"}, {WM_SETFONT, "WM_SETFONT"}, {WM_CTLCOLOR, "WM_CTLCOLOR"}, {WM_USER, "WM_USER"}, {WM_USER + 1, "WM_USER+1"}, {WM_USER + 2, "WM_USER+2"}};
  const auto found = names.find(message);
  if (found != names.end()) return found->second;
  // A message without an entry is still readable in a failure: WM_USER + 3 comes out as 0x403.
  std::ostringstream out;
  out << "0x" << std::hex << message;
  return out.str();
}

std::string MessageLog::NameOf(HWND window) const {
  const auto found = names_.find(window);
  return found != names_.end() ? found->second : "hwnd" + std::to_string(static_cast<WORD>(window));
}

void MessageLog::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // RecordingProc raises depth_ before recording, so 1 is the outermost call and anything sent
  // while handling it is at 2 or more. Depth alone is not enough: a window of another class may be
  // the one dispatched to and send a message here at depth 1, which the comparison with current
  // rules out.
  const bool posted = dispatching && depth_ == 1 && current.hwnd == window && current.message == message &&
                      current.wParam == wParam && current.lParam == lParam;
  received_.push_back(Received{{}, window, message, posted, wParam, lParam});
}

std::vector<Received> MessageLog::Messages(const std::vector<UINT>& only) const {
  std::vector<Received> kept;
  for (const Received& each : received_) {
    if (!only.empty() && std::find(only.begin(), only.end(), each.message) == only.end()) continue;
    kept.push_back(each);
    // Looked up now and not when recording, so a WM_CREATE that arrived inside CreateWindow,
    // before Name could be called, still gets the window's name.
    kept.back().window = NameOf(each.handle);
  }
  return kept;
}

void MessageLog::Pump() {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // The quit message is removed but not dispatched, and whatever is still queued behind it stays
    // there.
    if (msg.message == WM_QUIT) return;
    TranslateMessage(&msg);
    dispatching = true;
    current = msg;
    DispatchMessage(&msg);
    // Without this, a message that a test sends itself after pumping could be taken for a posted
    // one if it equalled the last one dispatched.
    dispatching = false;
  }
}

MessageLog& Log() {
  static MessageLog log;
  return log;
}

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageLog& log = Log();
  ++log.depth_;
  // Recorded before it is handled, so a message comes ahead of those its default processing sends.
  // A scripted answer replaces that processing altogether.
  log.Record(window, message, wParam, lParam);
  const auto answer = Answers().find(message);
  const LRESULT result =
      answer != Answers().end() ? answer->second : DefWindowProc(window, message, wParam, lParam);
  --log.depth_;
  return result;
}

void Answer(UINT message, LRESULT result) { Answers()[message] = result; }
void ForgetAnswers() { Answers().clear(); }

void RegisterRecorderClass(UINT classStyle, HBRUSH background) {
  WNDCLASS windowClass;
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = RecordingProc;
  windowClass.hInstance = HINSTANCE{1};
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = kRecorderClass;
  // ASSERT_NE leaves only this function when it fails; the caller goes on running.
  ASSERT_NE(RegisterClass(&windowClass), 0);
}

::testing::AssertionResult SequenceIs(const std::vector<Received>& actual, const std::vector<Expect>& expected) {
  // Sizes are compared first, so the index is valid in both lists. Two empty lists count as equal.
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) {
    const Received& a = actual[i];
    const Expect& e = expected[i];
    same = a.window == e.window && a.message == e.message && a.posted == e.posted &&
           (!e.wParam || *e.wParam == a.wParam) && (!e.lParam || *e.lParam == a.lParam);
  }
  if (same) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "\nexpected:\n";
  for (const Expect& e : expected) out << "  " << Describe(e.window, e.message, e.posted, e.wParam, e.lParam) << "\n";
  out << "received:\n";
  for (const Received& a : actual) out << "  " << Describe(a.window, a.message, a.posted, a.wParam, a.lParam) << "\n";
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace user_test
