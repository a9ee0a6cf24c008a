// GDI as the programs see it: device contexts, drawing objects, text, lines and shapes,
// bitmaps and regions, with the 16-bit signatures and the documented constant values.
// Coordinates are logical units of MM_TEXT, that is device pixels moved by the origins.
#pragma once

#include "rect.h"
#include "types.h"

// ---- Stock objects -------------------------------------------------------------------------
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
// The highest stock index, from which the object table is sized: slots 0 to 16. Indices 9 and 15
// name no object, so GetStockObject returns 0 for them.
inline constexpr int SYSTEM_FIXED_FONT = 16;

// ---- Object records --------------------------------------------------------------------------
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;

inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
// CreateHatchBrush accepts HS_HORIZONTAL to HS_DIAGCROSS as one range, so the hatch values have to
// stay consecutive with these two at the ends. CreatePen checks PS_SOLID to PS_INSIDEFRAME in the
// same way.
inline constexpr int HS_DIAGCROSS = 5;

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Serves both ways: CreatePenIndirect reads it and GetObject fills it, with y of the width set to
// 0. A width below 1 is stored as 1, so it can come back different from what was given.
struct LOGPEN {
  UINT lopnStyle = PS_SOLID;
  POINT lopnWidth{};  // only x counts
  COLORREF lopnColor = 0;
};

// The style decides which other fields CreateBrushIndirect reads: the colour for BS_SOLID, colour
// and hatch for BS_HATCHED, lbHatch alone for BS_PATTERN, and neither for BS_NULL.
struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  int lbHatch = 0;  // HS_* for BS_HATCHED; the bitmap handle for BS_PATTERN
};

struct BITMAP {
  int bmType = 0;
  int bmWidth = 0;
  int bmHeight = 0;
  int bmWidthBytes = 0;
  BYTE bmPlanes = 1;
  BYTE bmBitsPixel = 1;
  void* bmBits = nullptr;
};

// Counts the terminating zero, so a face name has at most 31 characters; CreateFont and
// CreateFontIndirect cut longer ones.
inline constexpr int LF_FACESIZE = 32;

inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_THIN = 100;
inline constexpr int FW_EXTRALIGHT = 200;
inline constexpr int FW_LIGHT = 300;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_MEDIUM = 500;
inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700;
inline constexpr int FW_EXTRABOLD = 800;
inline constexpr int FW_HEAVY = 900;

inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE OEM_CHARSET = 255;

inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_STRING_PRECIS = 1;
inline constexpr BYTE OUT_CHARACTER_PRECIS = 2;
inline constexpr BYTE OUT_STROKE_PRECIS = 3;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
inline constexpr BYTE CLIP_STROKE_PRECIS = 2;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE PROOF_QUALITY = 2;

inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
// The pitch sits in the low two bits and the family in the high four, so one byte carries both:
// VARIABLE_PITCH | FF_SWISS is 0x22. Mask before comparing either part.
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;
// In TEXTMETRIC::tmPitchAndFamily the bit is set for a variable-pitch font, as documented.
inline constexpr BYTE TMPF_FIXED_PITCH = 0x01;

// CreateFont fills this record by position, so the order of the members matters. The font choice
// is given the face name, height, weight, italic flag and pitch-and-family byte; the other fields
// are stored and returned by GetObject.
struct LOGFONT {
  int lfHeight = 0;  // > 0: cell height, < 0: character (em) height, 0: the default size
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = FW_DONTCARE;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = ANSI_CHARSET;
  BYTE lfOutPrecision = OUT_DEFAULT_PRECIS;
  BYTE lfClipPrecision = CLIP_DEFAULT_PRECIS;
  BYTE lfQuality = DEFAULT_QUALITY;
  BYTE lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  char lfFaceName[LF_FACESIZE] = {};
};

struct TEXTMETRIC {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  // Lies inside tmHeight and is what separates the two signs of lfHeight: with a height of 16 and
  // a leading of 3 the em height is 13, so 16 and -13 ask for the same size.
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmFirstChar = 0;
  BYTE tmLastChar = 0;
  BYTE tmDefaultChar = 0;
  BYTE tmBreakChar = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
  int tmOverhang = 0;
  int tmDigitizedAspectX = 0;
  int tmDigitizedAspectY = 0;
};

// ---- Modes -----------------------------------------------------------------------------------
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int MM_TEXT = 1;

// Each mode less 1 is a four-bit truth table, indexed by pen bit times 2 plus destination bit.
// R2_COPYPEN gives 12, binary 1100: the result is 1 just where the pen is 1. R2_XORPEN gives 6,
// binary 0110: 1 where the two differ.
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;

// Even-odd rule: a point is inside when a ray from it crosses the outline an odd number of times.
// WINDING adds the crossings up by direction and fills where the sum is not 0, so it fills the
// centre of a five-pointed star drawn in one stroke, which ALTERNATE leaves empty.
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

// Three independent choices share one word. The members that are 0 cannot be tested with &; mask
// the group and compare, with 1 for the position update, 6 for the horizontal and 24 for the
// vertical alignment.
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
// Includes the bit of TA_RIGHT (6 & 2 is 2), so a plain bit test for TA_RIGHT is also true for
// centred text. TA_BASELINE holds the bit of TA_BOTTOM in the same way.
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// ---- Raster operations -----------------------------------------------------------------------
inline constexpr DWORD SRCCOPY = 0x00CC0020;
// Bits 16 to 23 of a raster operation are its truth table, indexed by pattern bit times 4 plus
// source bit times 2 plus destination bit. SRCPAINT has 0xEE, which is clear just in bits 0 and 4,
// where source and destination are both 0: an OR of the two.
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
// The results of this code, PATINVERT, DSTINVERT, BLACKNESS and WHITENESS do not depend on the
// source, so they suit PatBlt and a BitBlt without a source DC.
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATPAINT = 0x00FB0A09;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// ---- Text ------------------------------------------------------------------------------------
inline constexpr UINT ETO_GRAYED = 0x0001;
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// ---- Regions ---------------------------------------------------------------------------------
inline constexpr int ERROR = 0;
// Not a failure: the region is valid but empty. Since ERROR is 0, testing a result for nonzero
// tells that the call worked, not that there is an area left to draw in.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
// Takes source1 without source2, so unlike AND, OR and XOR it depends on the order of the sources.
// RGN_COPY takes source1 and ignores source2.
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// ---- Device capabilities ---------------------------------------------------------------------
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMBRUSHES = 16;
inline constexpr int NUMPENS = 18;
inline constexpr int NUMFONTS = 22;
inline constexpr int NUMCOLORS = 24;
inline constexpr int CURVECAPS = 28;
inline constexpr int LINECAPS = 30;
inline constexpr int POLYGONALCAPS = 32;
inline constexpr int TEXTCAPS = 34;
inline constexpr int CLIPCAPS = 36;
inline constexpr int RASTERCAPS = 38;
inline constexpr int ASPECTX = 40;
inline constexpr int ASPECTY = 42;
inline constexpr int ASPECTXY = 44;
inline constexpr int LOGPIXELSX = 88;
// Turns point sizes into pixels: 10 points at 96 pixels per inch are 10 * 96 / 72, rounded to 13,
// and go into lfHeight as -13 because point sizes measure the em.
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int COLORRES = 108;

inline constexpr int DT_PLOTTER = 0;
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

// Bits to test with & in the RASTERCAPS value, while the DT_ values above are compared whole with
// the TECHNOLOGY value.
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_BANDING = 0x0002;
inline constexpr int RC_SCALING = 0x0004;
inline constexpr int RC_BITMAP64 = 0x0008;
inline constexpr int RC_GDI20_OUTPUT = 0x0010;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int RC_DIBTODEV = 0x0200;
inline constexpr int RC_BIGFONT = 0x0400;
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_FLOODFILL = 0x1000;
inline constexpr int RC_STRETCHDIB = 0x2000;

inline constexpr int CLIP_RECTANGLE = 1;

// ---- Objects ---------------------------------------------------------------------------------
HGDIOBJ GetStockObject(int object);
// The caller owns the handle and ends it with DeleteObject, after selecting something else into
// the DC that uses it. A result of 0 means that no object was made, as when the handles have run
// out.
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);
HFONT CreateFontIndirect(const LOGFONT* font);
// Selecting a region is SelectClipRgn and returns the region type instead of a handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* buffer);
BOOL UnrealizeObject(HGDIOBJ object);
DWORD SetBrushOrg(HDC dc, int x, int y);
DWORD GetBrushOrg(HDC dc);

// ---- Device contexts -------------------------------------------------------------------------
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int savedDC);  // savedDC < 0: that many levels back from the newest
HDC CreateCompatibleDC(HDC dc);       // dc 0: compatible with the screen
// The way to end a memory DC, since DeleteObject refuses DCs. Select the program's own bitmap out
// first: a bitmap still selected into a DC cannot be deleted.
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);
// In MM_TEXT a device coordinate is the logical one minus the window origin plus the viewport
// origin: with window origin 10 and viewport origin 100, logical 15 lands on device 105. The
// previous origin is returned packed in a DWORD.
DWORD SetViewportOrg(HDC dc, int x, int y);
DWORD GetViewportOrg(HDC dc);
DWORD OffsetViewportOrg(HDC dc, int x, int y);
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD GetWindowOrg(HDC dc);
DWORD OffsetWindowOrg(HDC dc, int x, int y);
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// ---- Colours and modes -----------------------------------------------------------------------
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT flags);
UINT GetTextAlign(HDC dc);

// ---- Bitmaps and blits -----------------------------------------------------------------------
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);  // the colour set, or -1 if clipped
COLORREF GetPixel(HDC dc, int x, int y);                  // -1 (CLR_INVALID) outside the clip
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---- Text ------------------------------------------------------------------------------------
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// `spacing` holds one advance per character, used in place of the font's own widths; null keeps
// the font's.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* spacing);
// The width is in the low word and the height in the high word, 16 bits each; GetTextExtentPoint
// writes a SIZE instead and needs no unpacking.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
int GetTextFace(HDC dc, int count, LPSTR faceName);
// `widths` needs lastChar - firstChar + 1 entries, since both ends count: 'A' to 'Z' fills 26.
BOOL GetCharWidth(HDC dc, UINT firstChar, UINT lastChar, int* widths);

// ---- Lines and shapes ------------------------------------------------------------------------
DWORD MoveTo(HDC dc, int x, int y);  // the previous position, MAKELONG(x, y)
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
DWORD GetCurrentPosition(HDC dc);
BOOL LineTo(HDC dc, int x, int y);  // the end point itself is not drawn
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
// The right column and the bottom row lie outside the figure: corners (0, 0) and (10, 10) cover
// pixels 0 to 9 both ways.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);

// ---- Regions and clipping --------------------------------------------------------------------
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
void SetRectRgn(HRGN region, int left, int top, int right, int bottom);
// `destination` must be a region that exists already; its old content is replaced, and it may also
// be one of the sources.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, RECT* box);
BOOL EqualRgn(HRGN region1, HRGN region2);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL InvertRgn(HDC dc, HRGN region);
// The region is copied; it is in device units relative to the DC's window (not moved by the
// origins), and drawing stays inside it and inside the part of the window that is visible.
int SelectClipRgn(HDC dc, HRGN region);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
int GetClipBox(HDC dc, RECT* rect);
BOOL RectVisible(HDC dc, const RECT* rect);
BOOL PtVisible(HDC dc, int x, int y);

// ---- Printing --------------------------------------------------------------------------------
// Escape's printer escapes and what they return when they fail.
inline constexpr int NEWFRAME = 1;
inline constexpr int ABORTDOC = 2;
inline constexpr int QUERYESCSUPPORT = 8;
inline constexpr int SETABORTPROC = 9;
inline constexpr int STARTDOC = 10;
inline constexpr int ENDDOC = 11;
inline constexpr int GETPHYSPAGESIZE = 12;
inline constexpr int GETPRINTINGOFFSET = 13;

// The failures are negative, so a caller has to test for a result greater than 0, not for nonzero.
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;
inline constexpr int SP_USERABORT = -3;
inline constexpr int SP_OUTOFDISK = -4;
inline constexpr int SP_OUTOFMEMORY = -5;

// Asked while a page is rendered and sent: nonzero goes on, 0 cancels the job.
using AbortProc = BOOL (*)(HDC dc, int error);

// SETABORTPROC takes the procedure as its input (cast as Win16 programs cast it); STARTDOC the
// document name, which becomes the job's title; GETPHYSPAGESIZE and GETPRINTINGOFFSET write a
// POINT. Escapes a DC does not know return 0.
int Escape(HDC dc, int escape, int inputSize, LPCSTR input, void* output);
