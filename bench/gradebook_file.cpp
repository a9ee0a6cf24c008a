// Loading and saving a whole grade book file on the DOS file view.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "kernel/drives.h"

namespace {

// The process number keeps concurrent runs apart, but both benchmarks here share one path, so each
// caller removes the folder when done.
std::filesystem::path MapScratchDrive() {
  const auto directory = std::filesystem::temp_directory_path() / ("gradebook_file_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  kernel::MapDrive('D', directory);
  return directory;
}

void BM_SaveGradeBook(benchmark::State& state) {
  const auto directory = MapScratchDrive();
  GradeBook book;
  ClearGradeBook(book);
  // Every pass saves to the same path; the folder is removed only after the timed loop.
  for (auto _ : state) benchmark::DoNotOptimize(WriteGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\CLASS.MKL"));
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_SaveGradeBook)->Unit(benchmark::kMicrosecond);

void BM_LoadGradeBook(benchmark::State& state) {
  const auto directory = MapScratchDrive();
  GradeBook book;
  ClearGradeBook(book);
  // Reading needs a file in place, so one is saved before the timed loop; each pass then reads it
  // back into the same book.
  WriteGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\CLASS.MKL");
  for (auto _ : state) benchmark::DoNotOptimize(ReadGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\CLASS.MKL"));
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_LoadGradeBook)->Unit(benchmark::kMicrosecond);

}  // namespace
