#include "process/platform_program.h"

#include "kernel/kernel.h"
#include "user/user.h"

namespace host {
namespace {

// A hidden window cannot be closed by the user, so only a shown one keeps the program running.
bool AnyWindowShown() {
  bool shown = false;
  EnumWindows(
      [](HWND window, LPARAM found) {
        if (!IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&shown));
  return shown;
}

}  // namespace

int RunPlatformProgram(const std::string& name, const std::string& commandLine, int show) {
  const std::string command = commandLine.empty() ? name : name + " " + commandLine;
  if (WinExec(command.c_str(), static_cast<UINT>(show)) < 32) return 1;
  MSG message;
  while (AnyWindowShown() && GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 0;
}

}  // namespace host
