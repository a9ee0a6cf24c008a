// A program that asks WinHelp for one file and then runs its message loop, so that the help
// viewer it opens is driven as it is behind a real program.
#pragma once

#include <cstdint>

#include "shell/shell.h"
#include "user/user.h"

struct HelpRequest {
  const char* file = "H:\\GUIDE.HLP";
  UINT command = HELP_CONTEXT;
  std::uintptr_t data = 10;
  BOOL result = -1;  // what WinHelp answered, once the program asked
};
inline HelpRequest helpRequest;

inline int OpenHelp(HINSTANCE, HINSTANCE, LPSTR, int) {
  helpRequest.result = WinHelp(0, helpRequest.file, helpRequest.command, helpRequest.data);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 0;
}
