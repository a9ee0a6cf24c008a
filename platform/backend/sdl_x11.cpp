#include "backend/sdl_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>

namespace host {

namespace {

int ReportX11Error(Display* display, XErrorEvent* error) {
  char description[256] = "";
  XGetErrorText(display, error->error_code, description, sizeof description);
  std::fprintf(stderr, "X error ignored: %s (request %d.%d, resource 0x%lx)\n", description, error->request_code,
               error->minor_code, error->resourceid);
  return 0;
}

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

// A null display off X11.
X11Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// The window manager hints of the Motif toolkit, which window managers still read for the
// buttons and the frame a window gets.
struct MotifHints {
  unsigned long flags;
  unsigned long functions;
  unsigned long decorations;
  long inputMode;
  unsigned long status;
};
constexpr unsigned long kMotifFunctionsGiven = 1;
constexpr unsigned long kMotifDecorationsGiven = 2;
constexpr unsigned long kMotifResize = 2;
constexpr unsigned long kMotifMove = 4;
constexpr unsigned long kMotifMinimize = 8;
constexpr unsigned long kMotifMaximize = 16;
constexpr unsigned long kMotifClose = 32;
constexpr unsigned long kMotifBorder = 2;
constexpr unsigned long kMotifResizeHandle = 4;
constexpr unsigned long kMotifTitle = 8;
constexpr unsigned long kMotifMenu = 16;
constexpr unsigned long kMotifMinimizeButton = 32;
constexpr unsigned long kMotifMaximizeButton = 64;

}  // namespace

void KeepRunningOnX11Errors() { XSetErrorHandler(ReportX11Error); }

void DescribeToX11WindowManager(SDL_Window* window, SDL_Window* owner, HostWindowKind kind,
                                const std::string& className) {
  const X11Window target = X11WindowOf(window);
  if (target.display == nullptr) return;
  if (!className.empty()) {
    std::string name = className;
    XClassHint classHint{name.data(), name.data()};
    XSetClassHint(target.display, target.window, &classHint);
  }
  const X11Window ownerWindow = X11WindowOf(owner);
  const bool mainWindow = ownerWindow.display == nullptr;
  if (mainWindow) {
    // SDL makes every window transient for the root window, which window managers take for a
    // dialog of the whole program: no task-bar entry, no maximise button.
    XDeleteProperty(target.display, target.window, XInternAtom(target.display, "WM_TRANSIENT_FOR", False));
  } else {
    XSetTransientForHint(target.display, target.window, ownerWindow.window);
    const Atom dialogType = XInternAtom(target.display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(target.display, target.window, XInternAtom(target.display, "_NET_WM_WINDOW_TYPE", False),
                    XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialogType), 1);
  }
  // A window of its own may be minimised, a dialog of another's not; only a window with a
  // sizing border is sized, and maximised when it is a window of its own.
  const bool sizable = kind == HostWindowKind::Sizable;
  unsigned long functions = kMotifMove | kMotifClose;
  unsigned long decorations = kMotifBorder | kMotifTitle | kMotifMenu;
  if (mainWindow) {
    functions |= kMotifMinimize;
    decorations |= kMotifMinimizeButton;
  }
  if (sizable) {
    functions |= kMotifResize | (mainWindow ? kMotifMaximize : 0);
    decorations |= kMotifResizeHandle | (mainWindow ? kMotifMaximizeButton : 0);
  }
  if (kind == HostWindowKind::Unframed) decorations = 0;
  const Atom motif = XInternAtom(target.display, "_MOTIF_WM_HINTS", False);
  const MotifHints hints{kMotifFunctionsGiven | kMotifDecorationsGiven, functions, decorations, 0, 0};
  XChangeProperty(target.display, target.window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hints), sizeof hints / sizeof(long));
}

bool WaitForX11Input(SDL_Window* window, int timeoutMs) {
  Display* display = X11WindowOf(window).display;
  if (display == nullptr) return false;
  // Events Xlib has read already are not on the connection any more; the flush sends what the
  // program drew, for which the server's answer may be what ends the wait.
  if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  // A signal (the session ending) cuts the wait short, which is as good as input.
  poll(&connection, 1, timeoutMs < 0 ? -1 : timeoutMs);
  return true;
}

}  // namespace host
