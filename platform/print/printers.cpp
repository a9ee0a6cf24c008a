/*
 * Builds the printer list anew on each call, unless a replacement is held in the print state. Each
 * entry carries a function that opens its spool later, when a document is printed.
 */
#include "print/printers.h"

#include "print/cups_spool.h"
#include "print/pdf_file_spool.h"
#include "print/print_state.h"
#include "text/conversion.h"

namespace print {
namespace {

struct Replacement {
  std::optional<std::vector<Printer>> printers;
};

std::optional<std::vector<Printer>>& Replaced() { return Print().printers.Get<Replacement>().printers; }

}  // namespace

std::vector<Printer> Printers() {
  // An empty replacement list still counts as one and yields no printers, not even the PDF file.
  if (const auto& replaced = Replaced()) return *replaced;
  const Paper paper = HostPaper();
  std::vector<Printer> printers;
  for (const CupsDestination& destination : CupsDestinations()) {
    Printer printer;
    printer.name = text::AnsiFromUtf8Lossy(destination.queue);
    printer.paper = paper;
    // Captured by value, because the loop's variables are gone by the time the printer is opened.
    printer.open = [queue = destination.queue, paper, font = printer.font](const AskFileName&) {
      return OpenCupsQueue(queue, paper, font);
    };
    printers.push_back(std::move(printer));
  }
  Printer file;
  file.name = kPdfFilePrinter;
  file.paper = paper;
  file.open = [paper, font = file.font](const AskFileName& ask) { return OpenPdfFile(ask, paper, font); };
  printers.push_back(std::move(file));
  return printers;
}

void ReplacePrinters(std::optional<std::vector<Printer>> printers) { Replaced() = std::move(printers); }

}  // namespace print
