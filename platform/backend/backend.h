// The narrow interface between the platform and the machine it runs on: a place to show the
// pixels of top-level windows, a source of input events, time, sound, the clipboard and the
// primary selection.
// USER drives it; the headless backend (tests) and the SDL2 backend (a real desktop) implement it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/surface.h"
#include "layer_state.h"
#include "types.h"

namespace host {

// Identifies one top-level window towards the host; USER uses the window's HWND.
using HostWindowId = std::uint32_t;

enum class EventKind {
  KeyDown,     // vk, modifiers, repeat
  KeyUp,       // vk, modifiers
  Text,        // text: UTF-8 typed text (after the keyboard layout)
  MouseMove,   // x, y, button: a mask of the buttons held (1 left, 2 middle, 4 right)
  MouseDown,   // x, y, button (1 left, 2 middle, 3 right), clicks (2 for a double click)
  MouseUp,     // x, y, button
  Wheel,       // x, y of the pointer; wheelX, wheelY: notches turned (up and right are positive)
  Resize,      // the host resized the window: width, height of its surface
  Move,        // the host moved the window: x, y of its surface on the screen
  Close,       // the host's close button
  FocusGained, // the host activated the window
  FocusLost,
  Expose,      // the host lost the pixels it showed; present again
  Quit,        // the host session ends (a signal, the driver ending a program, headless input used up)
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct Event {
  EventKind kind = EventKind::Quit;
  HostWindowId window = 0;  // 0: x, y are screen coordinates; else relative to that window's surface
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int button = 0;
  int clicks = 1;
  int wheelX = 0;
  int wheelY = 0;
  UINT vk = 0;              // a Windows virtual-key code (VK_*)
  bool repeat = false;
  Modifiers modifiers;
  std::string text;
};

inline Event EventOf(EventKind kind, HostWindowId window = 0) {
  Event event;
  event.kind = kind;
  event.window = window;
  return event;
}

// How a top-level window is shown on the host: a host window whose frame and caption the host
// draws, which the user sizes (a window with a sizing border) or which keeps its size (a
// dialog, a message box); a host window without them (the platform draws its frame: a dialog
// without a caption); or drawn inside its owner's host window (a menu, a dropped-down list).
enum class HostWindowKind { Sizable, Framed, Unframed, InOwner };

// The picture the host shows for a window of its own (in a task bar, a window list): rows top
// to bottom, each pixel 0xAARRGGBB, alpha 0 where it is transparent.
struct HostIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The screen the platform lays windows out on.
  virtual SIZE ScreenSize() const = 0;
  // True when the host draws the frame and caption of top-level windows itself; the platform
  // then draws only the menu bar and the client area into the surface.
  virtual bool DrawsFrames() const = 0;

  // A top-level window became visible at `screenRect` (its surface's size and place), as a
  // host window of the `kind` given. The backend may lend `surface`, the window's pixels, the
  // host window's own memory to draw in (Surface::Borrow), so that they are held once; what the
  // surface held is not kept then, since a window that shows is drawn whole.
  virtual void ShowWindow(HostWindowId id, const RECT& screenRect, std::string_view titleAnsi,
                          HostWindowKind kind, HostWindowId owner, host::Surface& surface) = 0;
  virtual void HideWindow(HostWindowId id) = 0;
  virtual void MoveWindow(HostWindowId id, const RECT& screenRect) = 0;
  // The smallest size the host may give the window when the user sizes it (its surface's
  // size); it may come before the window is first shown and holds for every later showing.
  virtual void SetMinimumSize(HostWindowId id, SIZE size) = 0;
  virtual void SetTitle(HostWindowId id, std::string_view titleAnsi) = 0;
  // The icon of a shown window that is a host window of its own; ignored for the others.
  virtual void SetIcon(HostWindowId id, const HostIcon& icon) = 0;
  virtual void RaiseWindow(HostWindowId id) = 0;
  // The surface changed inside `dirty` (surface coordinates); show it. As at ShowWindow, the
  // backend may lend the surface memory to draw in (after a change of size), keeping its pixels.
  virtual void Present(HostWindowId id, host::Surface& surface, const RECT& dirty) = 0;

  // Takes the next input event. Waits up to `timeoutMs` (negative: without limit) when none is
  // queued; nullopt when the time ran out.
  virtual std::optional<Event> NextEvent(int timeoutMs) = 0;
  // Milliseconds since the backend started (GetTickCount, message times, timers).
  virtual std::uint32_t Milliseconds() const = 0;

  virtual void Beep(UINT type) = 0;
  // The mouse pointer over the program's windows: a system cursor's id (IDC_ARROW's 32512,
  // IDC_WAIT's 32514, ...), or 0 for none.
  virtual void SetPointer(WORD systemCursorId) = 0;
  // The host clipboard's text, converted to and from UTF-8 by the caller's side as needed.
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string_view utf8) = 0;
  // The host's primary selection: the text the user selected last, in this program or another,
  // which a middle click pastes. UTF-8, like the clipboard's.
  virtual std::string PrimarySelectionText() const = 0;
  virtual void SetPrimarySelectionText(std::string_view utf8) = 0;
};

// The lowest layer's state: the backend in use. The process entry chooses it; a test installs
// the headless one. Until one is installed, a headless backend is made on first use, so
// platform code never meets a null. SDL's functions, once opened (sdl_library.h), outlast the
// backend that calls them as it ends.
struct BackendState {
  win16::ModuleState sdl;
  std::unique_ptr<Backend> backend;
};

Backend& CurrentBackend();
void InstallBackend(std::unique_ptr<Backend> backend);

}  // namespace host
