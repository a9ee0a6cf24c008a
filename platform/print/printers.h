// The printers the Print dialog offers: the host's CUPS destinations, the default one first,
// and "PDF file", which is there even when the host has no printer.
#pragma once

#include <vector>

#include "print/spool.h"

namespace print {

inline constexpr char kPdfFilePrinter[] = "PDF file";

std::vector<Printer> Printers();

// Tests put printers of their own in place of the host's (none: the host's again).
void ReplacePrinters(std::optional<std::vector<Printer>> printers);

}  // namespace print
