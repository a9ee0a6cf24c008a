// A program of the platform that tells how it was started, for the tests that start installed
// programs: it writes its command line to STARTED.TXT in its current directory, and its show
// state to SHOWN.TXT, and ends. It declares an icon and a document type, for the tests of what
// the desktop gets of a program.
#include "win16.h"

namespace {

const resources::Registration Resources{
    resources::DocumentType{"application/x-started-test", "*.stt", "Started <test> & file"},
    resources::Icon{"STARTED", {{'r', RGB(255, 0, 0)}}, {"r.", ".r"}},
};

}  // namespace

// The show state it was given goes to SHOWN.TXT first, so that it is there once STARTED.TXT is.
int WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int show) {
  char shown[8];
  const HFILE shownFile = _lcreat("SHOWN.TXT", 0);
  if (shownFile == HFILE_ERROR) return 1;
  _lwrite(shownFile, shown, static_cast<UINT>(wsprintf(shown, "%d", show)));
  _lclose(shownFile);
  const HFILE file = _lcreat("STARTED.TXT", 0);
  if (file == HFILE_ERROR) return 1;
  _lwrite(file, commandLine, static_cast<UINT>(lstrlen(commandLine)));
  _lclose(file);
  return 0;
}
