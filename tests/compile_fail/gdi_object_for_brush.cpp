// Any GDI object is an HGDIOBJ, but an HGDIOBJ is a brush only by a cast: a stock object is
// not taken for a brush unawares.
#include "win16.h"

void PaintWhite(HDC dc, const RECT& rect) {
#ifdef WIN16_COMPILE_FAIL
  const HBRUSH white = GetStockObject(WHITE_BRUSH);
#else
  const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
#endif
  FillRect(dc, &rect, white);
}
