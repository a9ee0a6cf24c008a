// The grade report of a full class (50 students under the category block) drawn by the report's
// own page routine and rendered to a PDF file: the time per page and the size of the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gdi/printer_dc.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/printing/grade_report.h"
#include "print/printers.h"
#include "win16.h"

namespace fs = std::filesystem;

namespace {

// Fills every category, task and student slot with repeatable data, then times whole reports drawn
// from it. The report code takes its input from globals, so ReportToPdf points Book at its local
// grade book before the loop and clears it before that book goes away. Each iteration makes a
// printer context, draws pages until no student is left, and deletes the context.
void FillClass(GradeBook& book) {
  ClearGradeBook(book);
  for (int c = 0; c < MAX_CATEGORIES; ++c) {
    std::snprintf(book.categories[c].name, sizeof book.categories[c].name, "Category %d", c + 1);
    // Four weights of 25 make 100; tasks go only to these four categories, by t % 4.
    book.categories[c].weight = c < 4 ? 25 : 0;
  }
  for (int t = 0; t < MAX_TASKS; ++t) {
    std::snprintf(book.tasks[t].max, sizeof book.tasks[t].max, "%d", 10 + t % 90);
    book.taskCategory[t] = static_cast<BYTE>(t % 4);
  }
  for (int s = 0; s < MAX_STUDENTS; ++s) {
    std::snprintf(book.students[s].name, sizeof book.students[s].name, "Student Number %02d", s);
    for (int t = 0; t < MAX_TASKS; ++t) {
      // The remainder by the task's maximum keeps each score below it: student 3, task 5 gets 36 %
      // 15 = 6 out of 15.
      std::snprintf(book.students[s].scores[t], SCORE_SIZE, "%d", (s * 7 + t * 3) % (10 + t % 90));
    }
  }
}

void ReportToPdf(benchmark::State& state) {
  GradeBook book;
  FillClass(book);
  Book = &book;
  CategoryWeighting = TRUE;
  const fs::path file = fs::temp_directory_path() / ("print_report_bench_" + std::to_string(::getpid()) + ".pdf");
  const std::vector<print::Printer> printers = print::Printers();
  long pages = 0;
  for (auto _ : state) {
    const HDC dc = gdi::CreatePrinterDC(printers.back(), [&file](const std::string&) {
      return std::optional<std::string>(file.string());
    });
    ReadPrinterMetrics(dc);
    SetReportTitle("ALGEBRA.MKL");
    // 22 is the length of the document name without its NUL.
    Escape(dc, STARTDOC, 22, "Markolet - ALGEBRA.MKL", nullptr);
    // Each page returns the student the next one starts with; pages runs on across iterations.
    for (int next = 0; next < ReportStudentCount(); ++pages) {
      next = PrintReportPage(dc, next);
      Escape(dc, NEWFRAME, 0, nullptr, nullptr);
    }
    Escape(dc, ENDDOC, 0, nullptr, nullptr);
    DeleteDC(dc);
  }
  // Inverting the rate turns pages per second into seconds per page.
  state.counters["time_per_page"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(file));
  fs::remove(file);
  Book = nullptr;
}
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
