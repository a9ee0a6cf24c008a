// What the printers that write a PDF share: the pages drawn into a temporary file as they come,
// and, once the last is drawn, the finished file handed on to where the document goes.
#pragma once

#include <memory>

#include "print/pdf_pages.h"
#include "print/spool.h"
#include "print/temporary_file.h"

namespace print {

class PdfSpool : public Spool {
 public:
  Outcome AddPage(const Page& page, const KeepGoing& keepGoing) final;
  Outcome End(const KeepGoing& keepGoing) final;
  void Abort() override;

 protected:
  PdfSpool(const Paper& paper, const PrinterFont& font) : paper_(paper), font_(font) {}

  TemporaryFile& File() { return file_; }
  // Pages are taken from here on, into File(), which is made by then.
  void StartPages() { pages_ = std::make_unique<PdfPages>(file_.Fd(), paper_, font_); }
  // The complete PDF is in File(): printed, or put where it belongs.
  virtual Outcome Deliver(const KeepGoing& keepGoing) = 0;

 private:
  Paper paper_;
  PrinterFont font_;
  TemporaryFile file_;
  std::unique_ptr<PdfPages> pages_;
};

}  // namespace print
