#include "backend/sdl_x11.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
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

Display* X11DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

void KeepRunningOnX11Errors() { XSetErrorHandler(ReportX11Error); }

bool WaitForX11Input(SDL_Window* window, int timeoutMs) {
  Display* display = X11DisplayOf(window);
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
