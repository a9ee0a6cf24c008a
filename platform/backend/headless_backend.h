// The backend of tests and of runs without a display: a 1024 x 768 screen in memory, put
// together from the windows' surfaces, scripted input and simulated time.
//
// Given a scale factor, it stands for a host screen that many times larger, as the SDL backend
// does on a dense one: the programs still see 1024 x 768, the screen shows every pixel as a
// factor x factor block, and input comes in the host's pixels.
//
// Time is simulated so that runs are repeatable: the clock moves by one millisecond at each
// call of NextEvent, and by more only where time is let pass (LetTimePass, as RunFor does).
// When the program waits for input with nothing queued and no time left to pass, it is idle:
// the idle handler runs (the driver hands control to its test there) and the wait ends with the
// first event queued meanwhile, or as if its time had run out; with no handler, a wait
// with a time-out lets that much time pass and a wait without one ends the session (Quit),
// since no input can ever come.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/host_scale.h"

namespace host {

class HeadlessBackend final : public Backend {
 public:
  static constexpr SIZE kScreenSize{1024, 768};
  static constexpr host::Pixel kDesktopColor = 0x008080;
  static constexpr std::uint32_t kStepMs = 1;

  explicit HeadlessBackend(int scaleFactor = 1) : scale_{scaleFactor} {}

  SIZE ScreenSize() const override { return kScreenSize; }
  bool DrawsFrames() const override { return false; }
  void ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi, HostWindowKind kind,
                  HostWindowId owner, host::Surface& surface) override;
  void HideWindow(HostWindowId id) override;
  void MoveWindow(HostWindowId id, const RECT& screenRect) override;
  // A resize taken from the scripted input is held at the window's smallest size, as a
  // window manager holds the user's dragging.
  void SetMinimumSize(HostWindowId id, SIZE size) override { minimumSizes_[id] = size; }
  void SetTitle(HostWindowId id, std::string_view titleAnsi) override;
  void SetIcon(HostWindowId id, const HostIcon& icon) override;
  void RaiseWindow(HostWindowId id) override;
  void Present(HostWindowId id, host::Surface& surface, const RECT& dirty) override;

  std::optional<Event> NextEvent(int timeoutMs) override;
  std::uint32_t Milliseconds() const override { return now_; }

  void Beep(UINT) override { ++beeps_; }
  void SetPointer(WORD systemCursorId) override { pointer_ = systemCursorId; }
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view utf8) override { clipboard_ = utf8; }
  std::string PrimarySelectionText() const override { return primarySelection_; }
  void SetPrimarySelectionText(std::string_view utf8) override { primarySelection_ = utf8; }

  // Scripted input, taken in order.
  void QueueEvent(Event event) { events_.push_back(std::move(event)); }
  // Input that comes a moment later: once the program has taken all queued input and looks
  // again, it finds none that time, and these the time after (a key pressed while a program
  // works without looking).
  void QueueLaterEvent(Event event) { laterEvents_.push_back(std::move(event)); }
  // Lets up to `milliseconds` of simulated time pass while the program waits (its timers fire).
  void LetTimePass(std::uint32_t milliseconds) { timeBudget_ += milliseconds; }
  void SetIdleHandler(std::function<void()> handler) { idleHandler_ = std::move(handler); }

  // The screen as it shows now, in the host's pixels: the desktop, then every shown window
  // bottom to top.
  const host::Surface& Screen() const;
  // The shown windows, bottom to top.
  std::vector<HostWindowId> WindowsInZOrder() const;
  // The title as last shown or set (the platform draws it into the pixels too).
  std::string Title(HostWindowId id) const;
  // The smallest size last set for the window; nullopt when none was.
  std::optional<SIZE> MinimumSize(HostWindowId id) const;
  // How the window was shown; nullopt while it is not.
  std::optional<HostWindowKind> Kind(HostWindowId id) const;
  // The icon last set for the window as now shown; null when none was.
  const HostIcon* Icon(HostWindowId id) const;
  int BeepCount() const { return beeps_; }
  // The pointer last set: a system cursor's id, or 0 for none.
  WORD Pointer() const { return pointer_; }

 private:
  struct HostWindow {
    HostWindowId id = 0;
    RECT rect;
    std::string title;
    HostWindowKind kind = HostWindowKind::Framed;
    HostWindowId owner = 0;
    host::Surface pixels;  // a copy of what was presented
    std::optional<HostIcon> icon;
  };

  HostWindow* Find(HostWindowId id);
  const HostWindow* Find(HostWindowId id) const;
  bool IsOwnedBy(const HostWindow& window, HostWindowId owner) const;
  // Puts `id` on top, with the windows it owns above it in their order.
  void BringToTop(HostWindowId id);

  HostScale scale_;
  std::vector<HostWindow> windows_;  // bottom to top
  std::map<HostWindowId, SIZE> minimumSizes_;
  std::deque<Event> events_;
  std::deque<Event> laterEvents_;
  std::function<void()> idleHandler_;
  std::uint32_t now_ = 0;
  std::uint32_t timeBudget_ = 0;
  int beeps_ = 0;
  WORD pointer_ = 32512;
  std::string clipboard_;
  std::string primarySelection_;
  mutable host::Surface screen_;  // in the host's pixels
  mutable bool screenStale_ = true;
};

}  // namespace host
