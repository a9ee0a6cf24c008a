// Save and Open of a full class through the grade book's commands, and Insert Student with
// the repaint it causes, on the headless backend.
#include <benchmark/benchmark.h>

#include <cstring>

#include "gradebook/commands/document_commands.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/window/main_window.h"
#include "gradebook_bench_support.h"

namespace {

void RunCommand(RunningGradeBook& program, WPARAM command) {
  PostMessage(MainWindow, WM_COMMAND, command, 0);
  program.driver->RunFor(0);
}

// The class is titled, so Save writes without asking for a name.
void BM_SaveCommand(benchmark::State& state) {
  RunningGradeBook program(1024, 768);
  for (auto _ : state) {
    DocumentChanged = TRUE;
    RunCommand(program, CMD_SAVE);
  }
}
BENCHMARK(BM_SaveCommand)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What Open does once the file is chosen: read, repaint, list the categories, grade everyone.
void BM_OpenChosenFile(benchmark::State& state) {
  RunningGradeBook program(1024, 768);
  for (auto _ : state) {
    LoadChosenClass();
    program.driver->RunFor(0);
  }
}
BENCHMARK(BM_OpenChosenFile)->UseRealTime()->Unit(benchmark::kMillisecond);

// Insert Student at the first student of a class whose last row is free, so nothing is asked;
// the class is put back between runs.
void BM_InsertStudentAndRepaint(benchmark::State& state) {
  RunningGradeBook program(1024, 768);
  std::memset(&Book->students[MAX_STUDENTS - 1], 0, sizeof(StudentRow));
  const GradeBook before = *Book;
  for (auto _ : state) {
    RunCommand(program, CMD_INSERT_STUDENT);
    state.PauseTiming();
    *Book = before;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InsertStudentAndRepaint)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
