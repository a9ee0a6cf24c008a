/*
 * Prepares a running program for benchmarks: a filled grade book is built in memory, written as
 * raw bytes to a scratch folder mapped as drive D, and named on the program's command line. The
 * folder and the mapping must exist before the driver starts, and the driver must end before the
 * folder is removed. Repaints then go through the same driver.
 */
#include "gradebook_bench_support.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/window/main_window.h"
#include "kernel/drives.h"

namespace {

GradeBook FullClass() {
  GradeBook book;
  ClearGradeBook(book);
  for (int task = 0; task < MAX_TASKS; ++task) {
    std::snprintf(book.tasks[task].info, INFO_SIZE, "T%d", task + 1);
    std::snprintf(book.tasks[task].max, MAX_SIZE, "%d", 50 + task);
  }
  for (int student = 0; student < MAX_STUDENTS; ++student) {
    std::snprintf(book.students[student].name, NAME_SIZE, "Student number %d", student + 1);
    // Scores run from 0 to 59; student 2 in task 5 gets (14 + 15) % 60 = 29.
    for (int task = 0; task < MAX_TASKS; ++task)
      std::snprintf(book.students[student].scores[task], SCORE_SIZE, "%d", (student * 7 + task * 3) % 60);
    GradeStudent(book, student);
  }
  return book;
}

}  // namespace

RunningGradeBook::RunningGradeBook(int clientWidth, int clientHeight) {
  directory = std::filesystem::temp_directory_path() / ("gradebook_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  kernel::MapDrive('D', directory);
  const GradeBook book = FullClass();
  std::ofstream(directory / "FULL.MKL", std::ios::binary).write(reinterpret_cast<const char*>(&book), sizeof book);
  driver = std::make_unique<host::ProgramDriver>(WinMain, "D:\\FULL.MKL");
  // Start-up shows the About box; Enter closes it, as a teacher does.
  driver->Key(VK_RETURN);
  RECT window;
  RECT client;
  GetWindowRect(MainWindow, &window);
  GetClientRect(MainWindow, &client);
  // The frame is the window size less the client size, so a window 1030 wide with a client of 1024
  // adds 6 to the width asked for.
  driver->ResizeHostWindow(MainWindow, clientWidth + (window.right - window.left) - client.right,
                           clientHeight + (window.bottom - window.top) - client.bottom);
}

RunningGradeBook::~RunningGradeBook() {
  driver.reset();
  std::filesystem::remove_all(directory);
}

void RunningGradeBook::RepaintAll() {
  InvalidateRect(MainWindow, nullptr, TRUE);
  driver->RunFor(0);
}
