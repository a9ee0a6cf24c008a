// A program of the platform that tells how it was started, for the tests that start installed
// programs: it writes its command line to STARTED.TXT in its current directory and ends.
#include "win16.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const HFILE file = _lcreat("STARTED.TXT", 0);
  if (file == HFILE_ERROR) return 1;
  _lwrite(file, commandLine, static_cast<UINT>(lstrlen(commandLine)));
  _lclose(file);
  return 0;
}
