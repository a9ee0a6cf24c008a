// Host windows of the SDL backend: one per shown top-level window, whose pixels are held in its
// SDL window surface alone; popups drawn into their owner's, each keeping what it covers.
#include "backend/sdl_backend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string_view>
#include <vector>

#include "backend/blit.h"
#include "backend/sdl_geometry.h"
#include "backend/sdl_library.h"
#include "backend/sdl_x11.h"
#include "text/conversion.h"

namespace host {

namespace {

RECT Intersection(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

// Draws `source`, enlarged as `scale` says, with its top-left corner at `origin` of `target`,
// inside `hostArea` only (host pixels). Rows are enlarged into the host's format one at a time,
// each repeated row copied from the one above; SDL converts from the platform's 0x00RRGGBB
// pixels when the host window uses another format.
void DrawEnlarged(SDL_Surface* target, const host::Surface& source, RECT hostArea, POINT origin, const HostScale& scale) {
  hostArea = Intersection(hostArea, RECT{0, 0, target->w, target->h});
  hostArea = Intersection(hostArea, RECT{origin.x, origin.y, origin.x + scale.ToHost(source.width),
                                         origin.y + scale.ToHost(source.height)});
  if (IsEmpty(hostArea)) return;
  const int width = hostArea.right - hostArea.left;
  const int bytesPerPixel = target->format->BytesPerPixel;
  const bool sameFormat = target->format->format == SDL_PIXELFORMAT_RGB888;
  std::vector<host::Pixel> converted(sameFormat ? 0 : width);
  auto* const firstRow = static_cast<Uint8*>(target->pixels) + hostArea.left * bytesPerPixel;
  for (int y = hostArea.top; y < hostArea.bottom; ++y) {
    Uint8* to = firstRow + static_cast<std::ptrdiff_t>(y) * target->pitch;
    const int sourceY = scale.FromHost(y - origin.y);
    if (y > hostArea.top && scale.FromHost(y - 1 - origin.y) == sourceY) {
      std::memcpy(to, to - target->pitch, static_cast<std::size_t>(width) * bytesPerPixel);
      continue;
    }
    auto* enlarged = sameFormat ? reinterpret_cast<host::Pixel*>(to) : converted.data();
    EnlargeRow(&source.pixels[static_cast<std::size_t>(sourceY) * source.width], scale.factor,
               hostArea.left - origin.x, hostArea.right - origin.x, enlarged);
    if (!sameFormat) {
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, converted.data(),
                        width * static_cast<int>(sizeof(host::Pixel)), target->format->format, to, target->pitch);
    }
  }
}

// Opening the X input method reads the locale's whole table of compose sequences, which takes
// longer than the rest of the display's set-up; the X library keeps it compiled in a folder of
// the user's when named one (for users other than root). A folder the user named is kept.
void KeepComposeTableInUserCache() {
  if (std::getenv("XCOMPOSECACHE") != nullptr) return;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path folder;
  if (cache != nullptr && *cache == '/') {
    folder = cache;
  } else if (home != nullptr && *home == '/') {
    folder = std::filesystem::path(home) / ".cache";
  } else {
    return;
  }
  folder /= "win16/compose";
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (!failed) setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

// Names the desktop drivers SDL may try, from the display variables, so that a missing display
// is told at once instead of by each driver SDL would try in turn, and gives X11's compose table
// its cache. A driver named in SDL_VIDEODRIVER (tests use the offscreen one) is left to SDL.
bool ChooseDesktopDriver(std::string& error) {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
  const auto isSet = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  std::string drivers;
  if (isSet("DISPLAY")) {
    drivers = "x11";
    KeepComposeTableInUserCache();
  }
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
  if (!OpenSdlLibrary(error)) return nullptr;
  // Without this the window surface goes through OpenGL: a slow first frame and a large process.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The last window's close button must reach the program as a close, so that it can ask to save.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click that activates a window is also a click in it, as on the platform.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL keeps the screen saver off while it runs, as a game would; a program of the platform
  // leaves the desktop's screen saver and lock to the desktop.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!ChooseDesktopDriver(error)) return nullptr;
  KeepRunningOnX11Errors();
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
  return {scale_.FromHost(bounds.w), scale_.FromHost(bounds.h)};
}

SDL_Rect SdlBackend::HostRect(const RECT& screenRect) const {
  return {scale_.ToHost(screenRect.left), scale_.ToHost(screenRect.top),
          scale_.HostSide(screenRect.right - screenRect.left), scale_.HostSide(screenRect.bottom - screenRect.top)};
}

void SdlBackend::CopyToHost(SDL_Surface* target, const host::Surface& source, RECT area, int dx, int dy) const {
  area = Intersection(area, RECT{0, 0, source.width, source.height});
  DrawEnlarged(target, source, scale_.ToHost(Offset(area, dx, dy)), POINT{scale_.ToHost(dx), scale_.ToHost(dy)}, scale_);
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

std::vector<SdlBackend::ShownWindow*> SdlBackend::PopupsOver(const ShownWindow& host) {
  std::vector<ShownWindow*> popups;
  for (ShownWindow& window : windows_) {
    if (window.popup && window.under && Hosting(window) == &host) popups.push_back(&window);
  }
  return popups;
}

void SdlBackend::PaintBelow(const ShownWindow& host, std::span<ShownWindow* const> over, RECT area,
                            const Painter& paint) {
  if (IsEmpty(area)) return;
  for (std::size_t i = 0; i < over.size(); ++i) {
    const RECT place = Offset(over[i]->rect, -host.rect.left, -host.rect.top);
    const RECT covered = Intersection(area, place);
    if (IsEmpty(covered)) continue;
    paint(over[i]->under.get(), covered, POINT{place.left, place.top});
    // The rest of the area: the bands above and below the covered part, and beside it.
    const RECT rest[] = {{area.left, area.top, area.right, covered.top},
                         {area.left, covered.bottom, area.right, area.bottom},
                         {area.left, covered.top, covered.left, covered.bottom},
                         {covered.right, covered.top, area.right, covered.bottom}};
    for (const RECT& part : rest) PaintBelow(host, over.subspan(i + 1), part, paint);
    return;
  }
  if (SDL_Surface* surface = SDL_GetWindowSurface(host.host.get())) paint(surface, area, POINT{0, 0});
}

void SdlBackend::ShowWindowSurface(const ShownWindow& host, const RECT& area) {
  const SDL_Rect place = HostRect(host.rect);
  const RECT shown = Intersection(scale_.ToHost(area), RECT{0, 0, place.w, place.h});
  if (IsEmpty(shown)) return;
  const SDL_Rect changed{shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top};
  SDL_UpdateWindowSurfaceRects(host.host.get(), &changed, 1);
}

void SdlBackend::PresentHost(const ShownWindow& host, const host::Surface& surface, const RECT& dirty) {
  PaintBelow(host, PopupsOver(host), dirty, [this, &surface](SDL_Surface* target, const RECT& area, POINT origin) {
    CopyToHost(target, surface, area, -origin.x, -origin.y);
  });
  ShowWindowSurface(host, dirty);
}

void SdlBackend::PresentPopup(ShownWindow& popup, const host::Surface& surface, const RECT& dirty) {
  if (popup.pixels.width != surface.width || popup.pixels.height != surface.height) {
    popup.pixels = surface;
  } else {
    Blit(popup.pixels, dirty.left, dirty.top, surface, dirty);
  }
  const ShownWindow* host = Hosting(popup);
  if (host == nullptr || !popup.under) return;
  const std::vector<ShownWindow*> popups = PopupsOver(*host);
  const auto above = std::find(popups.begin(), popups.end(), &popup) + 1;
  const POINT place{popup.rect.left - host->rect.left, popup.rect.top - host->rect.top};
  const RECT area = Intersection(Offset(dirty, place.x, place.y), Offset(popup.rect, -host->rect.left, -host->rect.top));
  PaintBelow(*host, std::span(above, popups.end()), area,
             [this, &popup, place](SDL_Surface* target, const RECT& part, POINT origin) {
    CopyToHost(target, popup.pixels, Offset(part, -place.x, -place.y), place.x - origin.x, place.y - origin.y);
  });
  ShowWindowSurface(*host, area);
}

HostWindowId SdlBackend::Lift(const ShownWindow& popup) {
  const ShownWindow* host = Hosting(popup);
  if (host == nullptr) return 0;
  SDL_Surface* surface = SDL_GetWindowSurface(host->host.get());
  const std::vector<ShownWindow*> popups = PopupsOver(*host);
  const auto lowest = std::find(popups.begin(), popups.end(), &popup);
  for (auto it = popups.end(); it != lowest;) {
    ShownWindow& lifted = **--it;
    SDL_Rect place{scale_.ToHost(lifted.rect.left - host->rect.left), scale_.ToHost(lifted.rect.top - host->rect.top),
                   lifted.under->w, lifted.under->h};
    if (surface != nullptr) SDL_BlitSurface(lifted.under.get(), nullptr, surface, &place);
    ShowWindowSurface(*host, Offset(lifted.rect, -host->rect.left, -host->rect.top));
    lifted.under.reset();
  }
  return host->id;
}

void SdlBackend::Settle(HostWindowId hostId) {
  const ShownWindow* host = Find(hostId);
  if (host == nullptr || !host->host) return;
  SDL_Surface* surface = SDL_GetWindowSurface(host->host.get());
  if (surface == nullptr) return;
  for (ShownWindow& popup : windows_) {
    if (!popup.popup || popup.under || Hosting(popup) != host) continue;
    const RECT place = Offset(popup.rect, -host->rect.left, -host->rect.top);
    const SDL_Rect from = HostRect(place);
    popup.under.reset(
        SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, surface->format->BitsPerPixel, surface->format->format));
    if (!popup.under) continue;
    SDL_SetSurfaceBlendMode(popup.under.get(), SDL_BLENDMODE_NONE);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, &from, popup.under.get(), nullptr);
    CopyToHost(surface, popup.pixels, RECT{0, 0, popup.pixels.width, popup.pixels.height}, place.left, place.top);
    ShowWindowSurface(*host, place);
  }
}

void SdlBackend::RedrawPopups(const ShownWindow& host) {
  SDL_Surface* surface = SDL_GetWindowSurface(host.host.get());
  if (surface == nullptr) return;
  for (const ShownWindow* popup : PopupsOver(host)) {
    const RECT place = Offset(popup->rect, -host.rect.left, -host.rect.top);
    CopyToHost(surface, popup->pixels, RECT{0, 0, popup->pixels.width, popup->pixels.height}, place.left, place.top);
  }
}

void SdlBackend::ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi, HostWindowKind kind,
                            HostWindowId owner) {
  const bool popup = kind == HostWindowKind::InOwner;
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  const HostWindowId formerHost = found != windows_.end() && found->popup ? Lift(*found) : 0;
  if (found == windows_.end()) {
    windows_.emplace_back().id = id;
  } else {
    std::rotate(found, found + 1, windows_.end());
  }
  ShownWindow& window = windows_.back();
  window.owner = owner;
  window.popup = popup;
  window.rect = screenRect;
  if (popup) {
    window.host.reset();
    window.pixels.Resize(KeptWidth(screenRect), KeptHeight(screenRect));
    const HostWindowId newHost = Hosting(window) != nullptr ? Hosting(window)->id : 0;
    Settle(formerHost);
    if (newHost != formerHost) Settle(newHost);
    return;
  }
  window.pixels = {};
  window.under.reset();
  Settle(formerHost);
  const std::string title = text::Utf8FromAnsi(titleAnsi);
  if (!window.host) {
    // Main windows take the host's resizing; owned windows (dialogs, message boxes) keep their
    // size, stay over their owner and have no task-bar entry of their own, unless their owner
    // is not on the screen (a message box during start-up): then the box is all the program
    // shows, and the task bar is where the user finds it. A window whose frame the platform
    // draws has none from the host.
    SDL_Window* ownerHost = owner != 0 ? HostWindowOf(owner) : nullptr;
    const Uint32 role = owner == 0 ? SDL_WINDOW_RESIZABLE : ownerHost != nullptr ? SDL_WINDOW_SKIP_TASKBAR : 0;
    const Uint32 frame = kind == HostWindowKind::Unframed ? SDL_WINDOW_BORDERLESS : 0;
    const SDL_Rect place = HostRect(screenRect);
    window.host.reset(
        SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN | role | frame));
    if (window.host) {
      if (ownerHost != nullptr) SDL_SetWindowModalFor(window.host.get(), ownerHost);
      // Window managers read what a window is as it is first shown.
      DescribeToX11WindowManager(window.host.get(), ownerHost, kind == HostWindowKind::Framed, windowClass_);
      // Until the platform presents, the window shows white, as a new surface is.
      if (SDL_Surface* surface = SDL_GetWindowSurface(window.host.get())) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0xFF, 0xFF));
      }
      SDL_ShowWindow(window.host.get());
    }
    ApplyMinimumSize(window);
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
  const HostWindowId host = found->popup ? Lift(*found) : 0;
  if (!found->popup) {
    // Its popups lose their host window, and what they kept of it.
    for (ShownWindow& window : windows_) {
      if (window.popup && Hosting(window) == &*found) window.under.reset();
    }
  }
  windows_.erase(found);
  Settle(host);
}

void SdlBackend::MoveWindow(HostWindowId id, const RECT& screenRect) {
  ShownWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->popup) {
    const HostWindowId host = Lift(*window);
    window->rect = screenRect;
    window->pixels.Resize(KeptWidth(screenRect), KeptHeight(screenRect));
    Settle(host);
    return;
  }
  window->rect = screenRect;
  const SDL_Rect place = HostRect(screenRect);
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window->host.get(), &x, &y);
  SDL_GetWindowSize(window->host.get(), &width, &height);
  if (x != place.x || y != place.y) SDL_SetWindowPosition(window->host.get(), place.x, place.y);
  if (width != place.w || height != place.h) SDL_SetWindowSize(window->host.get(), place.w, place.h);
}

void SdlBackend::SetMinimumSize(HostWindowId id, SIZE size) {
  minimumSizes_[id] = size;
  if (const ShownWindow* window = Find(id)) ApplyMinimumSize(*window);
}

void SdlBackend::ApplyMinimumSize(const ShownWindow& window) {
  const auto minimum = minimumSizes_.find(window.id);
  if (!window.host || minimum == minimumSizes_.end()) return;
  SDL_SetWindowMinimumSize(window.host.get(), scale_.HostSide(minimum->second.cx), scale_.HostSide(minimum->second.cy));
}

void SdlBackend::SetTitle(HostWindowId id, std::string_view titleAnsi) {
  ShownWindow* window = Find(id);
  if (window != nullptr && window->host) SDL_SetWindowTitle(window->host.get(), text::Utf8FromAnsi(titleAnsi).c_str());
}

void SdlBackend::SetIcon(HostWindowId id, const HostIcon& icon) {
  ShownWindow* window = Find(id);
  if (window == nullptr || !window->host || icon.pixels.size() != static_cast<std::size_t>(icon.width) * icon.height) {
    return;
  }
  // SDL only reads the pixels, whatever the pointer's constness says.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (picture == nullptr) return;
  SDL_SetWindowIcon(window->host.get(), picture);
  SDL_FreeSurface(picture);
}

void SdlBackend::RaiseWindow(HostWindowId id) {
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  if (found == windows_.end()) return;
  const HostWindowId host = found->popup ? Lift(*found) : 0;
  std::rotate(found, found + 1, windows_.end());
  ShownWindow& window = windows_.back();
  if (window.host) {
    SDL_RaiseWindow(window.host.get());
  } else {
    Settle(host);
  }
}

void SdlBackend::Present(HostWindowId id, const host::Surface& surface, const RECT& dirty) {
  ShownWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->popup) {
    PresentPopup(*window, surface, dirty);
  } else {
    PresentHost(*window, surface, dirty);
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
