// The printer device context: what the program draws is recorded page by page as texts, lines
// and fills in printer pixels (300 dpi, the whole sheet), and the escapes hand each finished
// page to the printer's spool. Every text is drawn in the printer's one fixed-pitch font,
// whatever font is selected.
#pragma once

#include <memory>
#include <string_view>

#include "gdi/gdi.h"
#include "print/spool.h"

namespace gdi {

struct DeviceContext;

struct PrinterDevice {
  PrinterDevice(print::Printer printer, print::AskFileName ask);
  ~PrinterDevice();  // a document still open is dropped

  print::Printer printer;
  print::AskFileName ask;
  std::unique_ptr<print::Spool> spool;  // while a document is open
  print::Page page;                     // the page being drawn
  AbortProc abortProc = nullptr;
  bool sending = false;         // inside the spool: the abort procedure may run
  bool abortRequested = false;  // ABORTDOC came while sending
};

// A DC for `printer`; `ask` is handed to the printer when a document starts.
HDC CreatePrinterDC(print::Printer printer, print::AskFileName ask);

// The recording side, for the drawing calls: points are logical, as the program gave them.
void RecordText(DeviceContext& dc, POINT reference, std::string_view text);
void RecordLine(DeviceContext& dc, POINT from, POINT to, int width, COLORREF color);
void RecordFill(DeviceContext& dc, RECT rect, COLORREF color);

// The printer's font as text metrics, and the width of a text in it.
TEXTMETRIC PrinterTextMetrics(const PrinterDevice& device);
int PrinterTextWidth(const PrinterDevice& device, std::string_view text);
int PrinterDeviceCaps(const PrinterDevice& device, int index);

}  // namespace gdi
