// Host windows of the SDL backend: one per shown top-level window, popups drawn into their
// owner's, pixels kept so that the host window can be drawn again at any time.
#include "backend/sdl_backend.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "backend/sdl_geometry.h"
#include "text/conversion.h"

namespace host {

namespace {

RECT Intersection(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

// Copies `area` of `source` into `target` at the same place shifted by (dx, dy), clipped to both;
// SDL converts from the platform's 0x00RRGGBB pixels to whatever the host window uses.
void CopyToHost(SDL_Surface* target, const host::Surface& source, RECT area, int dx, int dy) {
  area = Intersection(area, RECT{0, 0, source.width, source.height});
  area = Intersection(area, RECT{-dx, -dy, target->w - dx, target->h - dy});
  if (IsEmpty(area)) return;
  const auto* from = source.pixels.data() + static_cast<std::size_t>(area.top) * source.width + area.left;
  auto* to = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(area.top + dy) * target->pitch +
             (area.left + dx) * target->format->BytesPerPixel;
  SDL_ConvertPixels(area.right - area.left, area.bottom - area.top, SDL_PIXELFORMAT_RGB888, from,
                    source.width * static_cast<int>(sizeof(host::Pixel)), target->format->format, to, target->pitch);
}

// Names the desktop drivers SDL may try, from the display variables, so that a missing display
// is told at once instead of by each driver SDL would try in turn. A driver named in
// SDL_VIDEODRIVER (tests use the offscreen one) is left to SDL.
bool ChooseDesktopDriver(std::string& error) {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
  const auto isSet = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  std::string drivers;
  if (isSet("DISPLAY")) drivers = "x11";
  if (isSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  if (drivers.empty()) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  return true;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(std::string& error) {
  // Without this the window surface goes through OpenGL: a slow first frame and a large process.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The last window's close button must reach the program as a close, so that it can ask to save.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click that activates a window is also a click in it, as on the platform.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!ChooseDesktopDriver(error)) return nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drawing in memory, where the program would wait for
  // input that can never come; only a driver asked for by name may be one of those.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && driver != "x11" && driver != "wayland") {
    error = "no desktop display, only SDL's " + std::string(driver) + " driver";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->startTicks_ = SDL_GetTicks();
  SDL_StartTextInput();
  return backend;
}

SdlBackend::~SdlBackend() {
  windows_.clear();
  beep_.reset();
  pointer_.reset();
  SDL_Quit();
}

SIZE SdlBackend::ScreenSize() const {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {1024, 768};
  return {bounds.w, bounds.h};
}

SdlBackend::ShownWindow* SdlBackend::Find(HostWindowId id) {
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  return found == windows_.end() ? nullptr : &*found;
}

const SdlBackend::ShownWindow* SdlBackend::Find(HostWindowId id) const {
  return const_cast<SdlBackend*>(this)->Find(id);
}

SdlBackend::ShownWindow* SdlBackend::FindBySdlId(Uint32 sdlId) {
  auto found = std::find_if(windows_.begin(), windows_.end(), [sdlId](const ShownWindow& w) {
    return w.host && SDL_GetWindowID(w.host.get()) == sdlId;
  });
  return found == windows_.end() ? nullptr : &*found;
}

const SdlBackend::ShownWindow* SdlBackend::Hosting(const ShownWindow& window) const {
  const ShownWindow* current = &window;
  // Bounded by the number of windows, so that an ownership cycle cannot loop.
  for (std::size_t step = 0; current != nullptr && current->popup && step < windows_.size(); ++step) {
    current = Find(current->owner);
  }
  return current != nullptr && current->host ? current : nullptr;
}

SDL_Window* SdlBackend::HostWindowOf(HostWindowId id) const {
  const ShownWindow* window = Find(id);
  const ShownWindow* host = window ? Hosting(*window) : nullptr;
  return host ? host->host.get() : nullptr;
}

void SdlBackend::Redraw(const ShownWindow& host, RECT area) {
  SDL_Surface* target = SDL_GetWindowSurface(host.host.get());
  if (target == nullptr) return;
  area = Intersection(area, RECT{0, 0, target->w, target->h});
  if (IsEmpty(area)) return;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  CopyToHost(target, host.pixels, area, 0, 0);
  for (const ShownWindow& window : windows_) {
    if (!window.popup || Hosting(window) != &host) continue;
    const int dx = window.rect.left - host.rect.left;
    const int dy = window.rect.top - host.rect.top;
    CopyToHost(target, window.pixels, Offset(area, -dx, -dy), dx, dy);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  const SDL_Rect changed{area.left, area.top, area.right - area.left, area.bottom - area.top};
  SDL_UpdateWindowSurfaceRects(host.host.get(), &changed, 1);
}

void SdlBackend::RedrawUnder(const ShownWindow& popup) {
  if (const ShownWindow* host = Hosting(popup)) Redraw(*host, Offset(popup.rect, -host->rect.left, -host->rect.top));
}

void SdlBackend::ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi, HostWindowKind kind,
                            HostWindowId owner) {
  const bool popup = kind == HostWindowKind::InOwner;
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  if (found == windows_.end()) {
    windows_.emplace_back().id = id;
  } else {
    std::rotate(found, found + 1, windows_.end());
  }
  ShownWindow& window = windows_.back();
  window.owner = owner;
  window.popup = popup;
  window.rect = screenRect;
  window.pixels.Resize(HostWidth(screenRect), HostHeight(screenRect));
  if (popup) {
    window.host.reset();
    RedrawUnder(window);
    return;
  }
  const std::string title = text::Utf8FromAnsi(titleAnsi);
  if (!window.host) {
    // Main windows take the host's resizing; owned windows (dialogs, message boxes) are the
    // host's utility windows, kept over their owner; a window whose frame the platform draws
    // has none from the host.
    const Uint32 role = owner != 0 ? SDL_WINDOW_UTILITY : SDL_WINDOW_RESIZABLE;
    const Uint32 frame = kind == HostWindowKind::Unframed ? SDL_WINDOW_BORDERLESS : 0;
    window.host.reset(SDL_CreateWindow(title.c_str(), screenRect.left, screenRect.top, HostWidth(screenRect),
                                       HostHeight(screenRect), SDL_WINDOW_SHOWN | role | frame));
    if (SDL_Window* ownerHost = owner != 0 ? HostWindowOf(owner) : nullptr) {
      SDL_SetWindowModalFor(window.host.get(), ownerHost);
    }
  } else {
    SDL_SetWindowTitle(window.host.get(), title.c_str());
    MoveWindow(id, screenRect);
    SDL_ShowWindow(window.host.get());
    SDL_RaiseWindow(window.host.get());
  }
}

void SdlBackend::HideWindow(HostWindowId id) {
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  if (found == windows_.end()) return;
  ShownWindow hidden = std::move(*found);
  windows_.erase(found);
  if (hidden.popup) RedrawUnder(hidden);
}

void SdlBackend::MoveWindow(HostWindowId id, const RECT& screenRect) {
  ShownWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->popup) {
    RedrawUnder(*window);
    window->rect = screenRect;
    window->pixels.Resize(HostWidth(screenRect), HostHeight(screenRect));
    RedrawUnder(*window);
    return;
  }
  window->rect = screenRect;
  window->pixels.Resize(HostWidth(screenRect), HostHeight(screenRect));
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window->host.get(), &x, &y);
  SDL_GetWindowSize(window->host.get(), &width, &height);
  if (x != screenRect.left || y != screenRect.top) SDL_SetWindowPosition(window->host.get(), screenRect.left, screenRect.top);
  if (width != HostWidth(screenRect) || height != HostHeight(screenRect)) {
    SDL_SetWindowSize(window->host.get(), HostWidth(screenRect), HostHeight(screenRect));
  }
}

void SdlBackend::SetTitle(HostWindowId id, std::string_view titleAnsi) {
  ShownWindow* window = Find(id);
  if (window != nullptr && window->host) SDL_SetWindowTitle(window->host.get(), text::Utf8FromAnsi(titleAnsi).c_str());
}

void SdlBackend::RaiseWindow(HostWindowId id) {
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  if (found == windows_.end()) return;
  std::rotate(found, found + 1, windows_.end());
  ShownWindow& window = windows_.back();
  if (window.host) {
    SDL_RaiseWindow(window.host.get());
  } else {
    RedrawUnder(window);
  }
}

void SdlBackend::Present(HostWindowId id, const host::Surface& surface, const RECT& dirty) {
  ShownWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->pixels.width != surface.width || window->pixels.height != surface.height) {
    window->pixels = surface;
  } else {
    for (int y = std::max(dirty.top, 0); y < std::min(dirty.bottom, surface.height); ++y) {
      const int left = std::max(dirty.left, 0);
      const int right = std::min(dirty.right, surface.width);
      if (left < right) std::copy(&surface.pixels[y * surface.width + left], &surface.pixels[y * surface.width + right],
                                  &window->pixels.At(left, y));
    }
  }
  if (const ShownWindow* host = Hosting(*window)) {
    Redraw(*host, Offset(dirty, window->rect.left - host->rect.left, window->rect.top - host->rect.top));
  }
}

void SdlBackend::SetPointer(WORD systemCursorId) {
  SDL_ShowCursor(systemCursorId != 0 ? SDL_ENABLE : SDL_DISABLE);
  if (systemCursorId == 0) return;
  SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
  switch (systemCursorId) {
    case 32513: shape = SDL_SYSTEM_CURSOR_IBEAM; break;
    case 32514: shape = SDL_SYSTEM_CURSOR_WAIT; break;
    case 32515: shape = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
    case 32640: shape = SDL_SYSTEM_CURSOR_SIZEALL; break;
    case 32642: shape = SDL_SYSTEM_CURSOR_SIZENWSE; break;
    case 32643: shape = SDL_SYSTEM_CURSOR_SIZENESW; break;
    case 32644: shape = SDL_SYSTEM_CURSOR_SIZEWE; break;
    case 32645: shape = SDL_SYSTEM_CURSOR_SIZENS; break;
    default: break;
  }
  // The old cursor goes only once the new one shows.
  std::unique_ptr<SDL_Cursor, CursorDeleter> cursor(SDL_CreateSystemCursor(shape));
  if (cursor == nullptr) return;
  SDL_SetCursor(cursor.get());
  pointer_ = std::move(cursor);
}

namespace {

// SDL hands out its own copy of the text, which must go back to it.
std::string TakeSdlText(char* text) {
  std::string copy = text != nullptr ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace

std::string SdlBackend::ClipboardText() const { return TakeSdlText(SDL_GetClipboardText()); }

void SdlBackend::SetClipboardText(std::string_view utf8) { SDL_SetClipboardText(std::string(utf8).c_str()); }

std::string SdlBackend::PrimarySelectionText() const { return TakeSdlText(SDL_GetPrimarySelectionText()); }

void SdlBackend::SetPrimarySelectionText(std::string_view utf8) {
  SDL_SetPrimarySelectionText(std::string(utf8).c_str());
}

}  // namespace host
