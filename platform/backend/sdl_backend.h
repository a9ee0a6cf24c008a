// The backend of a real desktop: each shown top-level window is a host window of its own (the
// host draws its frame and caption, or none for a dialog whose frame the platform draws), except
// popups (menus, dropped-down lists), which are drawn inside their owner's host window; SDL's
// input becomes host events.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/sdl_beep.h"

namespace host {

class SdlBackend final : public Backend {
 public:
  // Null, with the reason in `error`, when no display can be opened.
  static std::unique_ptr<SdlBackend> Open(std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  SIZE ScreenSize() const override;
  bool DrawsFrames() const override { return true; }
  void ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi, HostWindowKind kind,
                  HostWindowId owner) override;
  void HideWindow(HostWindowId id) override;
  void MoveWindow(HostWindowId id, const RECT& screenRect) override;
  void SetTitle(HostWindowId id, std::string_view titleAnsi) override;
  void RaiseWindow(HostWindowId id) override;
  void Present(HostWindowId id, const host::Surface& surface, const RECT& dirty) override;

  std::optional<Event> NextEvent(int timeoutMs) override;
  std::uint32_t Milliseconds() const override { return SDL_GetTicks() - startTicks_; }

  void Beep(UINT) override { beep_->Play(); }
  void SetPointer(WORD systemCursorId) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view utf8) override;
  std::string PrimarySelectionText() const override;
  void SetPrimarySelectionText(std::string_view utf8) override;

  // Runs when the program waits for input with none pending (the process entry's exit when idle).
  void SetIdleHandler(std::function<void()> handler) { idleHandler_ = std::move(handler); }
  void QueueEvent(Event event) { pending_.push_back(std::move(event)); }
  // The host window that shows `id` (its own, or its owner's for a popup); null when none.
  SDL_Window* HostWindowOf(HostWindowId id) const;

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  struct ShownWindow {
    HostWindowId id = 0;
    HostWindowId owner = 0;
    bool popup = false;
    RECT rect;                 // the surface's place on the screen
    host::Surface pixels;       // what was presented, kept to draw again and to put popups over
    std::unique_ptr<SDL_Window, WindowDeleter> host;  // none for popups
  };

  SdlBackend() = default;
  ShownWindow* Find(HostWindowId id);
  const ShownWindow* Find(HostWindowId id) const;
  ShownWindow* FindBySdlId(Uint32 sdlId);
  // The window whose host window shows `window`: itself, or the first owner that is not a popup.
  const ShownWindow* Hosting(const ShownWindow& window) const;
  // Draws `area` (surface coordinates of `host`) from the kept pixels and the popups over it.
  void Redraw(const ShownWindow& host, RECT area);
  void RedrawUnder(const ShownWindow& popup);
  void Translate(const SDL_Event& sdlEvent);
  void TranslateWindowEvent(const SDL_WindowEvent& windowEvent);
  void TranslateKey(const SDL_KeyboardEvent& key);
  void AddText(const char* utf8);

  std::vector<ShownWindow> windows_;  // bottom to top
  std::deque<Event> pending_;
  std::function<void()> idleHandler_;
  Uint32 startTicks_ = 0;
  std::unique_ptr<SdlBeep> beep_ = std::make_unique<SdlBeep>();
  struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  };
  std::unique_ptr<SDL_Cursor, CursorDeleter> pointer_;
};

}  // namespace host
