#include "process/program_ending.h"

#include <vector>

#include "user/user.h"

namespace host {

namespace {

BOOL CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

}  // namespace

void DestroyTopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // Destroying an owner destroys what it owns, so some are gone by their turn.
    if (IsWindow(window)) DestroyWindow(window);
  }
}

bool ProgramEnding::NextStep() {
  switch (steps_++) {
    case 0:
      queue_(EventOf(EventKind::Quit));
      return true;
    case 1:
      DestroyTopLevelWindows();
      PostQuitMessage(0);
      // The wait for input must return for the quit message to be seen.
      queue_(EventOf(EventKind::Quit));
      return true;
    default:
      return false;
  }
}

}  // namespace host
