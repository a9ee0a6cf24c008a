/*
 * Builds small classes with ready grades and drives the Print command on them, from the menu
 * message to the last dialog. StartWith comes first: it loads the class, puts in the recording
 * printer if asked and keeps a copy of the loaded document. Print then answers both dialogs, after
 * which FirstStudents reads the page log and ExpectClassAsBefore compares the live document with
 * the copy.
 */
#include "print_fixture.h"

#include <cstring>

#include "gradebook/document/grade_book_file.h"
#include "gradebook/window/main_window.h"
#include "print/printers.h"
#include "win16.h"

GradeBook ClassOf(std::initializer_list<Student> students) {
  GradeBook book;
  ClearGradeBook(book);
  PutText(book.tasks[0].max, "100");
  int row = 0;
  for (const Student& student : students) {
    PutText(book.students[row].name, student.name);
    PutText(book.students[row].scores[0], student.score);
    PutText(book.students[row].final, student.score);
    ++row;
  }
  return book;
}

GradeBook NumberedClass(int count) {
  GradeBook book = ClassOf({});
  for (int s = 0; s < count; ++s) {
    PutText(book.students[s].name, ("Student " + std::to_string(s)).c_str());
    PutText(book.students[s].scores[0], "50");
    PutText(book.students[s].final, "50");
  }
  return book;
}

void PrintReportTest::StartWith(const GradeBook& book, PrinterSource source, int points) {
  Start(SaveDocument("CLASS.MKL", book));
  if (source == PrinterSource::Recording) {
    print::ReplacePrinters(std::vector<print::Printer>{RecordingPrinter(log_, points)});
  }
  // Copied from Book after the load, not from `book`, because opening a file grades the class
  // again.
  std::memcpy(&before_, Book, sizeof before_);
}

void PrintReportTest::Print(WORD order, int copies, bool collate) {
  // Posted, so the call returns and RunFor can bring up the dialog. A failed ASSERT below leaves
  // only Print; the test itself goes on.
  PostMessage(MainWindow, WM_COMMAND, 5, 0);
  Driver().RunFor(0);
  const HWND orderBox = GetActiveWindow();
  ASSERT_NE(orderBox, MainWindow) << "no order dialog";
  PostMessage(orderBox, WM_COMMAND, order, MAKELONG(GetDlgItem(orderBox, order), BN_CLICKED));
  Driver().RunFor(0);
  Key(VK_RETURN);
  const HWND printBox = FindWindow("#32770", "Print");
  ASSERT_TRUE(printBox) << "no Print dialog";
  char printer[64] = {};
  GetDlgItemText(printBox, 0x0440, printer, sizeof printer);
  printerShown_ = printer;
  SetDlgItemText(printBox, 0x0482, std::to_string(copies).c_str());
  CheckDlgButton(printBox, 0x0411, collate ? 1 : 0);
  Key(VK_RETURN);
}

std::vector<std::string> PrintReportTest::FirstStudents() const {
  std::vector<std::string> names;
  const std::string firstLine = std::to_string(Book->categories[0].weight ? 11 : 2) + " 5 left ";
  for (const print::Page& page : log_->pages) {
    for (const std::string& line : PageLines(page)) {
      if (line.rfind(firstLine, 0) == 0) {
        names.push_back(line.substr(firstLine.size()));
        break;
      }
    }
  }
  return names;
}

void PrintReportTest::ExpectClassAsBefore() {
  EXPECT_EQ(std::memcmp(Book, &before_, sizeof before_), 0) << "the document changed";
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
  // Message boxes share this class and caption, so a test must answer them before it calls this.
  EXPECT_FALSE(IsWindow(FindWindow("#32770", "Markolet"))) << "the cancel dialog is still there";
}

std::string PrintReportTest::Title() const { return std::string("0 5 left Percent Grades for ") + FileTitle; }
