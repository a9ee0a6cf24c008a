// cairo and CUPS, opened the first time the platform draws a PDF or talks to a print queue, so
// that a program that does not print loads neither, nor the many libraries they bring along.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

namespace print {

#define WIN16_CAIRO_FUNCTIONS(F)                                                                        \
  F(cairo_pdf_surface_create_for_stream) F(cairo_surface_finish) F(cairo_surface_destroy)               \
  F(cairo_surface_status) F(cairo_create) F(cairo_destroy) F(cairo_status) F(cairo_scale)              \
  F(cairo_select_font_face) F(cairo_set_font_size) F(cairo_text_extents) F(cairo_matrix_init_scale)    \
  F(cairo_set_font_matrix) F(cairo_set_source_rgb) F(cairo_move_to) F(cairo_line_to) F(cairo_show_text) \
  F(cairo_set_line_width) F(cairo_set_line_cap) F(cairo_stroke) F(cairo_rectangle) F(cairo_fill)       \
  F(cairo_show_page)

#define WIN16_CUPS_FUNCTIONS(F)                                                                         \
  F(cupsServer) F(ippPort) F(cupsEncryption) F(httpConnect2) F(httpClose) F(cupsCreateJob)              \
  F(cupsCancelJob2) F(cupsStartDocument) F(cupsWriteRequestData) F(cupsFinishDocument) F(cupsGetDests2) \
  F(cupsFreeDests)

#define WIN16_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;

// Each member is the library's function of that name.
struct CairoLibrary {
  WIN16_CAIRO_FUNCTIONS(WIN16_LIBRARY_FUNCTION)
};
struct CupsLibrary {
  WIN16_CUPS_FUNCTIONS(WIN16_LIBRARY_FUNCTION)
};

#undef WIN16_LIBRARY_FUNCTION

// Null when the library, or a function of it, is not on the host.
const CairoLibrary* Cairo();
const CupsLibrary* Cups();

}  // namespace print
