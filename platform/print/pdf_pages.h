// Pages drawn into a PDF through cairo, written to an open file as they come.
#pragma once

#include <cairo.h>

#include "print/spool.h"

namespace print {

struct CairoLibrary;

class PdfPages {
 public:
  // Writes to `fd`, which stays the caller's.
  PdfPages(int fd, const Paper& paper, const PrinterFont& font);
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  Outcome Add(const Page& page);
  // Writes what cairo kept back and flushes the file to disk.
  Outcome Finish();

 private:
  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length);
  Outcome Status() const;
  void SetColor(unsigned color);
  void Draw(const PageText& text);
  void Draw(const PageLine& line);
  void Draw(const PageFill& fill);

  int fd_;
  PrinterFont font_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  const CairoLibrary* library_;  // null when the host has no cairo: every page fails
  double fontScaleX_ = 1;
  int writeError_ = 0;
};

}  // namespace print
