// Escape: the printer's document and pages. The abort procedure runs while a page is rendered
// and sent; a 0 from it drops the document, and the page's NEWFRAME fails with SP_APPABORT.
#include <cstdint>
#include <cstring>
#include <string>

#include "gdi/device_context.h"
#include "gdi/printer_dc.h"

using namespace gdi;

namespace {

int ResultOf(print::Outcome outcome) {
  switch (outcome) {
    case print::Outcome::Done: return 1;
    case print::Outcome::Failed: return SP_ERROR;
    case print::Outcome::Aborted: return SP_APPABORT;
    case print::Outcome::UserAborted: return SP_USERABORT;
    case print::Outcome::OutOfDisk: return SP_OUTOFDISK;
    case print::Outcome::OutOfMemory: return SP_OUTOFMEMORY;
  }
  return SP_ERROR;
}

// Abort has to come before the reset that destroys the spool. The abort procedure stays installed
// and serves the next document as well.
void Drop(PrinterDevice& device) {
  if (device.spool) device.spool->Abort();
  device.spool.reset();
  device.page = {};
  device.abortRequested = false;
}

// Runs one step of the spool with the abort procedure allowed to run; a failed step drops the
// document. The device is held, as the abort procedure may delete the DC.
template <class Step>
int Send(HDC handle, const std::shared_ptr<PrinterDevice>& device, Step step) {
  // The flag is tested again after the call because the procedure may itself issue ABORTDOC, which
  // during sending only sets the flag; its nonzero return must not override that.
  const print::KeepGoing keepGoing = [handle, device] {
    if (device->abortRequested) return false;
    const bool goOn = device->abortProc == nullptr || device->abortProc(handle, 0) != 0;
    return goOn && !device->abortRequested;
  };
  // While this is set, STARTDOC, NEWFRAME and ENDDOC issued from the abort procedure fail and
  // ABORTDOC is put off, so the spool is not destroyed while `step` is using it.
  device->sending = true;
  // The procedure is asked once before the step, so a document already given up costs no
  // rendering.
  const print::Outcome outcome = keepGoing() ? step(*device->spool, keepGoing) : print::Outcome::Aborted;
  device->sending = false;
  // A step may finish without noticing a late ABORTDOC; the document is then dropped all the same
  // and SP_APPABORT reported.
  if (outcome != print::Outcome::Done || device->abortRequested) {
    Drop(*device);
    return outcome == print::Outcome::Done ? SP_APPABORT : ResultOf(outcome);
  }
  return 1;
}

int StartDocument(PrinterDevice& device, int size, LPCSTR name) {
  if (device.spool || device.sending) return SP_ERROR;
  std::string title;
  // A positive size caps the name, which then needs no NUL: size 3 with "Report" gives "Rep". With
  // a size of zero or less the name must be NUL-terminated.
  if (name != nullptr) title.assign(name, size > 0 ? strnlen(name, static_cast<std::size_t>(size)) : std::strlen(name));
  device.spool = device.printer.open ? device.printer.open(device.ask) : nullptr;
  if (!device.spool) return SP_ERROR;
  // Whatever was recorded before the document started is discarded.
  device.page = {};
  const print::Outcome started = device.spool->Start(title);
  // Without the drop the spool would stay set, and the next STARTDOC would be refused as if a
  // document were open.
  if (started != print::Outcome::Done) Drop(device);
  return ResultOf(started);
}

bool Supported(int escape) {
  switch (escape) {
    case NEWFRAME:
    case ABORTDOC:
    case QUERYESCSUPPORT:
    case SETABORTPROC:
    case STARTDOC:
    case ENDDOC:
    case GETPHYSPAGESIZE:
    case GETPRINTINGOFFSET: return true;
    default: return false;
  }
}

}  // namespace

int Escape(HDC handle, int escape, int inputSize, LPCSTR input, void* output) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !dc->printer) return 0;
  // From here on only `device` may be used: `dc` can dangle once the abort procedure has run.
  const std::shared_ptr<PrinterDevice> device = dc->printer;
  switch (escape) {
    case QUERYESCSUPPORT: {
      int asked = 0;
      if (input == nullptr || inputSize < static_cast<int>(sizeof(WORD))) return 0;
      // Takes a two-byte or a wider escape number: at most four bytes are copied over a zeroed
      // int, and the cast to short keeps the low 16 bits.
      std::memcpy(&asked, input, std::min<std::size_t>(sizeof asked, static_cast<std::size_t>(inputSize)));
      return Supported(static_cast<short>(asked)) ? 1 : 0;
    }
    // SETABORTPROC passes the procedure itself where the other escapes pass their data.
    case SETABORTPROC: device->abortProc = reinterpret_cast<AbortProc>(reinterpret_cast<std::uintptr_t>(input)); return 1;
    case STARTDOC: return StartDocument(*device, inputSize, input);
    case NEWFRAME: {
      if (!device->spool || device->sending) return SP_ERROR;
      // The page is taken out before sending, so anything the abort procedure draws meanwhile goes
      // to the next page, not into the one being sent.
      const print::Page page = std::move(device->page);
      device->page = {};
      return Send(handle, device, [&page](print::Spool& spool, const print::KeepGoing& keepGoing) {
        return spool.AddPage(page, keepGoing);
      });
    }
    case ENDDOC: {
      if (!device->spool || device->sending) return SP_ERROR;
      const int ended = Send(handle, device, [](print::Spool& spool, const print::KeepGoing& keepGoing) {
        return spool.End(keepGoing);
      });
      // Send drops the spool only on failure; after a success it is released here, which lets a
      // new STARTDOC through.
      device->spool.reset();
      return ended;
    }
    case ABORTDOC:
      // During sending the spool is in use further up the call stack, so only the flag is set, and
      // Send does the dropping once the step returns.
      if (device->sending) {
        device->abortRequested = true;
      } else {
        Drop(*device);
      }
      return 1;
    case GETPHYSPAGESIZE:
    case GETPRINTINGOFFSET: {
      if (output == nullptr) return 0;
      // Both answers are in printer pixels. The offset is zero because page coordinates start at
      // the corner of the sheet; `output` must have room for a POINT.
      const POINT point = escape == GETPHYSPAGESIZE
                              ? POINT{device->printer.paper.width, device->printer.paper.height}
                              : POINT{0, 0};
      std::memcpy(output, &point, sizeof point);
      return 1;
    }
    default: return 0;
  }
}
