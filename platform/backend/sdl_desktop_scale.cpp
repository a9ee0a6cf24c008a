#include "backend/sdl_desktop_scale.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

// The resources of SDL's X11 display, which desktops set Xft.dpi in: SDL shows its display only
// through a window, so a hidden one is made for the asking.
std::string XftDpi() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return "";
  const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN),
                                                                 SDL_DestroyWindow);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!probe || !SDL_GetWindowWMInfo(probe.get(), &info) || info.subsystem != SDL_SYSWM_X11) return "";
  const char* dpi = XGetDefault(info.info.x11.display, "Xft", "dpi");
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
