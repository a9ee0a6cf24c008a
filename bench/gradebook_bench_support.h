// The grade book running headless on a full class, for the benchmarks that drive it.
#pragma once

#include <filesystem>
#include <memory>

#include "process/program_driver.h"

struct RunningGradeBook {
  // Starts the program on a class with every name, score, info and max filled, its window's
  // client area sized clientWidth x clientHeight.
  RunningGradeBook(int clientWidth, int clientHeight);
  ~RunningGradeBook();

  // Invalidates the whole client area and lets the program paint it.
  void RepaintAll();

  std::filesystem::path directory;
  std::unique_ptr<host::ProgramDriver> driver;
};
