// A whole grid of short texts and lines repainted on a window-sized surface, as the grade book
// repaints its grid.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "backend/surface.h"
#include "gdi/gdi.h"
#include "gdi/surface_dc.h"
#include "user/drawing.h"

namespace {

// The surface and its DC are made once, before the loop, so only the repainting is timed; the DC
// is closed while the surface still exists.
void RepaintGrid(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  host::Surface surface;
  surface.Resize(width, height);
  const HDC dc = gdi::OpenSurfaceDC(surface, POINT{0, 0}, {RECT{0, 0, width, height}}, 0);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  const int rowHeight = (tm.tmHeight + tm.tmExternalLeading) * 3 / 2;
  const int columnWidth = 7 * tm.tmAveCharWidth;
  // Whole cells only: with rows 24 pixels high, a height of 768 gives 32 rows and 1080 gives 45.
  const int rows = height / rowHeight;
  const int columns = width / columnWidth;
  char text[8];
  long texts = 0;
  for (auto _ : state) {
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Right alignment makes the x given to TextOut the right edge of the text, 3 pixels short of
    // the column's line.
    SetTextAlign(dc, TA_RIGHT);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // The remainder keeps values from 0 to 100, so three digits and the null fit in text; row
        // 1, column 2 gives 45.
        const int length = std::snprintf(text, sizeof text, "%d", (row * 31 + column * 7) % 101);
        TextOut(dc, (column + 1) * columnWidth - 3, row * rowHeight + 2, text, length);
        ++texts;
      }
      MoveTo(dc, 0, (row + 1) * rowHeight);
      LineTo(dc, width, (row + 1) * rowHeight);
    }
    for (int column = 0; column < columns; ++column) {
      MoveTo(dc, (column + 1) * columnWidth, 0);
      LineTo(dc, (column + 1) * columnWidth, height);
    }
    benchmark::DoNotOptimize(surface.Pixels().data());
  }
  // The rate divides the count over all iterations by the measured time, giving texts per second.
  state.counters["texts"] = benchmark::Counter(static_cast<double>(texts), benchmark::Counter::kIsRate);
  gdi::CloseSurfaceDC(dc);
}

BENCHMARK(RepaintGrid)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
