// The grade book's Print command driven through its dialogs, for the printing tests: classes
// to print, the printer they print on, and the class compared with itself before the command.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "markolet_fixture.h"
#include "recording_printer.h"

// A class whose task 0 is out of 100, so that each student's score is the final grade.
struct Student {
  const char* name;
  const char* score;  // empty: no score, no final
};
GradeBook ClassOf(std::initializer_list<Student> students);
// Students "Student 0" and on, each with a final of 50.
GradeBook NumberedClass(int count);

enum class PrinterSource { Recording, Host };

class PrintReportTest : public MarkoletTest {
 public:
  // Starts the program on `book` as D:\CLASS.MKL; with PrinterSource::Recording it prints on
  // the recording printer alone (font of `points`), else on the host's printers.
  void StartWith(const GradeBook& book, PrinterSource source = PrinterSource::Recording, int points = 12);
  // The Print command with the order dialog and the Print dialog answered.
  void Print(WORD order = 41, int copies = 1, bool collate = true);
  // The first student of each page printed.
  std::vector<std::string> FirstStudents() const;
  // The document byte for byte as at the start, the window usable, no cancel dialog left.
  void ExpectClassAsBefore();
  // The title line of every page.
  std::string Title() const;

  std::shared_ptr<PrintLog> log_ = std::make_shared<PrintLog>();
  GradeBook before_{};
  std::string printerShown_;  // the printer the Print dialog showed
};
