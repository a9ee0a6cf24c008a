// Host windows of the SDL backend: one per shown top-level window, whose pixels are held in its
// SDL window surface alone, where the platform draws them when it can; popups drawn over their
// owner's as it shows.
#include "backend/sdl_backend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <system_error>
#include <string_view>
#include <vector>

#include "backend/blit.h"
#include "backend/pixel_memory.h"
#include "backend/sdl_geometry.h"
#include "backend/sdl_library.h"
#include "backend/sdl_x11.h"
#include "rect.h"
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
    EnlargeRow(source.Row(sourceY), scale.factor,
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
  backend->framesLiveUntilReplaced_ = driver == "x11" || driver == "offscreen";
  SDL_StartTextInput();
  return backend;
}

SdlBackend::~SdlBackend() {
  for (ShownWindow& window : windows_) Reclaim(window, false);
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

SdlBackend::ShownWindow* SdlBackend::Hosting(const ShownWindow& window) {
  ShownWindow* current = Find(window.id);
  // Bounded by the number of windows, so that an ownership cycle cannot loop.
  for (std::size_t step = 0; current != nullptr && current->popup && step < windows_.size(); ++step) {
    current = Find(current->owner);
  }
  return current != nullptr && current->host ? current : nullptr;
}

const SdlBackend::ShownWindow* SdlBackend::Hosting(const ShownWindow& window) const {
  return const_cast<SdlBackend*>(this)->Hosting(window);
}

SDL_Window* SdlBackend::HostWindowOf(HostWindowId id) const {
  const ShownWindow* window = Find(id);
  const ShownWindow* host = window ? Hosting(*window) : nullptr;
  return host ? host->host.get() : nullptr;
}

SDL_Surface* SdlBackend::Frame(ShownWindow& host) {
  // SDL frees a window surface only when asked for the next one after a change of size (or as
  // the window goes), so one lent is whole until taken back; asking for it could free it.
  if (host.lentTo != nullptr) return host.lentFrame;
  return SDL_GetWindowSurface(host.host.get());
}

void SdlBackend::Lend(ShownWindow& host, host::Surface& surface, bool keepPixels) {
  if (host.lentTo == &surface) return;
  Reclaim(host);
  // Scaled pixels and a driver whose surfaces may go at any time are never lent.
  if (scale_.factor != 1 || !framesLiveUntilReplaced_) return;
  SDL_Surface* frame = Frame(host);
  if (frame == nullptr || frame->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(frame) ||
      frame->w != surface.width || frame->h != surface.height ||
      frame->pitch != frame->w * static_cast<int>(sizeof(host::Pixel))) {
    return;
  }
  if (keepPixels) CopyToHost(frame, surface, RECT{0, 0, surface.width, surface.height}, 0, 0);
  surface.Borrow(static_cast<host::Pixel*>(frame->pixels), *this);
  host.lentTo = &surface;
  host.lentFrame = frame;
}

void SdlBackend::Reclaim(ShownWindow& host, bool keepPixels) {
  if (host.lentTo == nullptr) return;
  host.lentTo->GiveBack(keepPixels);
  host.lentTo = nullptr;
  host.lentFrame = nullptr;
}

void SdlBackend::Returned(const host::Surface& surface) {
  for (ShownWindow& window : windows_) {
    if (window.lentTo != &surface) continue;
    window.lentTo = nullptr;
    window.lentFrame = nullptr;
  }
}

std::vector<const SdlBackend::ShownWindow*> SdlBackend::PopupsOver(const ShownWindow& host) const {
  std::vector<const ShownWindow*> popups;
  for (const ShownWindow& window : windows_) {
    if (window.popup && Hosting(window) == &host) popups.push_back(&window);
  }
  return popups;
}

void SdlBackend::ShowArea(ShownWindow& host, const RECT& area) {
  SDL_Surface* frame = Frame(host);
  if (frame == nullptr) return;
  const RECT shown = Intersection(scale_.ToHost(area), RECT{0, 0, frame->w, frame->h});
  if (IsEmpty(shown)) return;
  // The popups are drawn over the window's pixels only while SDL sends them to the display,
  // which it has done when the update returns (the X11 driver waits for the server), and are
  // then taken off, so that the window surface keeps the window's own pixels: the platform
  // reads them back where it draws in them (a scroll, an inverted caret). Each popup is drawn
  // whole, where the area shown meets it or not: some of SDL's drivers send the whole surface.
  struct Covered {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels;
    SDL_Rect place;
  };
  std::vector<Covered> covered;
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  for (const ShownWindow* popup : PopupsOver(host)) {
    const RECT place = Offset(popup->rect, -host.rect.left, -host.rect.top);
    const RECT part = Intersection(scale_.ToHost(place), RECT{0, 0, frame->w, frame->h});
    if (IsEmpty(part)) continue;
    SDL_Rect from{part.left, part.top, part.right - part.left, part.bottom - part.top};
    Covered& under = covered.emplace_back(Covered{
        std::unique_ptr<SDL_Surface, SurfaceDeleter>(
            SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, frame->format->BitsPerPixel, frame->format->format)),
        from});
    if (!under.pixels) {
      covered.pop_back();
      continue;
    }
    SDL_SetSurfaceBlendMode(under.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame, &from, under.pixels.get(), nullptr);
    DrawEnlarged(frame, popup->pixels, part, POINT{scale_.ToHost(place.left), scale_.ToHost(place.top)}, scale_);
  }
  const SDL_Rect changed{shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top};
  const bool updated = SDL_UpdateWindowSurfaceRects(host.host.get(), &changed, 1) == 0;
  for (auto it = covered.rbegin(); it != covered.rend(); ++it) SDL_BlitSurface(it->pixels.get(), nullptr, frame, &it->place);
  if (!updated) {
    // SDL gave the window a new size since its surface was taken: the platform presents the
    // window again on the next.
    Reclaim(host);
    pending_.push_back(EventOf(EventKind::Expose, host.id));
  }
}

void SdlBackend::ShowUnder(const ShownWindow& popup, const RECT& area) {
  ShownWindow* host = Hosting(popup);
  if (host != nullptr) ShowArea(*host, Offset(area, -host->rect.left, -host->rect.top));
}

void SdlBackend::ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi, HostWindowKind kind,
                            HostWindowId owner, host::Surface& surface) {
  const bool popup = kind == HostWindowKind::InOwner;
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const ShownWindow& w) { return w.id == id; });
  // Where a popup was, on the host window it was drawn in.
  std::optional<std::pair<HostWindowId, RECT>> formerPlace;
  if (found != windows_.end() && found->popup) {
    if (const ShownWindow* host = Hosting(*found)) formerPlace.emplace(host->id, found->rect);
  }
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
    Reclaim(window, false);
    window.host.reset();
    window.pixels.Resize(KeptWidth(screenRect), KeptHeight(screenRect));
    if (formerPlace) {
      if (ShownWindow* former = Find(formerPlace->first)) {
        ShowArea(*former, Offset(formerPlace->second, -former->rect.left, -former->rect.top));
      }
    }
    ShowUnder(windows_.back(), screenRect);
    return;
  }
  window.pixels = {};
  const std::string title = text::Utf8FromAnsi(titleAnsi);
  if (!window.host) {
    // Windows with a sizing border take the host's resizing; the others (dialogs, message
    // boxes) keep their size. Owned windows stay over their owner and have no task-bar entry of
    // their own, unless their owner is not on the screen (a message box during start-up): then
    // the box is all the program shows, and the task bar is where the user finds it. A window
    // whose frame the platform draws has none from the host.
    SDL_Window* ownerHost = owner != 0 ? HostWindowOf(owner) : nullptr;
    const Uint32 sizing = kind == HostWindowKind::Sizable ? SDL_WINDOW_RESIZABLE : 0;
    const Uint32 taskBar = ownerHost != nullptr ? SDL_WINDOW_SKIP_TASKBAR : 0;
    const Uint32 frame = kind == HostWindowKind::Unframed ? SDL_WINDOW_BORDERLESS : 0;
    const SDL_Rect place = HostRect(screenRect);
    window.host.reset(
        SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN | sizing | taskBar | frame));
    if (window.host) {
      if (ownerHost != nullptr) SDL_SetWindowModalFor(window.host.get(), ownerHost);
      // Window managers read what a window is as it is first shown.
      DescribeToX11WindowManager(window.host.get(), ownerHost, kind, windowClass_);
      // The surface's own pixels go before the window's are first written, so that the two are
      // never in memory at once; until the platform presents, the window shows white.
      Lend(window, surface, false);
      if (SDL_Surface* pixels = Frame(window)) {
        MapInForWriting(pixels->pixels, static_cast<std::size_t>(pixels->pitch) * pixels->h);
        SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0xFF, 0xFF, 0xFF));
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
  const ShownWindow* host = found->popup ? Hosting(*found) : nullptr;
  const HostWindowId hostId = host != nullptr ? host->id : 0;
  const RECT place = found->rect;
  Reclaim(*found, false);
  windows_.erase(found);
  if (ShownWindow* former = Find(hostId)) ShowArea(*former, Offset(place, -former->rect.left, -former->rect.top));
}

void SdlBackend::MoveWindow(HostWindowId id, const RECT& screenRect) {
  ShownWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->popup) {
    const RECT former = window->rect;
    window->rect = screenRect;
    window->pixels.Resize(KeptWidth(screenRect), KeptHeight(screenRect));
    RECT both;
    UnionRect(&both, &former, &screenRect);
    ShowUnder(*window, both);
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
  std::rotate(found, found + 1, windows_.end());
  ShownWindow& window = windows_.back();
  if (window.host) {
    SDL_RaiseWindow(window.host.get());
  } else {
    ShowUnder(window, window.rect);
  }
}

void SdlBackend::Present(HostWindowId id, host::Surface& surface, const RECT& dirty) {
  ShownWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->popup) {
    if (window->pixels.width != surface.width || window->pixels.height != surface.height) {
      window->pixels = surface;
    } else {
      Blit(window->pixels, dirty.left, dirty.top, surface, dirty);
    }
    ShowUnder(*window, Intersection(Offset(dirty, window->rect.left, window->rect.top), window->rect));
    return;
  }
  if (!window->host) return;
  Lend(*window, surface, true);
  if (window->lentTo == nullptr) {
    if (SDL_Surface* frame = Frame(*window)) CopyToHost(frame, surface, dirty, 0, 0);
  }
  ShowArea(*window, dirty);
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
