// A document on its way to a printer: what the printer device context's STARTDOC, NEWFRAME,
// ENDDOC and ABORTDOC ask of the spooler.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "print/page.h"
#include "print/paper.h"

namespace print {

enum class Outcome {
  Done,
  Failed,       // the printer or the host refused
  Aborted,      // the abort procedure said stop
  UserAborted,  // the user declined (no file name for the PDF)
  OutOfDisk,
  OutOfMemory,
};

// Asked while a document is rendered and sent; false stops it.
using KeepGoing = std::function<bool()>;

class Spool {
 public:
  virtual ~Spool() = default;
  // `title` in Windows-1252: the job's name on the printer.
  virtual Outcome Start(const std::string& title) = 0;
  virtual Outcome AddPage(const Page& page, const KeepGoing& keepGoing) = 0;
  // The document complete: printed, or its file in place.
  virtual Outcome End(const KeepGoing& keepGoing) = 0;
  // A started document dropped: no file left behind, the printer's job cancelled.
  virtual void Abort() = 0;
};

// Asked when a PDF file's document starts, with the document's title: the host path to write,
// or none when the user declined.
using AskFileName = std::function<std::optional<std::string>(const std::string& title)>;

struct Printer {
  std::string name;  // as the Print dialog shows it, Windows-1252
  PrinterFont font;
  Paper paper = kA4;
  std::function<std::unique_ptr<Spool>(const AskFileName& ask)> open;
};

}  // namespace print
