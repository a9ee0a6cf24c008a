#include "backend/headless_backend.h"

#include <algorithm>

#include "backend/blit.h"

namespace host {

namespace {

// The pixels kept of a window: no more than its surface can have, however large it is.
SIZE KeptSize(const RECT& rect) {
  return {std::clamp(rect.right - rect.left, 0, kMaxSurfaceSide), std::clamp(rect.bottom - rect.top, 0, kMaxSurfaceSide)};
}

}  // namespace

HeadlessBackend::HostWindow* HeadlessBackend::Find(HostWindowId id) {
  auto found = std::find_if(windows_.begin(), windows_.end(), [id](const HostWindow& w) { return w.id == id; });
  return found == windows_.end() ? nullptr : &*found;
}

const HeadlessBackend::HostWindow* HeadlessBackend::Find(HostWindowId id) const {
  return const_cast<HeadlessBackend*>(this)->Find(id);
}

bool HeadlessBackend::IsOwnedBy(const HostWindow& window, HostWindowId owner) const {
  // Bounded by the number of windows, so that an ownership cycle cannot loop.
  const HostWindow* current = &window;
  for (std::size_t step = 0; step < windows_.size() && current->owner != 0; ++step) {
    if (current->owner == owner) return true;
    current = Find(current->owner);
    if (current == nullptr) return false;
  }
  return false;
}

void HeadlessBackend::BringToTop(HostWindowId id) {
  auto self = std::find_if(windows_.begin(), windows_.end(), [id](const HostWindow& w) { return w.id == id; });
  if (self == windows_.end()) return;
  std::rotate(self, self + 1, windows_.end());
  // Owned windows (menus, dialogs) stay above their owner, as on the desktop. Ownership is
  // read before anything moves, since it is looked up through the list itself.
  std::vector<HostWindowId> owned;
  for (const HostWindow& window : windows_) {
    if (IsOwnedBy(window, id)) owned.push_back(window.id);
  }
  auto firstOwned = std::stable_partition(windows_.begin(), windows_.end() - 1, [&](const HostWindow& w) {
    return std::find(owned.begin(), owned.end(), w.id) == owned.end();
  });
  std::rotate(firstOwned, windows_.end() - 1, windows_.end());
  screenStale_ = true;
}

// An owned popup stacks like any owned window, so the kind of window does not matter here.
void HeadlessBackend::ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi,
                                 HostWindowKind kind, HostWindowId owner, host::Surface&) {
  HostWindow* window = Find(id);
  if (window == nullptr) {
    window = &windows_.emplace_back();
    window->id = id;
  }
  window->rect = screenRect;
  window->title = titleAnsi;
  window->kind = kind;
  window->owner = owner;
  const SIZE size = KeptSize(screenRect);
  if (window->pixels.width != size.cx || window->pixels.height != size.cy) window->pixels.Resize(size.cx, size.cy);
  BringToTop(id);
}

void HeadlessBackend::HideWindow(HostWindowId id) {
  std::erase_if(windows_, [id](const HostWindow& w) { return w.id == id; });
  screenStale_ = true;
}

void HeadlessBackend::MoveWindow(HostWindowId id, const RECT& screenRect) {
  if (HostWindow* window = Find(id)) {
    window->rect = screenRect;
    const SIZE size = KeptSize(screenRect);
    window->pixels.Resize(size.cx, size.cy);
    screenStale_ = true;
  }
}

void HeadlessBackend::SetTitle(HostWindowId id, std::string_view titleAnsi) {
  if (HostWindow* window = Find(id)) window->title = titleAnsi;
}

void HeadlessBackend::SetIcon(HostWindowId id, const HostIcon& icon) {
  if (HostWindow* window = Find(id); window != nullptr && window->kind != HostWindowKind::InOwner) window->icon = icon;
}

void HeadlessBackend::RaiseWindow(HostWindowId id) { BringToTop(id); }

void HeadlessBackend::Present(HostWindowId id, host::Surface& surface, const RECT& dirty) {
  HostWindow* window = Find(id);
  if (window == nullptr) return;
  if (window->pixels.width != surface.width || window->pixels.height != surface.height) {
    window->pixels = surface;
  } else {
    Blit(window->pixels, dirty.left, dirty.top, surface, dirty);
  }
  screenStale_ = true;
}

std::optional<Event> HeadlessBackend::NextEvent(int timeoutMs) {
  now_ += kStepMs;
  const bool limited = timeoutMs >= 0;
  // The wait ends at a fixed time, however often the program is idle in between.
  const std::uint32_t deadline = now_ + static_cast<std::uint32_t>(std::max(timeoutMs, 0));
  for (;;) {
    if (!events_.empty()) {
      Event event = scale_.FromHost(std::move(events_.front()));
      events_.pop_front();
      if (event.kind == EventKind::Resize) {
        if (const auto minimum = MinimumSize(event.window)) {
          event.width = std::max<int>(event.width, minimum->cx);
          event.height = std::max<int>(event.height, minimum->cy);
        }
      }
      return event;
    }
    if (!laterEvents_.empty()) {
      events_.swap(laterEvents_);
      return std::nullopt;
    }
    if (limited && now_ >= deadline) return std::nullopt;
    if (timeBudget_ > 0) {
      const std::uint32_t passing = limited ? std::min(timeBudget_, deadline - now_) : timeBudget_;
      now_ += passing;
      timeBudget_ -= passing;
      continue;
    }
    if (!idleHandler_) break;
    idleHandler_();
    // The test may have posted to the program's queue meanwhile: the wait ends so that the
    // program looks there again before it waits anew.
    if (events_.empty() && timeBudget_ == 0) return std::nullopt;
  }
  if (!limited) return EventOf(EventKind::Quit);
  now_ = deadline;
  return std::nullopt;
}

std::optional<SIZE> HeadlessBackend::MinimumSize(HostWindowId id) const {
  const auto found = minimumSizes_.find(id);
  if (found == minimumSizes_.end()) return std::nullopt;
  return found->second;
}

const host::Surface& HeadlessBackend::Screen() const {
  if (screenStale_) {
    // The screen's memory is kept from one look to the next; only an enlarged one is made anew.
    if (screen_.width == kScreenSize.cx && screen_.height == kScreenSize.cy) {
      std::ranges::fill(screen_.Pixels(), kDesktopColor);
    } else {
      screen_ = host::Surface(kScreenSize.cx, kScreenSize.cy, kDesktopColor);
    }
    for (const HostWindow& window : windows_) Blit(screen_, window.rect.left, window.rect.top, window.pixels);
    if (scale_.factor != 1) screen_ = Enlarged(screen_, scale_.factor);
    screenStale_ = false;
  }
  return screen_;
}

std::vector<HostWindowId> HeadlessBackend::WindowsInZOrder() const {
  std::vector<HostWindowId> ids;
  for (const HostWindow& window : windows_) ids.push_back(window.id);
  return ids;
}

std::string HeadlessBackend::Title(HostWindowId id) const {
  const HostWindow* window = Find(id);
  return window ? window->title : std::string();
}

std::optional<HostWindowKind> HeadlessBackend::Kind(HostWindowId id) const {
  const HostWindow* window = Find(id);
  return window ? std::optional(window->kind) : std::nullopt;
}

const HostIcon* HeadlessBackend::Icon(HostWindowId id) const {
  const HostWindow* window = Find(id);
  return window != nullptr && window->icon ? &*window->icon : nullptr;
}

}  // namespace host
