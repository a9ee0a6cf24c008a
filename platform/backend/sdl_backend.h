// The backend of a real desktop: each shown top-level window is a host window of its own (the
// host draws its frame and caption, or none for a dialog whose frame the platform draws), except
// popups (menus, dropped-down lists), which are drawn inside their owner's host window; SDL's
// input becomes host events.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/host_scale.h"
#include "backend/sdl_beep.h"

namespace host {

class SdlBackend final : public Backend, public PixelLender {
 public:
  // Null, with the reason in `error`, when no display can be opened.
  static std::unique_ptr<SdlBackend> Open(std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  SIZE ScreenSize() const override;
  bool DrawsFrames() const override { return true; }
  void ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi, HostWindowKind kind,
                  HostWindowId owner, host::Surface& surface) override;
  void HideWindow(HostWindowId id) override;
  void MoveWindow(HostWindowId id, const RECT& screenRect) override;
  void SetMinimumSize(HostWindowId id, SIZE size) override;
  void SetTitle(HostWindowId id, std::string_view titleAnsi) override;
  void SetIcon(HostWindowId id, const HostIcon& icon) override;
  void RaiseWindow(HostWindowId id) override;
  void Present(HostWindowId id, host::Surface& surface, const RECT& dirty) override;

  std::optional<Event> NextEvent(int timeoutMs) override;
  std::uint32_t Milliseconds() const override { return SDL_GetTicks() - startTicks_; }

  void Beep(UINT) override { beep_->Play(); }
  void SetPointer(WORD systemCursorId) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view utf8) override;
  std::string PrimarySelectionText() const override;
  void SetPrimarySelectionText(std::string_view utf8) override;

  void Returned(const host::Surface& surface) override;

  // Every host window shows the platform's pixels enlarged `factor` times, and the screen the
  // platform sees is the host's divided by it. Set before the first window is shown.
  void SetScaleFactor(int factor) { scale_.factor = factor; }
  // Runs when the program waits for input with none pending (the process entry's exit when idle).
  void SetIdleHandler(std::function<void()> handler) { idleHandler_ = std::move(handler); }
  // The window class host windows made from now on give the window manager, which groups and
  // names them by it: the program's name.
  void SetWindowClass(std::string name) { windowClass_ = std::move(name); }
  void QueueEvent(Event event) { pending_.push_back(std::move(event)); }
  // The host window that shows `id` (its own, or its owner's for a popup); null when none.
  SDL_Window* HostWindowOf(HostWindowId id) const;

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  struct ShownWindow {
    HostWindowId id = 0;
    HostWindowId owner = 0;
    bool popup = false;
    RECT rect;  // the surface's place on the screen, in the platform's pixels
    // A popup's pixels, which are few, drawn over its host window each time that shows them.
    host::Surface pixels;
    // A host window's pixels are held once, in its SDL window surface: the platform's surface
    // draws there when it can (`lentTo`, in `lentFrame`), else they are copied there as presented.
    host::Surface* lentTo = nullptr;
    SDL_Surface* lentFrame = nullptr;
    std::unique_ptr<SDL_Window, WindowDeleter> host;  // none for popups
  };

  SdlBackend() = default;
  // Where a surface at `screenRect` shows on the host, in host pixels.
  SDL_Rect HostRect(const RECT& screenRect) const;
  // Copies `area` of `source` into a host surface `target` at the same place shifted by
  // (dx, dy), enlarged, clipped to both.
  void CopyToHost(SDL_Surface* target, const host::Surface& source, RECT area, int dx, int dy) const;
  ShownWindow* Find(HostWindowId id);
  const ShownWindow* Find(HostWindowId id) const;
  ShownWindow* FindBySdlId(Uint32 sdlId);
  // The window whose host window shows `window`: itself, or the first owner that is not a popup.
  ShownWindow* Hosting(const ShownWindow& window);
  const ShownWindow* Hosting(const ShownWindow& window) const;

  // The SDL window surface a host window shows, which holds the host window's own pixels.
  SDL_Surface* Frame(ShownWindow& host);
  // Lets `surface` draw straight in the host window's surface where SDL keeps that as the
  // platform keeps its own; `keepPixels` copies what the surface holds there first.
  void Lend(ShownWindow& host, host::Surface& surface, bool keepPixels);
  // Has the surface that draws in the host window's surface draw in memory of its own again,
  // before SDL frees what it lent; its pixels are kept unless the window leaves the screen.
  void Reclaim(ShownWindow& host, bool keepPixels = true);
  // The popups drawn over `host`, bottom to top.
  std::vector<const ShownWindow*> PopupsOver(const ShownWindow& host) const;
  // Shows `area` of a host window (its surface's coordinates) with its popups over it.
  void ShowArea(ShownWindow& host, const RECT& area);
  // Shows `area` of `popup`'s host window, if it has one, where the popup is or was.
  void ShowUnder(const ShownWindow& popup, const RECT& area);
  // Waits up to `timeoutMs` (negative: without limit) for the host to have input.
  void WaitForInput(int timeoutMs);
  // Gives the host window the smallest size last set for it.
  void ApplyMinimumSize(const ShownWindow& window);
  void Translate(const SDL_Event& sdlEvent);
  void TranslateWindowEvent(const SDL_WindowEvent& windowEvent);
  void TranslateKey(const SDL_KeyboardEvent& key);
  void AddText(const char* utf8);

  HostScale scale_;
  // The driver's window surfaces live until SDL is asked for a new one or the window goes (the
  // desktop's, and the one tests draw in memory with), so that a surface lent stays whole.
  bool framesLiveUntilReplaced_ = false;
  std::vector<ShownWindow> windows_;  // bottom to top
  std::map<HostWindowId, SIZE> minimumSizes_;
  std::deque<Event> pending_;
  std::function<void()> idleHandler_;
  std::string windowClass_;
  Uint32 startTicks_ = 0;
  std::unique_ptr<SdlBeep> beep_ = std::make_unique<SdlBeep>();
  struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  };
  std::unique_ptr<SDL_Cursor, CursorDeleter> pointer_;
};

}  // namespace host
