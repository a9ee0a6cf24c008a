// The grade report: which students it holds, their order, and what one page shows.
#pragma once

#include "gradebook/markolet_ids.h"

// The report's order for the program's run, an order dialog id: SCREEN_ORDER at start.
extern WORD PrintOrder;

// Printer metrics, read when a job starts (ReadPrinterMetrics).
extern int PrinterLineHeight;
extern int PrinterCharWidth;
extern int LinesPerPage;

// The title every page repeats: "Percent Grades for " and the file title.
constexpr int REPORT_TITLE_SIZE = 33;
extern char ReportTitle[REPORT_TITLE_SIZE];

// One more than the last student with a name; 0 when no student has one.
int ReportStudentCount();

// Reorders students first to last (inclusive) in place by the key PrintOrder selects:
// alphabetical by character code, or by final grade, highest first.
void SortStudentsForReport(int first, int last);

// The metrics of the printer's default font and the lines a page holds.
void ReadPrinterMetrics(HDC printer);
void SetReportTitle(LPCSTR fileTitle);

// The line of a page on which its first student stands: 2, or 11 under the category block.
int FirstStudentLine();

// Draws one page starting with student `next`; returns the first student not printed.
int PrintReportPage(HDC printer, int next);
