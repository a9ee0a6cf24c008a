/*
 * Draws each page's items through cairo in printer pixels and streams the PDF to the descriptor
 * through Write. Drawing calls are not checked one by one: cairo keeps its error, and Add and
 * Finish read it through Status afterwards. Write leaves the system's error in writeError_, from
 * which Status tells a full disk from other failures. Without the library, Add and Finish draw
 * nothing and return Failed.
 */
#include "print/pdf_pages.h"

#include <unistd.h>

#include <cerrno>

#include "print/print_libraries.h"
#include "text/conversion.h"

namespace print {
namespace {

// PDF pages are measured in points, 72 to the inch.
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;

}  // namespace

PdfPages::PdfPages(int fd, const Paper& paper, const PrinterFont& font) : fd_(fd), font_(font), library_(Cairo()) {
  if (library_ == nullptr) return;
  // cairo holds this object's address as the closure for Write, so the object must stay where it
  // is until the surface is destroyed.
  surface_ = library_->cairo_pdf_surface_create_for_stream(&Write, this, paper.width * kPointsPerPixel,
                                                 paper.height * kPointsPerPixel);
  cairo_ = library_->cairo_create(surface_);
  // Drawn in printer pixels.
  library_->cairo_scale(cairo_, kPointsPerPixel, kPointsPerPixel);
  library_->cairo_select_font_face(cairo_, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  library_->cairo_set_font_size(cairo_, font_.Height());
  // The host's monospaced face is stretched to the printer's pitch, so that every column of
  // characters stands where the program put it.
  cairo_text_extents_t extents;
  library_->cairo_text_extents(cairo_, "0", &extents);
  // With a target pitch of 25 and a measured advance of 20 the scale is 1.25, which widens the
  // glyphs and leaves their height alone. A face that reports no advance keeps the scale of 1.
  if (extents.x_advance > 0) fontScaleX_ = font_.CharWidth() / extents.x_advance;
  cairo_matrix_t matrix;
  library_->cairo_matrix_init_scale(&matrix, font_.Height() * fontScaleX_, font_.Height());
  library_->cairo_set_font_matrix(cairo_, &matrix);
}

PdfPages::~PdfPages() {
  if (library_ == nullptr) return;
  library_->cairo_destroy(cairo_);
  library_->cairo_surface_destroy(surface_);
}

cairo_status_t PdfPages::Write(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<PdfPages*>(closure);
  while (length > 0) {
    // A write may take only part of the data, so the loop goes on with the rest; an interrupted
    // one is simply repeated.
    const ssize_t written = ::write(self->fd_, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so it is counted as a full disk.
      self->writeError_ = written < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

Outcome PdfPages::Status() const {
  // Looked at before cairo's own status, which knows only that a write failed and not why.
  if (writeError_ == ENOSPC || writeError_ == EDQUOT) return Outcome::OutOfDisk;
  if (writeError_ != 0 || library_ == nullptr) return Outcome::Failed;
  switch (library_->cairo_status(cairo_)) {
    case CAIRO_STATUS_SUCCESS: break;
    case CAIRO_STATUS_NO_MEMORY: return Outcome::OutOfMemory;
    default: return Outcome::Failed;
  }
  return library_->cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS ? Outcome::Done : Outcome::Failed;
}

void PdfPages::SetColor(unsigned color) {
  // Red is in the lowest byte: 0x0000FF gives 1, 0, 0 and 0xFF0000 gives 0, 0, 1.
  library_->cairo_set_source_rgb(cairo_, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                                 ((color >> 16) & 0xFF) / 255.0);
}

void PdfPages::Draw(const PageText& text) {
  const std::string utf8 = text::Utf8FromAnsi(text.text);
  SetColor(0);
  // cairo places text by its baseline, so the ascent is added to the top of the text.
  library_->cairo_move_to(cairo_, TextLeft(text, font_), TextTop(text, font_) + font_.Ascent());
  library_->cairo_show_text(cairo_, utf8.c_str());
}

void PdfPages::Draw(const PageLine& line) {
  SetColor(line.color);
  library_->cairo_set_line_width(cairo_, line.width);
  library_->cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
  // A line of odd width sits on the middle of its pixels.
  const double offset = line.width % 2 ? 0.5 : 0;
  library_->cairo_move_to(cairo_, line.x1 + offset, line.y1 + offset);
  library_->cairo_line_to(cairo_, line.x2 + offset, line.y2 + offset);
  library_->cairo_stroke(cairo_);
}

void PdfPages::Draw(const PageFill& fill) {
  SetColor(fill.color);
  // The right and bottom edges lie outside the fill: left 10 and right 15 cover 5 pixels.
  library_->cairo_rectangle(cairo_, fill.left, fill.top, fill.right - fill.left, fill.bottom - fill.top);
  library_->cairo_fill(cairo_);
}

Outcome PdfPages::Add(const Page& page) {
  if (library_ == nullptr) return Status();
  // Items are drawn in list order, so a later one covers an earlier one.
  for (const PageItem& item : page.items) std::visit([this](const auto& drawn) { Draw(drawn); }, item);
  library_->cairo_show_page(cairo_);
  return Status();
}

Outcome PdfPages::Finish() {
  if (library_ == nullptr) return Status();
  library_->cairo_surface_finish(surface_);
  if (const Outcome outcome = Status(); outcome != Outcome::Done) return outcome;
  // fsync brings out write errors the system had put off, before the file is handed on.
  return ::fsync(fd_) == 0 ? Outcome::Done : errno == ENOSPC ? Outcome::OutOfDisk : Outcome::Failed;
}

}  // namespace print
