#include "backend/sdl_desktop_scale.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace host {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The resources of the X display, which desktops set Xft.dpi in: read through a short
// connection of our own, which costs less than the hidden window SDL would need to make to show
// its display.
std::string XftDpi() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return "";
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return "";
  const char* dpi = XGetDefault(display.get(), "Xft", "dpi");
  return dpi != nullptr ? dpi : "";
}

std::string DisplayDpi() {
  float diagonal = 0, horizontal = 0, vertical = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) != 0 || horizontal <= 0) return "";
  return std::to_string(horizontal);
}

}  // namespace

std::vector<ScaleHint> SdlDesktopScaleHints() {
  return {
      {"GDK_SCALE", Environment("GDK_SCALE"), ScaleHint::Kind::Factor},
      {"QT_SCALE_FACTOR", Environment("QT_SCALE_FACTOR"), ScaleHint::Kind::Factor},
      {"Xft.dpi", XftDpi(), ScaleHint::Kind::Dpi},
      {"the display's dots per inch", DisplayDpi(), ScaleHint::Kind::Dpi},
  };
}

}  // namespace host
