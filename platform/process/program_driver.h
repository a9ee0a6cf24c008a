// Runs a program's WinMain on the headless backend and drives it as a user would, for tests.
//
// The program runs on its own thread, but never at the same time as the test: control passes
// back and forth, and the test runs only while the program waits for input with its queue
// empty ("idle"). So a test can read the program's state and call the platform's API between
// steps without any locking of its own.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/backend.h"
#include "backend/headless_backend.h"
#include "gdi/text_trace.h"
#include "process/program_instance.h"
#include "types.h"

namespace host {

class ProgramDriver {
 public:
  // Starts `entry` with `commandLine` (the text after the program name) and the show state
  // SW_SHOWNORMAL, and returns once the program is idle or has ended.
  ProgramDriver(ProgramEntry entry, std::string commandLine);
  // Ends a program that is still running and joins its thread: first as the host session
  // ending (the program may agree or ask about unsaved work), then, if it still waits, by
  // destroying its windows and posting the quit message. A program that cannot be ended aborts
  // the test with a message rather than hang it.
  ~ProgramDriver();
  ProgramDriver(const ProgramDriver&) = delete;
  ProgramDriver& operator=(const ProgramDriver&) = delete;

  // Input, each step followed by a wait until the program is idle again. Points are client
  // coordinates of `window`.
  void Click(HWND window, int x, int y);
  void DoubleClick(HWND window, int x, int y);
  void MiddleClick(HWND window, int x, int y);
  void MouseDown(HWND window, int x, int y);
  void MouseMove(HWND window, int x, int y);
  void MouseUp(HWND window, int x, int y);
  // A key pressed and released, with the modifiers held; keys that type a character also
  // deliver that character (as WM_CHAR through TranslateMessage).
  void Key(UINT vk, Modifiers modifiers = {});
  void KeyDown(UINT vk, Modifiers modifiers = {});
  void KeyUp(UINT vk, Modifiers modifiers = {});
  // Types text (Windows-1252) character by character.
  void Type(std::string_view text);
  // Resizes a top-level window's host window, as the user dragging its border.
  void ResizeHostWindow(HWND window, int width, int height);
  // The host's close button of a top-level window.
  void CloseHostWindow(HWND window);
  // Lets the program run until it is idle (timers due by `milliseconds` of simulated time fire).
  void RunFor(int milliseconds);

  bool Finished() const;
  int ExitCode() const;  // the program's return value, once Finished()
  // The processor time the program's own thread has used so far (see ProgramThread).
  std::chrono::nanoseconds ProgramCpuTime() const;

  // The whole 1024 x 768 screen, composited from all visible windows, as a PNG file.
  void SavePng(const std::string& path) const;
  const host::Surface& Screen() const;
  // Beeps since the start (MessageBeep and the like).
  int BeepCount() const;
  // The headless backend the program runs on (its windows, clipboard and clock).
  HeadlessBackend& HostBackend() const;

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
