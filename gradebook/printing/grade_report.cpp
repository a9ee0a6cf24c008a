/*
 * Lays out the report on a grid of character cells, turning columns and lines into device units
 * with the printer's metrics. A job calls ReadPrinterMetrics and SetReportTitle first, then
 * PrintReportPage repeatedly, handing each returned student index to the next call until
 * ReportStudentCount is reached. Sorting moves the records of Book itself, so a caller that wants
 * the screen's order back must copy them beforehand. Drawing a student also runs the grade
 * calculation, and the category percents are read back from shared state.
 */
#include "gradebook/printing/grade_report.h"

#include <cstring>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/cell_text.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/category_box.h"

WORD PrintOrder = SCREEN_ORDER;
int PrinterLineHeight;
int PrinterCharWidth;
int LinesPerPage;
char ReportTitle[REPORT_TITLE_SIZE];

namespace {

constexpr char RULE[] = "____________________________________";
constexpr int NAME_COLUMN = 5;
constexpr int FINAL_COLUMN = 35;  // right end
constexpr int SECOND_RULE_COLUMN = 41;
constexpr int LEGEND_COLUMNS[] = {5, 21, 37, 53};

// Negative when student a lies before b in the report's order, positive after, 0 equal.
int CompareStudents(const StudentRow& a, const StudentRow& b) {
  // Every other value of PrintOrder, SCREEN_ORDER included, compares grades, so a caller that
  // wants the screen's order must skip the sort.
  if (PrintOrder == ALPHABETICAL_ORDER) {
    // Unsigned bytes put characters above 127 after the plain letters; as signed chars they would
    // be negative and come first.
    const auto* x = reinterpret_cast<const unsigned char*>(a.name);
    const auto* y = reinterpret_cast<const unsigned char*>(b.name);
    for (int i = 0; i < NAME_SIZE; ++i) {
      if (x[i] != y[i] || x[i] == 0) return static_cast<int>(x[i]) - static_cast<int>(y[i]);
    }
    return 0;
  }
  // Highest grade first.
  return static_cast<short>(CellNumber(b.final)) - static_cast<short>(CellNumber(a.final));
}

void SwapStudents(StudentRow& a, StudentRow& b) {
  StudentRow held;
  std::memcpy(&held, &a, sizeof held);
  std::memcpy(&a, &b, sizeof held);
  std::memcpy(&b, &held, sizeof held);
}

void PrintAt(HDC printer, int column, int line, LPCSTR text, int length) {
  TextOut(printer, column * PrinterCharWidth, line * PrinterLineHeight, text, length);
}

void PrintAt(HDC printer, int column, int line, LPCSTR text) { PrintAt(printer, column, line, text, lstrlen(text)); }

// A field of the document, which a file may leave without its NUL.
template <int N>
void PrintField(HDC printer, int column, int line, const char (&field)[N]) {
  PrintAt(printer, column, line, field, CellTextLength(field));
}

// The column is the text's right edge. Alignment stays set in the device context, so it goes back
// to left for the texts that follow.
void PrintRightAligned(HDC printer, int column, int line, LPCSTR text, int length) {
  SetTextAlign(printer, TA_RIGHT | TA_TOP);
  PrintAt(printer, column, line, text, length);
  SetTextAlign(printer, TA_LEFT | TA_TOP);
}

void PrintCategoryBlock(HDC printer) {
  PrintAt(printer, NAME_COLUMN, 2, "Categories:");
  char name[CATEGORY_NAME_SIZE + 1];
  char text[24];
  for (int c = 0; c < MAX_CATEGORIES; ++c) {
    CopyCellText(name, Book->categories[c].name, CATEGORY_NAME_SIZE);
    wsprintf(text, "%d %s", c + 1, name);
    PrintAt(printer, LEGEND_COLUMNS[c % 4], c < 4 ? 4 : 6, text);
  }
  PrintAt(printer, 31, 9, "Final");
  for (int c = 0; c < MAX_CATEGORIES; ++c) {
    wsprintf(text, "#%d", c + 1);
    // Two characters from column 39 end at 41, the right edge of the percents below them; each
    // further category lies 5 columns on.
    PrintAt(printer, 39 + 5 * c, 9, text);
  }
}

void PrintStudentLine(HDC printer, int student, int line) {
  PrintAt(printer, NAME_COLUMN, line - 1, RULE);
  PrintAt(printer, SECOND_RULE_COLUMN, line - 1, RULE);
  StudentRow& row = Book->students[student];
  PrintField(printer, NAME_COLUMN, line, row.name);
  PrintRightAligned(printer, FINAL_COLUMN, line, row.final, CellTextLength(row.final));
  CalculateFinalGrade(student);
  if (row.final[0] == '\0') return;
  char text[8];
  for (int c = 0; c < MAX_CATEGORIES; ++c) {
    if (Book->categories[c].weight == 0) continue;
    // Adding a half before the cast rounds: 87.5 becomes 88, 87.4 becomes 87.
    wsprintf(text, "%d", static_cast<int>(CategoryPercent[c] + 0.5f));
    PrintRightAligned(printer, 41 + 5 * c, line, text, lstrlen(text));
  }
}

}  // namespace

// Unnamed rows between named ones count too: names in rows 0 and 4 alone give 5.
int ReportStudentCount() {
  for (int s = MAX_STUDENTS - 1; s >= 0; --s) {
    if (Book->students[s].name[0] != '\0') return s + 1;
  }
  return 0;
}

void SortStudentsForReport(int first, int last) {
  StudentRow* students = Book->students;
  StudentRow pivot;
  // The pivot is a copy because the swaps may move the middle record while others are still
  // compared with it.
  std::memcpy(&pivot, &students[(first + last) / 2], sizeof pivot);
  int i = first;
  int j = last;
  do {
    while (CompareStudents(students[i], pivot) < 0 && i < last) ++i;
    while (CompareStudents(students[j], pivot) > 0 && j > first) --j;
    if (i <= j) {
      SwapStudents(students[i], students[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (first < j) SortStudentsForReport(first, j);
  if (i < last) SortStudentsForReport(i, last);
}

void ReadPrinterMetrics(HDC printer) {
  TEXTMETRIC metrics;
  GetTextMetrics(printer, &metrics);
  PrinterLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  PrinterCharWidth = metrics.tmAveCharWidth;
  const short lines = static_cast<short>(GetDeviceCaps(printer, VERTRES) / (PrinterLineHeight > 0 ? PrinterLineHeight : 1));
  // One line in eleven stays free at the foot: 66 lines give 60.
  LinesPerPage = static_cast<short>(lines - lines / 11);
}

void SetReportTitle(LPCSTR fileTitle) { wsprintf(ReportTitle, "Percent Grades for %s", fileTitle); }

int FirstStudentLine() { return CategoryWeighting ? 11 : 2; }

int PrintReportPage(HDC printer, int next) {
  SetTextAlign(printer, TA_LEFT | TA_TOP);
  PrintAt(printer, NAME_COLUMN, 0, ReportTitle);
  if (CategoryWeighting) PrintCategoryBlock(printer);
  const int count = ReportStudentCount();
  for (int line = FirstStudentLine(); line < LinesPerPage && next < count; line += 2) {
    PrintStudentLine(printer, next, line);
    ++next;
  }
  return next;
}
