// Ending a program from outside its own logic: the driver at the end of a test, the process
// entry when it was asked to end the program once it is idle.
#pragma once

#include <functional>

#include "backend/backend.h"

namespace host {

// Destroys every top-level window of the program; a main window's WM_DESTROY then posts the
// quit message, as when the user closes it for good.
void DestroyTopLevelWindows();

// Called each time the program is idle, ends it in steps: first as the end of the host session
// (the program may agree, or ask the user about unsaved work); if it is idle again, its windows
// are destroyed and the quit message posted. `queue` puts an event into the backend's input.
// True while it has a step left; false when the program has had every step and still runs.
class ProgramEnding {
 public:
  explicit ProgramEnding(std::function<void(Event)> queue) : queue_(std::move(queue)) {}
  bool NextStep();

 private:
  std::function<void(Event)> queue_;
  int steps_ = 0;
};

}  // namespace host
