// TextOut, ExtTextOut and the text measurements.
#include <algorithm>
#include <cstring>

#include "gdi/drawing_tools.h"
#include "gdi/printer_dc.h"
#include "gdi/text_output.h"
#include "gdi/text_trace.h"

using namespace gdi;

namespace {

// A null pointer or a count of zero or less gives an empty text, so the callers need no check of
// their own. The view refers to the caller's bytes and needs no ending NUL.
std::string_view TextOf(LPCSTR text, int count) {
  if (!text || count <= 0) return {};
  return std::string_view(text, static_cast<std::size_t>(count));
}

// The top of a text's cell from its reference point and the DC's alignment.
int CellTop(const DeviceContext& dc, const FontMetrics& metrics, int referenceY) {
  const UINT align = dc.state.textAlign;
  // TA_BASELINE contains the bit of TA_BOTTOM, so it is compared as a whole and tested first. With
  // ascent 12, height 15 and a reference of 100, the top is 88 for the baseline and 85 for the
  // bottom.
  if ((align & TA_BASELINE) == TA_BASELINE) return referenceY - metrics.ascent;
  if (align & TA_BOTTOM) return referenceY - metrics.height;
  return referenceY;
}

// The left of a text's cell from its reference point, its width and the DC's alignment.
int CellLeft(const DeviceContext& dc, int referenceX, int width) {
  const UINT align = dc.state.textAlign;
  // TA_CENTER contains the bit of TA_RIGHT, hence the full comparison before the single-bit test.
  // A text 41 wide at 100 starts at 80 when centred and at 59 when right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) return referenceX - width / 2;
  if (align & TA_RIGHT) return referenceX - width;
  return referenceX;
}

// The current position after text drawn from it: past a left-aligned text, before a
// right-aligned one, unchanged for centred text.
void AdvanceCurrentPosition(DeviceContext& dc, int width) {
  const UINT align = dc.state.textAlign;
  if ((align & TA_CENTER) == TA_CENTER) return;
  dc.state.position.x += (align & TA_RIGHT) ? -width : width;
}

// The shared path of TextOut and ExtTextOut. A printer DC only records the text and moves the
// position by the printer's own width. Any other DC fills the opaque rectangle, places the cell,
// paints the line, moves the current position if asked, and adds to the trace.
BOOL OutputText(HDC handle, int x, int y, UINT options, const RECT* rect, std::string_view text, const int* spacing) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  const bool updateCurrent = (dc->state.textAlign & TA_UPDATECP) != 0;
  // Under TA_UPDATECP the caller's x and y are ignored. The point is copied, so the trace further
  // down still gets the position from before the move.
  const POINT reference = updateCurrent ? dc->state.position : POINT{x, y};
  if (dc->printer) {
    RecordText(*dc, reference, text);
    if (updateCurrent) AdvanceCurrentPosition(*dc, PrinterTextWidth(*dc->printer, text));
    return TRUE;
  }
  const FontObject& font = SelectedFont(*dc);
  // The top needs only the font's metrics, not the width, which is what allows the row test below
  // to come before measuring.
  const int top = CellTop(*dc, font.choice.face->Metrics(), reference.y);
  // Filled before the early return, because the rectangle may reach rows that the text does not,
  // and an empty text may still come with one.
  if (rect && (options & ETO_OPAQUE)) {
    Ink background;
    background.color = PixelFromColor(dc->state.backgroundColor);
    dc->painter.FillRect(*rect, background);
  }
  // A line above or below the clip draws nothing, and unless its width is wanted (to move the
  // current position, or for the trace) it is not even measured: most of a repaint's lines
  // miss the few rows it updates.
  if (!updateCurrent && !TextTraceEnabled() && !LineMayDraw(*dc, *font.choice.face, top)) return TRUE;
  const TextLine line{text, spacing};
  const int width = LineWidth(*font.choice.face, line);
  const POINT topLeft{CellLeft(*dc, reference.x, width), top};
  const bool clipped = rect && (options & ETO_CLIPPED);
  if (clipped) {
    // The narrower clip is for this one line. Without the matching Restore it would stay on the
    // painter for later drawing.
    dc->painter.Save();
    dc->painter.IntersectClip(*rect);
  }
  const RECT cell = PaintLine(*dc, font, topLeft, line, width, dc->state.backgroundMode == OPAQUE);
  if (clipped) dc->painter.Restore();
  // Moves by the whole measured width, even where clipping hid part of the text.
  if (updateCurrent) AdvanceCurrentPosition(*dc, width);
  TraceText(*dc, text, reference, dc->state.textAlign, cell, 0, false);
  return TRUE;
}

}  // namespace

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
  return OutputText(dc, x, y, 0, nullptr, TextOf(text, count), nullptr);
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const int* spacing) {
  return OutputText(dc, x, y, options, rect, TextOf(text, count), spacing);
}

// The height is the font's whatever the text, so an empty text still reports a full line height.
BOOL GetTextExtentPoint(HDC handle, LPCSTR text, int count, SIZE* size) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || !size) return FALSE;
  if (dc->printer) {
    *size = SIZE{PrinterTextWidth(*dc->printer, TextOf(text, count)), dc->printer->printer.font.Height()};
    return TRUE;
  }
  const FontFace& face = SelectedFace(*dc);
  *size = SIZE{face.Width(TextOf(text, count)), face.Metrics().height};
  return TRUE;
}

DWORD GetTextExtent(HDC dc, LPCSTR text, int count) {
  SIZE size;
  if (!GetTextExtentPoint(dc, text, count, &size)) return 0;
  // Width goes in the low word and height in the high word: 50 by 16 gives 0x00100032. Each is cut
  // to 16 bits, so a width of 70000 would come back as 4464.
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* metrics) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || !metrics) return FALSE;
  if (dc->printer) {
    *metrics = PrinterTextMetrics(*dc->printer);
    return TRUE;
  }
  const FontObject& font = SelectedFont(*dc);
  const FontMetrics& m = font.choice.face->Metrics();
  TEXTMETRIC tm;
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmExternalLeading = m.externalLeading;
  tm.tmAveCharWidth = m.averageWidth;
  tm.tmMaxCharWidth = m.maxWidth;
  tm.tmWeight = m.weight;
  tm.tmItalic = m.italic ? 1 : 0;
  // Underline and strike-out come from the requested font, not the face, because PaintLine draws
  // them as strokes over the glyphs.
  tm.tmUnderlined = font.logFont.lfUnderline ? 1 : 0;
  tm.tmStruckOut = font.logFont.lfStrikeOut ? 1 : 0;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = '?';
  tm.tmBreakChar = ' ';
  // TMPF_FIXED_PITCH means the opposite of its name: the bit is set for a variable-pitch font, so
  // a fixed-pitch one reports FF_MODERN without it.
  tm.tmPitchAndFamily = m.fixedPitch ? FF_MODERN : (FF_SWISS | TMPF_FIXED_PITCH);
  tm.tmCharSet = ANSI_CHARSET;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  *metrics = tm;
  return TRUE;
}

int GetTextFace(HDC handle, int count, LPSTR faceName) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || !faceName || count <= 0) return 0;
  const std::string& name = SelectedFont(*dc).choice.faceName;
  // The count includes the ending NUL. A name of four letters with a count of 4 is cut to three
  // letters and the NUL, and 3 is returned; a count of 1 stores just the NUL.
  const std::size_t copied = std::min(name.size(), static_cast<std::size_t>(count - 1));
  std::memcpy(faceName, name.data(), copied);
  faceName[copied] = '\0';
  return static_cast<int>(copied);
}

BOOL GetCharWidth(HDC handle, UINT firstChar, UINT lastChar, int* widths) {
  const DeviceContext* dc = FindDC(handle);
  // Both ends are included, so the caller's array needs lastChar - firstChar + 1 entries: 0x41 to
  // 0x43 fills three. The limit of 0xFF keeps the cast to a byte below from losing anything.
  if (!dc || !widths || firstChar > lastChar || lastChar > 0xFF) return FALSE;
  const FontFace& face = SelectedFace(*dc);
  for (UINT c = firstChar; c <= lastChar; ++c) widths[c - firstChar] = face.GlyphOf(static_cast<unsigned char>(c)).advance;
  return TRUE;
}
