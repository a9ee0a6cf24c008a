// The "PDF file" printer: asks for a file name when a document starts, writes the PDF under a
// hidden temporary name beside it, and renames it into place when the document ends, so that a
// document that fails or is cancelled leaves no part of a file behind.
#pragma once

#include "print/spool.h"

namespace print {

std::unique_ptr<Spool> OpenPdfFile(const AskFileName& ask, const Paper& paper, const PrinterFont& font);

}  // namespace print
