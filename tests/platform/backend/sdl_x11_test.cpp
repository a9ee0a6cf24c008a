// The SDL backend on a real X server: errors that do not end the program, and waiting for input.
#include "backend/sdl_x11.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "backend/keys.h"
#include "backend/sdl_backend.h"
#include "backend/sdl_desktop_scale.h"
#include "virtual_x_display.h"

// Last: the macros of X11 (None, Expose) would clash with names in the headers above.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace host {
namespace {

// What a closed dialog leaves behind: a message sent to a window that is gone.
void SendToAWindowThatIsGone(Display* display) {
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = gone;
  message.xclient.format = 8;
  XSendEvent(display, gone, False, NoEventMask, &message);
  XSync(display, False);
}

TEST(SdlX11Test, AnXErrorIsWrittenToStandardErrorAndTheProgramGoesOn) {
  VirtualXDisplay server;
  ASSERT_FALSE(server.Name().empty()) << "no Xvfb";
  // In a process of its own: Xlib's own handler would end it.
  EXPECT_EXIT(
      {
        KeepRunningOnX11Errors();
        Display* display = XOpenDisplay(server.Name().c_str());
        if (display == nullptr) std::_Exit(2);
        SendToAWindowThatIsGone(display);
        SendToAWindowThatIsGone(display);
        XCloseDisplay(display);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0),
      "X error ignored: BadWindow .*request 25\\.0.*\n"
      "X error ignored: BadWindow .*request 25\\.0");
}

class SdlOnX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.Name().empty()) << "no Xvfb";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    backend_ = SdlBackend::Open(error);
    ASSERT_TRUE(backend_) << error;
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  }

  ::Window X11WindowOf(HostWindowId id) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(backend_->HostWindowOf(id), &info));
    return info.info.x11.window;
  }

  // Waits until the host has nothing more to report (the windows mapped, exposed).
  void DropEventsUntilQuiet() {
    while (backend_->NextEvent(300)) {
    }
  }

  VirtualXDisplay server_;
  std::unique_ptr<SdlBackend> backend_;
};

// The desktop's dots per inch are the Xft.dpi of the resources it put on the display.
TEST_F(SdlOnX11Test, TheDesktopsXftDpiIsAScaleHint) {
  Display* desktop = XOpenDisplay(server_.Name().c_str());
  ASSERT_NE(desktop, nullptr);
  const char resources[] = "Xft.antialias:\t1\nXft.dpi:\t192\n";
  XChangeProperty(desktop, DefaultRootWindow(desktop), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resources), sizeof resources - 1);
  XSync(desktop, False);
  const std::vector<ScaleHint> hints = SdlDesktopScaleHints();
  const auto xft = std::find_if(hints.begin(), hints.end(), [](const ScaleHint& h) { return h.name == "Xft.dpi"; });
  ASSERT_NE(xft, hints.end());
  EXPECT_EQ(xft->value, "192");
  XCloseDisplay(desktop);
}

TEST_F(SdlOnX11Test, AWaitEndsWithAKeyPressedInADialogAndOtherwiseWithItsTime) {
  host::Surface main(300, 200);
  host::Surface dialog(200, 100);
  backend_->ShowWindow(1, RECT{100, 100, 400, 300}, "Main", HostWindowKind::Framed, 0, main);
  backend_->ShowWindow(2, RECT{150, 150, 350, 250}, "Dialog", HostWindowKind::Framed, 1, dialog);
  DropEventsUntilQuiet();

  // A key sent from another client, as a keyboard would: the wait ends with it, long before its
  // limit.
  Display* keyboard = XOpenDisplay(server_.Name().c_str());
  ASSERT_NE(keyboard, nullptr);
  XEvent press{};
  press.xkey.type = KeyPress;
  press.xkey.window = X11WindowOf(2);
  press.xkey.root = DefaultRootWindow(keyboard);
  press.xkey.keycode = XKeysymToKeycode(keyboard, XK_Return);
  press.xkey.same_screen = True;
  XSendEvent(keyboard, press.xkey.window, False, KeyPressMask, &press);
  XFlush(keyboard);
  const Uint32 start = SDL_GetTicks();
  std::optional<Event> event;
  do {
    event = backend_->NextEvent(5000);
  } while (event && event->kind != EventKind::KeyDown);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->vk, static_cast<UINT>(VK_RETURN));
  EXPECT_LT(SDL_GetTicks() - start, 4000u);
  XCloseDisplay(keyboard);

  // The key closes the dialog; with nothing more to come, a wait lasts as long as it was given.
  backend_->HideWindow(2);
  DropEventsUntilQuiet();
  const Uint32 quiet = SDL_GetTicks();
  EXPECT_FALSE(backend_->NextEvent(200));
  EXPECT_GE(SDL_GetTicks() - quiet, 200u);
}

}  // namespace
}  // namespace host
