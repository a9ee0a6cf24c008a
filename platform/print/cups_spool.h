// A printer of the host's CUPS: the job is made on the server when the document starts, so
// that it carries the document's title from the first; the pages are kept in a PDF of our own
// until the document ends and then sent as the job's one document. A document dropped on the
// way cancels the server's job.
#pragma once

#include <vector>

#include "print/spool.h"

namespace print {

std::unique_ptr<Spool> OpenCupsQueue(const std::string& queue, const Paper& paper, const PrinterFont& font);

// The host's CUPS destinations, the default one first; none when no server answers.
struct CupsDestination {
  std::string queue;  // as CUPS names it (UTF-8)
  bool isDefault = false;
};
std::vector<CupsDestination> CupsDestinations();

}  // namespace print
