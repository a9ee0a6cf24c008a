// The mouse: the event's point is made a screen point; the capture window, if any, gets every
// mouse message in client form. Otherwise the window under the point (disabled children give
// it to their parent) is asked WM_NCHITTEST and gets the client or the non-client message. A
// button press in an inactive top-level window first asks WM_MOUSEACTIVATE and activates it.
// WM_SETCURSOR precedes each message that is not captured. A press on a disabled top-level
// window (the owner of a modal box), or on anything inside one, beeps and brings the box forward
// instead. A double click is a
// press whose event counts two clicks (the backends count them by the host's own timing); it
// is WM_xBUTTONDBLCLK only for classes with CS_DBLCLKS, and always in the non-client area.
#include "user/cursor_position.h"
#include "user/focus.h"
#include "user/geometry.h"
#include "user/host_input.h"
#include "user/message_queue.h"
#include "user/user_backend.h"
#include "user/window_placement.h"

namespace user {
namespace {

UINT ButtonKey(int button) {
  switch (button) {
    case 1: return VK_LBUTTON;
    case 2: return VK_MBUTTON;
    case 3: return VK_RBUTTON;
    default: return 0;
  }
}

// The client message for a button: WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_MBUTTONDOWN; UP and
// DBLCLK follow each, and the non-client messages are the same less 0x160.
UINT ButtonMessage(int button, host::EventKind kind, bool doubleClick) {
  const UINT base = button == 3 ? WM_RBUTTONDOWN : button == 2 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
  if (kind == host::EventKind::MouseUp) return base + 1;
  return doubleClick ? base + 2 : base;
}

constexpr UINT kClientToNonClient = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;

LPARAM PackPoint(POINT point) {
  return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// False when the click is to be eaten.
bool ActivateOnPress(HWND target, LRESULT hit, UINT message) {
  const Window* topLevel = TopLevelOf(target);
  if (topLevel == nullptr || topLevel->handle == GetActiveWindow()) return true;
  const HWND topHandle = topLevel->handle;
  const LRESULT answer =
      Send(target, WM_MOUSEACTIVATE, static_cast<WPARAM>(topHandle), MAKELONG(static_cast<WORD>(hit), message));
  if (answer == MA_NOACTIVATE) return true;
  Activate(topHandle, WA_CLICKACTIVE);
  return answer != MA_ACTIVATEANDEAT;
}

// The modal window comes forward, whether or not it is active already.
void RefuseDisabledOwner(HWND owner) {
  Backend().Beep(0);
  const HWND modal = ModalWindowOver(owner);
  if (modal == 0) return;
  if (modal == GetActiveWindow()) {
    Backend().RaiseWindow(static_cast<host::HostWindowId>(modal));
  } else {
    Activate(modal, WA_ACTIVE);
  }
}

// A window inside a disabled top-level window takes no input, enabled or not itself.
const Window* DisabledTopLevelOf(HWND target) {
  const Window* topLevel = TopLevelOf(target);
  return topLevel != nullptr && !topLevel->Enabled() ? topLevel : nullptr;
}

bool UsesDoubleClicks(HWND window) {
  const Window* found = Find(window);
  return found != nullptr && found->windowClass != nullptr && (found->windowClass->style & CS_DBLCLKS);
}

}  // namespace

POINT ScreenPointOf(const host::Event& event) {
  const Window* window = Find(static_cast<HWND>(event.window));
  if (event.window == 0 || window == nullptr || !IsTopLevel(*window)) return POINT{event.x, event.y};
  const POINT origin = WindowOriginOnScreen(*window);
  return POINT{origin.x + event.x, origin.y + event.y};
}

void HandleMouseEvent(const host::Event& event) {
  const POINT screen = ScreenPointOf(event);
  SetCursorPosition(screen);
  const bool press = event.kind == host::EventKind::MouseDown;
  const UINT key = event.kind == host::EventKind::MouseMove ? 0 : ButtonKey(event.button);
  const InputChange change{key, press, event.modifiers};
  AsynchronousKeys().Apply(change);
  if (event.kind != host::EventKind::MouseMove && key == 0) return;

  HWND target = GetCapture();
  LRESULT hit = HTCLIENT;
  if (target == 0) {
    const Window* within = Find(static_cast<HWND>(event.window));
    target = WindowAt(screen, within != nullptr && IsTopLevel(*within) ? within->handle : 0);
    const Window* window = Find(target);
    if (window == nullptr) return;
    if (const Window* disabled = DisabledTopLevelOf(target); disabled != nullptr || !window->Enabled()) {
      if (press) RefuseDisabledOwner(disabled != nullptr ? disabled->handle : target);
      return;
    }
    hit = Send(target, WM_NCHITTEST, 0, PackPoint(screen));
    if (hit == HTERROR || hit == HTTRANSPARENT) return;
  }
  const bool client = hit == HTCLIENT;
  const bool doubleClick = press && event.clicks >= 2 && (!client || UsesDoubleClicks(target));
  UINT message = event.kind == host::EventKind::MouseMove ? WM_MOUSEMOVE : ButtonMessage(event.button, event.kind, doubleClick);
  if (!client) message -= kClientToNonClient;
  if (press && GetCapture() == 0 && !ActivateOnPress(target, hit, message)) return;
  if (GetCapture() == 0) {
    Send(target, WM_SETCURSOR, static_cast<WPARAM>(target), MAKELONG(static_cast<WORD>(hit), message));
  }
  const Window* window = Find(target);
  if (window == nullptr) return;
  LPARAM where = PackPoint(screen);
  WPARAM wParam = static_cast<WPARAM>(hit);
  if (client) {
    const POINT origin = ClientOriginOnScreen(*window);
    where = PackPoint(POINT{screen.x - origin.x, screen.y - origin.y});
    wParam = static_cast<WPARAM>(AsynchronousKeys().MouseKeyFlags());
  }
  Post(QueuedMessage{MakeMessage(target, message, wParam, where), change});
}

}  // namespace user
