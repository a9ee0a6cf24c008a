// A printer for tests: it keeps each page the printer DC recorded and can fail or run a step
// of the test at a chosen point of the job.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/spool.h"

struct PrintLog {
  std::vector<std::string> titles;  // one per document started
  std::vector<print::Page> pages;   // every page handed over, in order
  int ended = 0;                    // documents ended
  int aborted = 0;                  // documents dropped
  bool failStart = false;
  int failPage = -1;                // the index of the page whose NEWFRAME fails
  // Runs while page `index` (0 = the first) is being sent, or right after it was handed over.
  std::function<void(int index)> whileSending;
  std::function<void(int index)> afterPage;
};

// A printer named "Test Printer" on letter paper that logs into `log`; `points` its font.
print::Printer RecordingPrinter(std::shared_ptr<PrintLog> log, int points = 12);

// A page as lines "line column align text" in the report's grid of characters (the printer's
// line height and character width), in the order drawn.
std::vector<std::string> PageLines(const print::Page& page, int lineHeight = 50, int charWidth = 30);
