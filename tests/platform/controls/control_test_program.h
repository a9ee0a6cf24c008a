// A small program for the control tests: one top-level window whose controls a test makes,
// which records what the controls tell it (WM_COMMAND notifications, scroll requests), run
// headless under the program driver.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "process/program_driver.h"
#include "types.h"

namespace controls_test {

// One message heard by the parent: for WM_COMMAND, `value` is the notification code and
// `control` the control; for WM_HSCROLL/WM_VSCROLL, `value` is the scroll code and
// `position` the thumb position.
struct Heard {
  UINT message = 0;
  WORD value = 0;
  int position = 0;
  HWND control = 0;

  bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out);

Heard Notification(WORD code, HWND control);
Heard Scroll(UINT message, WORD code, int position, HWND control);

class ControlTestProgram {
 public:
  // Starts the program; `createControls` runs inside it once the parent window exists
  // (400 x 300 at the screen's top left) and before it is shown.
  explicit ControlTestProgram(std::function<void(HWND parent)> createControls);
  ~ControlTestProgram();

  host::ProgramDriver& driver() { return *driver_; }
  HWND parent() const;
  // Everything heard since the start or the last Forget.
  const std::vector<Heard>& heard() const;
  std::vector<Heard> Notifications() const;  // only the WM_COMMAND ones
  void Forget();
  // Runs `observer` each time the parent hears something, as it hears it.
  void Observe(std::function<void(const Heard&)> observer);
  // From now on the parent answers WM_CTLCOLOR of `kind` with a brush of `color` and that
  // colour as the text background, as the grade book does for its editor.
  void AnswerControlColor(UINT kind, COLORREF color);
  // The colour the screen shows at a client point of `window`.
  COLORREF ScreenColor(HWND window, int x, int y) const;

 private:
  std::unique_ptr<host::ProgramDriver> driver_;
};

}  // namespace controls_test
