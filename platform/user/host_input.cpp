// Window events of the host: a resize is a change of the window's size (WM_SIZE with
// SIZE_RESTORED and the new client size), a move a change of its place, the close button
// WM_SYSCOMMAND SC_CLOSE (posted, so that it reaches the program's loop; DefWindowProc makes it
// WM_CLOSE), gaining the focus activation. Losing the host focus changes nothing: the program
// keeps its active window and focus, so a cell being edited is not committed behind the
// user's back, and WM_ACTIVATE follows when another window of the program is activated. The
// end of the host session (logging out, a signal, the test driver ending the program) is the
// end-session protocol: WM_QUERYENDSESSION to each top-level window (a program may ask to save
// there); when all agree, WM_ENDSESSION(TRUE) to each and the quit message; when one refuses,
// WM_ENDSESSION(FALSE) and the program runs on. A session end that comes while a modal dialog
// or message box runs waits for it: the program is asked once the dialog has ended and its own
// loop takes the next message, so that the question never lands in the middle of a dialog. One
// that comes while another nested loop runs (a menu, the question to save itself) cannot ask
// again: it posts the quit message, which ends that loop as its cancel does.
#include "user/host_input.h"

#include "user/focus.h"
#include "user/geometry.h"
#include "user/message_queue.h"
#include "user/presenter.h"
#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window_placement.h"

namespace user {
namespace {

Window* HostWindow(const host::Event& event) {
  Window* window = Find(static_cast<HWND>(event.window));
  return window != nullptr && IsTopLevel(*window) ? window : nullptr;
}

void OnResize(const host::Event& event) {
  const Window* window = HostWindow(event);
  if (window == nullptr) return;
  const RECT target{window->rect.left, window->rect.top, window->rect.left + event.width,
                    window->rect.top + event.height};
  ApplyPosition(window->handle, 0, target, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE, true);
}

void OnMove(const host::Event& event) {
  const Window* window = HostWindow(event);
  if (window == nullptr) return;
  const RECT target{event.x, event.y, event.x + window->Width(), event.y + window->Height()};
  ApplyPosition(window->handle, 0, target, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE, true);
}

void OnClose(const host::Event& event) {
  const Window* window = HostWindow(event);
  if (window == nullptr) return;
  if (!window->Enabled()) {
    Backend().Beep(0);
    return;
  }
  Post(QueuedMessage{MakeMessage(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0)});
}

void OnFocusGained(const host::Event& event) {
  const Window* window = HostWindow(event);
  if (window == nullptr) return;
  const HWND target = window->Enabled() ? window->handle : ModalWindowOver(window->handle);
  if (target != 0) Activate(target, WA_ACTIVE);
}

void OnExpose(const host::Event& event) {
  const Window* window = HostWindow(event);
  if (window != nullptr && window->surface != nullptr) {
    MarkDirty(window->handle, RECT{0, 0, window->surface->width, window->surface->height});
  }
}

struct SessionState {
  bool ending = false;
  int modalSections = 0;
  bool endWaitsForModal = false;
};

SessionState& Session() { return User().session.Get<SessionState>(); }

void OnSessionEnd() {
  SessionState& session = Session();
  if (session.modalSections > 0) {
    session.endWaitsForModal = true;
    return;
  }
  if (session.ending || DispatchDepth() > 0) {
    PostQuitMessage(0);
    return;
  }
  session.ending = true;
  const std::vector<HWND> topLevels = Desktop().children;
  bool agreed = true;
  for (HWND window : topLevels) {
    if (Find(window) != nullptr && Send(window, WM_QUERYENDSESSION, 0, 0) == 0) {
      agreed = false;
      break;
    }
  }
  for (HWND window : topLevels) Send(window, WM_ENDSESSION, agreed ? TRUE : FALSE, 0);
  if (agreed) PostQuitMessage(0);
  Session().ending = false;
}

// The session end that waited for the modal dialogs, once the program's own loop runs again.
bool EndSessionThatWaited() {
  SessionState& session = Session();
  if (!session.endWaitsForModal || session.modalSections > 0 || DispatchDepth() > 0) return false;
  session.endWaitsForModal = false;
  OnSessionEnd();
  return true;
}

void HandleEvent(const host::Event& event) {
  switch (event.kind) {
    case host::EventKind::KeyDown:
    case host::EventKind::KeyUp: HandleKeyEvent(event); break;
    case host::EventKind::Text: HandleTextEvent(event); break;
    case host::EventKind::MouseMove:
    case host::EventKind::MouseDown:
    case host::EventKind::MouseUp: HandleMouseEvent(event); break;
    case host::EventKind::Wheel: HandleWheelEvent(event); break;
    case host::EventKind::Resize: OnResize(event); break;
    case host::EventKind::Move: OnMove(event); break;
    case host::EventKind::Close: OnClose(event); break;
    case host::EventKind::FocusGained: OnFocusGained(event); break;
    case host::EventKind::FocusLost: break;
    case host::EventKind::Expose: OnExpose(event); break;
    case host::EventKind::Quit: OnSessionEnd(); break;
  }
}

}  // namespace

ModalSection::ModalSection() { ++Session().modalSections; }

ModalSection::~ModalSection() { --Session().modalSections; }

bool PumpHostEvents(int timeoutMs) {
  if (EndSessionThatWaited()) return true;
  auto event = Backend().NextEvent(timeoutMs);
  if (!event) return false;
  do {
    HandleEvent(*event);
    event = Backend().NextEvent(0);
  } while (event);
  return true;
}

}  // namespace user
