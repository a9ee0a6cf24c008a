// The Print command end to end on a recording printer: what each page shows, the orders,
// copies and collation, and every way a job can end, after which the class is as before.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "gradebook/document/grade_book_file.h"
#include "gradebook/printing/grade_report.h"
#include "gradebook/window/main_window.h"
#include "print_fixture.h"
#include "print/printers.h"
#include "recording_printer.h"
#include "win16.h"

namespace {

using Lines = std::vector<std::string>;


// One piece of the rule above a student; StudentLine expects it twice, at columns 5 and 41.
const char kRule[] = "____________________________________";

// What PageLines gives for one student whose name is on `line`, in drawing order: the two rule
// pieces one line higher, the name, then the final. StudentLine(2, "Ann", "90") ends with "2 5
// left Ann" and "2 35 right 90"; an empty final has no entry at all.
Lines StudentLine(int line, const std::string& name, const std::string& final) {
  const std::string above = std::to_string(line - 1);
  Lines lines = {above + " 5 left " + kRule, above + " 41 left " + kRule, std::to_string(line) + " 5 left " + name};
  if (!final.empty()) lines.push_back(std::to_string(line) + " 35 right " + final);
  return lines;
}

// Keeps the order of the parts, which matters because the tests compare whole pages as vectors.
Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(PrintReportTest, APageWithoutCategoriesHoldsTheTitleAndOneRuledLinePerStudent) {
  StartWith(ClassOf({{"Ann", "90"}, {"Bob", "75"}, {"Cy", ""}}));
  Print();
  ASSERT_EQ(log_->pages.size(), 1u);
  EXPECT_EQ(PageLines(log_->pages[0]),
            Joined({{Title()}, StudentLine(2, "Ann", "90"), StudentLine(4, "Bob", "75"), StudentLine(6, "Cy", "")}));
  EXPECT_EQ(log_->ended, 1);
  ExpectClassAsBefore();
}

// Task 1 is moved to category 1 and task 2 to category 2, which has a name and a full score but no
// weight, so a percent printed for it would show up as an extra entry.
TEST_F(PrintReportTest, TheCategoryBlockNamesAllEightAndPrintsThePercentOfWeightedOnes) {
  GradeBook book = ClassOf({{"Ann", "80"}, {"Bob", ""}});
  PutText(book.categories[0].name, "Tests");
  book.categories[0].weight = 60;
  PutText(book.categories[1].name, "Homework");
  book.categories[1].weight = 40;
  PutText(book.categories[2].name, "Unweighted");
  PutText(book.tasks[1].max, "10");
  book.taskCategory[1] = 1;
  PutText(book.students[0].scores[1], "5");
  book.taskCategory[2] = 2;
  PutText(book.tasks[2].max, "10");
  PutText(book.students[0].scores[2], "10");
  StartWith(book);
  Print();
  ASSERT_EQ(log_->pages.size(), 1u);
  const Lines header = {Title(),         "2 5 left Categories:", "4 5 left 1 Tests", "4 21 left 2 Homework",
                        "4 37 left 3 Unweighted", "4 53 left 4 ", "6 5 left 5 ", "6 21 left 6 ", "6 37 left 7 ",
                        "6 53 left 8 ", "9 31 left Final", "9 39 left #1", "9 44 left #2", "9 49 left #3",
                        "9 54 left #4", "9 59 left #5", "9 64 left #6", "9 69 left #7", "9 74 left #8"};
  // Ann: tests 80 %, homework 50 %; the unweighted category stays blank. A category without a
  // name shows its number with the format's space.
  const Lines ann = Joined({StudentLine(11, "Ann", std::string(Book->students[0].final)),
                            {"11 41 right 80", "11 46 right 50"}});
  EXPECT_EQ(PageLines(log_->pages[0]), Joined({header, ann, StudentLine(13, "Bob", "")}));
  ExpectClassAsBefore();
}

struct PagingCase {
  int students;
  bool categories;
  // One entry for each page expected, so its length also fixes the number of pages.
  std::vector<int> studentsPerPage;
};

// GoogleTest calls this to show the parameter; it finds the function by the argument's type, so it
// must stay in the type's namespace.
void PrintTo(const PagingCase& paging, std::ostream* out) {
  *out << paging.students << " students" << (paging.categories ? " under the category block" : "");
}

class ReportPagingTest : public PrintReportTest, public testing::WithParamInterface<PagingCase> {};

TEST_P(ReportPagingTest, ALetterPageOfSixtyLinesHoldsAsManyStudentsAsFitBelowItsHeader) {
  GradeBook book = NumberedClass(GetParam().students);
  if (GetParam().categories) book.categories[0].weight = 100;
  StartWith(book);
  Print();
  // The expected counts hold for this page height only, so another one stops the test here instead
  // of failing as a paging error.
  ASSERT_EQ(LinesPerPage, 60);
  std::vector<int> perPage;
  for (const print::Page& page : log_->pages) {
    int names = 0;
    // The pattern includes the start of the name, so neither the title nor the rules, which are
    // also at column 5, are counted.
    for (const std::string& line : PageLines(page)) names += line.find(" 5 left Student ") != std::string::npos;
    perPage.push_back(names);
  }
  EXPECT_EQ(perPage, GetParam().studentsPerPage);
  for (const print::Page& page : log_->pages) EXPECT_EQ(PageLines(page).front(), Title());
  ExpectClassAsBefore();
}

// 29 and 25 fill one page exactly, 30 spills over in both layouts, and 50 under the block fills
// two pages and must not bring an empty third.
INSTANTIATE_TEST_SUITE_P(Pages, ReportPagingTest,
                         testing::Values(PagingCase{29, false, {29}}, PagingCase{25, true, {25}},
                                         PagingCase{30, false, {29, 1}}, PagingCase{30, true, {25, 5}},
                                         PagingCase{50, true, {25, 25}}));

TEST_F(PrintReportTest, RowsWithoutNamesBeforeTheLastNamedOneAreReportLines) {
  GradeBook book = ClassOf({});
  PutText(book.students[3].name, "Dee");
  PutText(book.students[7].name, "Hal");
  StartWith(book);
  Print();
  ASSERT_EQ(log_->pages.size(), 1u);
  Lines expected = {Title()};
  for (int s = 0; s < 8; ++s) {
    const char* name = s == 3 ? "Dee" : s == 7 ? "Hal" : "";
    for (const std::string& line : StudentLine(2 + 2 * s, name, "")) {
      if (line.back() != ' ') expected.push_back(line);  // an empty name draws nothing
    }
  }
  EXPECT_EQ(PageLines(log_->pages[0]), expected);
}

// `order` is the button Print presses in the order dialog; `printed` lists the names from top to
// bottom, with "" for a row without one.
struct OrderCase {
  WORD order;
  std::vector<Student> students;
  std::vector<std::string> printed;
};

void PrintTo(const OrderCase& order, std::ostream* out) {
  *out << "order " << order.order << ":";
  for (const Student& student : order.students) *out << " '" << student.name << "'";
}

class ReportOrderTest : public PrintReportTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(ReportOrderTest, TheReportIsSortedByTheChosenKeyAndTheGridKeepsItsOwnOrder) {
  // Filled by hand because ClassOf takes an initializer list and the parameter holds a vector.
  GradeBook book = ClassOf({});
  int row = 0;
  for (const Student& student : GetParam().students) {
    PutText(book.students[row].name, student.name);
    PutText(book.students[row].scores[0], student.score);
    PutText(book.students[row].final, student.score);
    ++row;
  }
  StartWith(book);
  Print(GetParam().order);
  ASSERT_EQ(log_->pages.size(), 1u);
  std::vector<std::string> printed;
  const Lines lines = PageLines(log_->pages[0]);
  // Starts after the title, which is also at column 5 and would reach printed.back() while
  // `printed` is still empty. Each rule at column 5 then opens an entry and the name below it
  // fills that entry, so a row without a name stays "".
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].find(" 5 left ____") != std::string::npos) printed.push_back("");
    if (lines[i].find(" 5 left ") != std::string::npos && lines[i].find("____") == std::string::npos) {
      printed.back() = lines[i].substr(lines[i].find("left ") + 5);
    }
  }
  EXPECT_EQ(printed, GetParam().printed);
  ExpectClassAsBefore();
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ReportOrderTest,
    testing::Values(OrderCase{41, {{"Zed", "1"}, {"amy", "2"}, {"Bob", "3"}}, {"Zed", "amy", "Bob"}},
                    // Upper case before lower case, by character code; a prefix first.
                    OrderCase{42,
                              {{"bob", "1"}, {"Zed", "2"}, {"amy", "3"}, {"Bo", "4"}, {"Bob", "5"}, {"Ann", "6"}},
                              {"Ann", "Bo", "Bob", "Zed", "amy", "bob"}},
                    // An empty name comes first (row 1 has none; row 3 holds the last name).
                    OrderCase{42, {{"Max", "1"}, {"", ""}, {"Lee", "3"}}, {"", "Lee", "Max"}}));

// 100 must come before 95, which a comparison as text would reverse. An empty final and a 0 rank
// the same, so their order is left open and the last two names are compared as a set.
TEST_F(PrintReportTest, GradeOrderPutsEmptyFinalsAndZerosTogetherAtTheEnd) {
  StartWith(ClassOf({{"None", ""}, {"Top", "100"}, {"Low", "0"}, {"Mid", "95"}}));
  Print(43);
  const Lines lines = PageLines(log_->pages.at(0));
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (line.find(" 5 left ") != std::string::npos && line.find("____") == std::string::npos && line != Title()) {
      names.push_back(line.substr(line.find("left ") + 5));
    }
  }
  // Stops the test before names[0] and begin() + 2 could reach past the end.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "Top");
  EXPECT_EQ(names[1], "Mid");
  EXPECT_EQ(std::set<std::string>(names.begin() + 2, names.end()), (std::set<std::string>{"Low", "None"}));
}

// Thirty students make two pages, 29 and 1, so the pages start with Student 0 and Student 29.
// Collated copies give 0, 29, 0, 29 and uncollated ones 0, 0, 29, 29.
TEST_F(PrintReportTest, CollatedCopiesRepeatTheReportAndUncollatedOnesEachPage) {
  StartWith(NumberedClass(30));
  Print(41, 2, true);
  EXPECT_EQ(FirstStudents(), (std::vector<std::string>{"Student 0", "Student 29", "Student 0", "Student 29"}));
  // The log gathers pages over jobs, so the first job's must go before the second is checked.
  log_->pages.clear();
  Print(41, 2, false);
  EXPECT_EQ(FirstStudents(), (std::vector<std::string>{"Student 0", "Student 0", "Student 29", "Student 29"}));
  EXPECT_EQ(PageLines(log_->pages[0]), PageLines(log_->pages[1]));
  ExpectClassAsBefore();
}

TEST_F(PrintReportTest, TheJobIsNamedAfterTheWindowTitle) {
  StartWith(ClassOf({{"Ann", "90"}}));
  Print();
  char title[40];
  GetWindowText(MainWindow, title, sizeof title);
  // Comparing the whole vector also checks that exactly one job was started.
  EXPECT_EQ(log_->titles, std::vector<std::string>{title});
}

// Each way a job can stop early: the class as before, the window usable, one message.
struct FailureCase {
  const char* name;
  // Sets the fault or hook in the log after the program has started and before the command.
  std::function<void(PrintLog&)> arrange;
  // Pages in the log once the job has stopped; a page cut off halfway is not among them.
  std::size_t pagesKept;
  int ended;
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class PrintFailureTest : public PrintReportTest, public testing::WithParamInterface<FailureCase> {};

// Posted, so the click waits in the queue until the program next takes messages, as a user's click
// would.
void PressCancel(int) {
  const HWND dialog = FindWindow("#32770", "Markolet");
  PostMessage(dialog, WM_COMMAND, 101, MAKELONG(GetDlgItem(dialog, 101), BN_CLICKED));
}

TEST_P(PrintFailureTest, AFailedOrCancelledJobLeavesTheClassAsItWasAndSaysItCouldNotPrint) {
  StartWith(NumberedClass(50));
  GetParam().arrange(*log_);
  // Fifty students need two pages, so there is a second page to fail on. Sorting by name puts
  // "Student 10" before "Student 2", so a job that left the document in report order would fail
  // the comparison below.
  Print(42);
  EXPECT_EQ(AnswerMessageBox("Markolet"), std::string("Could not print file ") + FileTitle);
  EXPECT_EQ(log_->pages.size(), GetParam().pagesKept);
  EXPECT_EQ(log_->ended, GetParam().ended);
  ExpectClassAsBefore();
}

// Pages count from 0, so failPage = 1 is the second page and the first one is kept. None of these
// jobs reaches its normal end, hence 0 for `ended` throughout.
INSTANTIATE_TEST_SUITE_P(
    Failures, PrintFailureTest,
    testing::Values(FailureCase{"StartDocFails", [](PrintLog& log) { log.failStart = true; }, 0, 0},
                    FailureCase{"SecondNewFrameFails", [](PrintLog& log) { log.failPage = 1; }, 1, 0},
                    FailureCase{"CancelDuringAPage",
                                [](PrintLog& log) {
                                  // Cancels while the second page is being sent: that page is lost
                                  // and the first stays.
                                  log.whileSending = [](int page) {
                                    if (page == 1) PressCancel(page);
                                  };
                                },
                                1, 0},
                    FailureCase{"CancelBetweenPages",
                                [](PrintLog& log) {
                                  // Cancels when the first page is complete, so the second must
                                  // not follow.
                                  log.afterPage = [](int page) {
                                    if (page == 0) PressCancel(page);
                                  };
                                },
                                1, 0}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// At 400 points a line takes about 400 / 72 = 5.6 inches, so a page cannot hold the title, a rule
// and a name. Two messages come, the reason first, and the empty title list shows that no job was
// started.
TEST_F(PrintReportTest, APrinterFontTooLargeForOneStudentLineEndsTheJobWithAFailure) {
  StartWith(ClassOf({{"Ann", "90"}}), PrinterSource::Recording, 400);
  Print();
  EXPECT_EQ(AnswerMessageBox("Markolet"),
            std::string("The printer's page is too small for one student line of ") + FileTitle + ".");
  EXPECT_EQ(AnswerMessageBox("Markolet"), std::string("Could not print file ") + FileTitle);
  EXPECT_TRUE(log_->titles.empty());
  ExpectClassAsBefore();
}

// Sends the command itself, since Print would answer both dialogs. The first round cancels the
// order dialog, the second accepts it and cancels the Print dialog.
TEST_F(PrintReportTest, CancellingTheOrderOrThePrintDialogEndsTheCommandSilently) {
  StartWith(ClassOf({{"Ann", "90"}}));
  PostMessage(MainWindow, WM_COMMAND, 5, 0);
  Driver().RunFor(0);
  Key(VK_ESCAPE);
  EXPECT_FALSE(FindWindow("#32770", "Print"));
  PostMessage(MainWindow, WM_COMMAND, 5, 0);
  Driver().RunFor(0);
  Key(VK_RETURN);
  ASSERT_TRUE(FindWindow("#32770", "Print"));
  Key(VK_ESCAPE);
  // Zero tells a cancelled dialog from one that failed.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_FALSE(FindWindow("#32770", nullptr)) << "a message appeared";
  EXPECT_TRUE(log_->titles.empty());
  ExpectClassAsBefore();
}

// With no named row there is no report line, so the main window must still be active where the
// order dialog would otherwise be.
TEST_F(PrintReportTest, AClassWithoutNamesPrintsNothingAndAsksNothing) {
  StartWith(ClassOf({}));
  PostMessage(MainWindow, WM_COMMAND, 5, 0);
  Driver().RunFor(0);
  EXPECT_EQ(GetActiveWindow(), MainWindow);
  EXPECT_TRUE(log_->titles.empty());
}

}  // namespace
