/*
 * Feeds pages to PdfPages and, once they are finished, passes the file to Deliver; AddPage and End
 * fail unless StartPages came first.
 */
#include "print/pdf_spool.h"

namespace print {

Outcome PdfSpool::AddPage(const Page& page, const KeepGoing& keepGoing) {
  if (!pages_) return Outcome::Failed;
  if (const Outcome added = pages_->Add(page); added != Outcome::Done) return added;
  return keepGoing() ? Outcome::Done : Outcome::Aborted;
}

Outcome PdfSpool::End(const KeepGoing& keepGoing) {
  if (!pages_) return Outcome::Failed;
  const Outcome finished = pages_->Finish();
  pages_.reset();
  if (finished != Outcome::Done) return finished;
  return Deliver(keepGoing);
}

void PdfSpool::Abort() {
  // Destroying the surface may still write, so it goes before the descriptor closes.
  pages_.reset();
  file_.Remove();
}

}  // namespace print
