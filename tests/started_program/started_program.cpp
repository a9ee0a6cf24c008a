// A program of the platform that tells how it was started, for the tests that start installed
// programs: it writes its command line to STARTED.TXT in its current directory and ends. It
// declares an icon and a document type, for the tests of what the desktop gets of a program.
#include "win16.h"

namespace {

const resources::Registration Resources{
    resources::DocumentType{"application/x-started-test", "*.stt", "Started <test> & file"},
    resources::Icon{"STARTED", {{'r', RGB(255, 0, 0)}}, {"r.", ".r"}},
};

}  // namespace

int WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const HFILE file = _lcreat("STARTED.TXT", 0);
  if (file == HFILE_ERROR) return 1;
  _lwrite(file, commandLine, static_cast<UINT>(lstrlen(commandLine)));
  _lclose(file);
  return 0;
}
