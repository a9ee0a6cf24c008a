// Placeholder bodies so that other modules link while the implementation lands.
#include "gdi/gdi.h"
#include "gdi/surface_dc.h"
#include "gdi/text_trace.h"

// An empty initialiser gives the zero of whatever type is returned, so one form of body serves
// handles, numbers and BOOLs, and the caller sees a null handle, 0 or FALSE. The parameter types
// must match the declarations exactly: a different one would define a new overload and leave the
// declared function undefined at link time.
HGDIOBJ GetStockObject(int) { return {}; }
HBRUSH CreateSolidBrush(COLORREF) { return {}; }
HBRUSH CreateHatchBrush(int, COLORREF) { return {}; }
HBRUSH CreatePatternBrush(HBITMAP) { return {}; }
HBRUSH CreateBrushIndirect(const LOGBRUSH*) { return {}; }
HPEN CreatePen(int, int, COLORREF) { return {}; }
HPEN CreatePenIndirect(const LOGPEN*) { return {}; }
HFONT CreateFont(int, int, int, int, int, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, LPCSTR) { return {}; }
HFONT CreateFontIndirect(const LOGFONT*) { return {}; }
HGDIOBJ SelectObject(HDC, HGDIOBJ) { return {}; }
BOOL DeleteObject(HGDIOBJ) { return {}; }
// Gives 0 for a null buffer too, so a caller that asks for the size of a record this way learns
// nothing about it.
int GetObject(HGDIOBJ, int, void*) { return {}; }
BOOL UnrealizeObject(HGDIOBJ) { return {}; }
DWORD SetBrushOrg(HDC, int, int) { return {}; }
DWORD GetBrushOrg(HDC) { return {}; }
int SaveDC(HDC) { return {}; }
BOOL RestoreDC(HDC, int) { return {}; }
HDC CreateCompatibleDC(HDC) { return {}; }
BOOL DeleteDC(HDC) { return {}; }
// A resolution or pixels-per-inch value of 0 cannot serve as a divisor, so callers that scale by
// one have to check it first.
int GetDeviceCaps(HDC, int) { return {}; }
DWORD SetViewportOrg(HDC, int, int) { return {}; }
DWORD GetViewportOrg(HDC) { return {}; }
DWORD OffsetViewportOrg(HDC, int, int) { return {}; }
DWORD SetWindowOrg(HDC, int, int) { return {}; }
DWORD GetWindowOrg(HDC) { return {}; }
DWORD OffsetWindowOrg(HDC, int, int) { return {}; }
int SetMapMode(HDC, int) { return {}; }
int GetMapMode(HDC) { return {}; }
BOOL LPtoDP(HDC, POINT*, int) { return {}; }
BOOL DPtoLP(HDC, POINT*, int) { return {}; }
COLORREF SetBkColor(HDC, COLORREF) { return {}; }
COLORREF GetBkColor(HDC) { return {}; }
COLORREF SetTextColor(HDC, COLORREF) { return {}; }
COLORREF GetTextColor(HDC) { return {}; }
int SetBkMode(HDC, int) { return {}; }
int GetBkMode(HDC) { return {}; }
int SetROP2(HDC, int) { return {}; }
int GetROP2(HDC) { return {}; }
int SetPolyFillMode(HDC, int) { return {}; }
int GetPolyFillMode(HDC) { return {}; }
UINT SetTextAlign(HDC, UINT) { return {}; }
UINT GetTextAlign(HDC) { return {}; }
HBITMAP CreateBitmap(int, int, UINT, UINT, const void*) { return {}; }
HBITMAP CreateBitmapIndirect(const BITMAP*) { return {}; }
HBITMAP CreateCompatibleBitmap(HDC, int, int) { return {}; }
LONG SetBitmapBits(HBITMAP, DWORD, const void*) { return {}; }
LONG GetBitmapBits(HBITMAP, LONG, void*) { return {}; }
BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) { return {}; }
BOOL StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int, DWORD) { return {}; }
BOOL PatBlt(HDC, int, int, int, int, DWORD) { return {}; }
COLORREF SetPixel(HDC, int, int, COLORREF) { return {}; }
// 0 is black, a real colour. CLR_INVALID has all bits set, so the caller does not take this result
// for a point outside the clip.
COLORREF GetPixel(HDC, int, int) { return {}; }
BOOL TextOut(HDC, int, int, LPCSTR, int) { return {}; }
BOOL ExtTextOut(HDC, int, int, UINT, const RECT*, LPCSTR, UINT, const int*) { return {}; }
// DrawText, GrayString, FillRect, FrameRect, InvertRect and DrawFocusRect have bodies here
// although gdi.h does not declare them.
int DrawText(HDC, LPCSTR, int, RECT*, UINT) { return {}; }
DWORD GetTextExtent(HDC, LPCSTR, int) { return {}; }
BOOL GetTextExtentPoint(HDC, LPCSTR, int, SIZE*) { return {}; }
// The record is not written; a TEXTMETRIC still holds the zeros of its member initialisers unless
// the caller changed them.
BOOL GetTextMetrics(HDC, TEXTMETRIC*) { return {}; }
int GetTextFace(HDC, int, LPSTR) { return {}; }
BOOL GetCharWidth(HDC, UINT, UINT, int*) { return {}; }
BOOL GrayString(HDC, HBRUSH, GRAYSTRINGPROC, LPARAM, int, int, int, int, int) { return {}; }
DWORD MoveTo(HDC, int, int) { return {}; }
BOOL MoveToEx(HDC, int, int, POINT*) { return {}; }
DWORD GetCurrentPosition(HDC) { return {}; }
BOOL LineTo(HDC, int, int) { return {}; }
BOOL Polyline(HDC, const POINT*, int) { return {}; }
BOOL Polygon(HDC, const POINT*, int) { return {}; }
BOOL Rectangle(HDC, int, int, int, int) { return {}; }
BOOL Ellipse(HDC, int, int, int, int) { return {}; }
BOOL RoundRect(HDC, int, int, int, int, int, int) { return {}; }
int FillRect(HDC, const RECT*, HBRUSH) { return {}; }
int FrameRect(HDC, const RECT*, HBRUSH) { return {}; }
// The body is empty because a void function may not return a braced value.
void InvertRect(HDC, const RECT*) { }
void DrawFocusRect(HDC, const RECT*) { }
HRGN CreateRectRgn(int, int, int, int) { return {}; }
HRGN CreateRectRgnIndirect(const RECT*) { return {}; }
void SetRectRgn(HRGN, int, int, int, int) { }
// 0 is ERROR here, not NULLREGION, so callers see a failed call and not an empty region.
int CombineRgn(HRGN, HRGN, HRGN, int) { return {}; }
int OffsetRgn(HRGN, int, int) { return {}; }
BOOL PtInRegion(HRGN, int, int) { return {}; }
BOOL RectInRegion(HRGN, const RECT*) { return {}; }
int GetRgnBox(HRGN, RECT*) { return {}; }
BOOL EqualRgn(HRGN, HRGN) { return {}; }
BOOL FillRgn(HDC, HRGN, HBRUSH) { return {}; }
BOOL PaintRgn(HDC, HRGN) { return {}; }
BOOL InvertRgn(HDC, HRGN) { return {}; }
int SelectClipRgn(HDC, HRGN) { return {}; }
int IntersectClipRect(HDC, int, int, int, int) { return {}; }
int ExcludeClipRect(HDC, int, int, int, int) { return {}; }
int OffsetClipRgn(HDC, int, int) { return {}; }
int GetClipBox(HDC, RECT*) { return {}; }
BOOL RectVisible(HDC, const RECT*) { return {}; }
BOOL PtVisible(HDC, int, int) { return {}; }

namespace gdi {
// The rectangles arrive by value and end with the call, and nothing keeps a reference to the
// surface.
HDC OpenSurfaceDC(Surface&, POINT, std::vector<RECT>, HWND) { return 0; }
void RetargetSurfaceDC(HDC, Surface&, POINT, std::vector<RECT>) {}
void CloseSurfaceDC(HDC) {}
void EnableTextTrace(bool) {}
// The result is a reference, so it needs a vector that outlives the call; a temporary would be
// gone before the caller read it. The static one is built at the first call and stays empty.
const std::vector<DrawnText>& TextTrace() { static const std::vector<DrawnText> none; return none; }
// There is nothing to clear: the list that TextTrace returns is const and empty.
void ClearTextTrace() {}
}  // namespace gdi
