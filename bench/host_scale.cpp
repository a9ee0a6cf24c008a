// A whole window presented to its host window, filling a 4K screen (3840 x 2160 host pixels) at
// each scale factor: unscaled, where the window draws in its host window's own pixels and a
// present copies nothing (what is left is the update of the display), and enlarged two and
// three times from a window that much smaller, as the grade book maximised repaints. SDL's
// offscreen driver stands in for the display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "backend/sdl_backend.h"

namespace {

void PresentWholeWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto backend = host::SdlBackend::Open(error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int factor = static_cast<int>(state.range(0));
  backend->SetScaleFactor(factor);
  const int width = 3840 / factor, height = 2160 / factor;
  host::Surface surface(width, height);
  backend->ShowWindow(1, RECT{0, 0, width, height}, "Bench", host::HostWindowKind::Framed, 0, surface);
  for (std::size_t i = 0; i < surface.Pixels().size(); ++i) surface.Pixels()[i] = static_cast<host::Pixel>(i * 2654435761u);
  for (auto _ : state) backend->Present(1, surface, RECT{0, 0, width, height});
  state.counters["host pixels"] =
      benchmark::Counter(3840.0 * 2160.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PresentWholeWindow)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
