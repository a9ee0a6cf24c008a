/*
 * Builds a DC that stands for a printer and turns drawing calls into items on its current page.
 * CreatePrinterDC attaches a shared PrinterDevice to the DC; the Record functions map points
 * through that DC and append to the device's page in drawing order. The remaining functions answer
 * questions about metrics and capabilities from the printer's font and paper. The Record functions
 * need a DC whose `printer` is set and do not check for it.
 */
#include "gdi/printer_dc.h"

#include "gdi/device_context.h"
#include "gdi/objects.h"

namespace gdi {
namespace {

// TA_CENTER (6) contains the bit of TA_RIGHT (2), so it is compared whole and first; testing
// TA_RIGHT first would take centred text for right-aligned.
print::Horizontal HorizontalOf(UINT align) {
  if ((align & TA_CENTER) == TA_CENTER) return print::Horizontal::Centre;
  return (align & TA_RIGHT) ? print::Horizontal::Right : print::Horizontal::Left;
}

// The same overlap: TA_BASELINE (24) contains the bit of TA_BOTTOM (8).
print::Vertical VerticalOf(UINT align) {
  if ((align & TA_BASELINE) == TA_BASELINE) return print::Vertical::Baseline;
  return (align & TA_BOTTOM) ? print::Vertical::Bottom : print::Vertical::Top;
}

constexpr int kMillimetresPerTenInches = 254;

}  // namespace

PrinterDevice::PrinterDevice(print::Printer printer, print::AskFileName ask)
    : printer(std::move(printer)), ask(std::move(ask)) {}

PrinterDevice::~PrinterDevice() {
  if (spool) spool->Abort();
}

HDC CreatePrinterDC(print::Printer printer, print::AskFileName ask) {
  DeviceContext dc;
  // Drawing the printer does not record (blits, fills of USER's kind) lands in a bitmap of
  // one pixel, as in a new memory DC.
  dc.memory = true;
  // Shared, so that an escape can keep the device alive while the abort procedure deletes the DC.
  dc.printer = std::make_shared<PrinterDevice>(std::move(printer), std::move(ask));
  dc.state = DefaultDcState();
  const HDC handle(AddObject(std::move(dc)));
  // `dc` has been moved from by now, so the bitmap must be attached to the stored DC, found again
  // by its handle.
  if (DeviceContext* created = FindDC(handle)) {
    AttachBitmap(*created, DefaultBitmap(), *FindObject<BitmapObject>(DefaultBitmap()));
  }
  return handle;
}

void RecordText(DeviceContext& dc, POINT reference, std::string_view text) {
  if (text.empty()) return;  // draws nothing
  // Mapped when recorded, so a later change of the DC's mapping does not move what is already on
  // the page.
  const POINT at = dc.ToDevice(reference);
  const UINT align = dc.state.textAlign;
  dc.printer->page.items.push_back(
      print::PageText{at.x, at.y, HorizontalOf(align), VerticalOf(align), std::string(text)});
}

void RecordLine(DeviceContext& dc, POINT from, POINT to, int width, COLORREF color) {
  const POINT a = dc.ToDevice(from);
  const POINT b = dc.ToDevice(to);
  // Only the end points are mapped; the width is stored as given. The mask keeps the three colour
  // bytes and drops the top byte of the COLORREF.
  dc.printer->page.items.push_back(print::PageLine{a.x, a.y, b.x, b.y, width, static_cast<unsigned>(color & 0xFFFFFF)});
}

void RecordFill(DeviceContext& dc, RECT rect, COLORREF color) {
  const POINT topLeft = dc.ToDevice(POINT{rect.left, rect.top});
  const POINT bottomRight = dc.ToDevice(POINT{rect.right, rect.bottom});
  dc.printer->page.items.push_back(
      print::PageFill{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, static_cast<unsigned>(color & 0xFFFFFF)});
}

TEXTMETRIC PrinterTextMetrics(const PrinterDevice& device) {
  const print::PrinterFont& font = device.printer.font;
  TEXTMETRIC tm;
  tm.tmHeight = font.Height();
  tm.tmAscent = font.Ascent();
  tm.tmDescent = font.Height() - font.Ascent();
  tm.tmInternalLeading = 0;
  tm.tmExternalLeading = 0;
  tm.tmAveCharWidth = font.CharWidth();
  tm.tmMaxCharWidth = font.CharWidth();
  tm.tmWeight = FW_NORMAL;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = '?';
  tm.tmBreakChar = ' ';
  tm.tmPitchAndFamily = FF_MODERN;  // the pitch bit clear: fixed
  tm.tmCharSet = ANSI_CHARSET;
  tm.tmDigitizedAspectX = print::kDotsPerInch;
  tm.tmDigitizedAspectY = print::kDotsPerInch;
  return tm;
}

int PrinterTextWidth(const PrinterDevice& device, std::string_view text) {
  // One byte is one character, and all characters are equally wide.
  return static_cast<int>(text.size()) * device.printer.font.CharWidth();
}

int PrinterDeviceCaps(const PrinterDevice& device, int index) {
  const print::Paper& paper = device.printer.paper;
  switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASPRINTER;
    // Multiplying before dividing keeps the precision in whole numbers: 2400 dots at 300 dpi give
    // 2400 * 254 / 3000 = 203 mm, rounded down.
    case HORZSIZE: return paper.width * kMillimetresPerTenInches / (print::kDotsPerInch * 10);
    case VERTSIZE: return paper.height * kMillimetresPerTenInches / (print::kDotsPerInch * 10);
    case HORZRES: return paper.width;
    case VERTRES: return paper.height;
    case BITSPIXEL: return 1;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 1;
    case NUMCOLORS: return 2;
    case CLIPCAPS: return CLIP_RECTANGLE;
    case RASTERCAPS: return RC_GDI20_OUTPUT | RC_BIGFONT;
    case ASPECTX: return print::kDotsPerInch;
    case ASPECTY: return print::kDotsPerInch;
    case ASPECTXY: return 424;  // the diagonal of a square pixel: 300 times the square root of 2
    case LOGPIXELSX: return print::kDotsPerInch;
    case LOGPIXELSY: return print::kDotsPerInch;
    default: return 0;
  }
}

}  // namespace gdi
