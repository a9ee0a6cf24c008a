/*
 * Starts the program with no command line, with a good file and with files that cannot be opened,
 * then checks what the user sees and what the document holds. Each test sets up its files, drives
 * and simulated failures before calling Start, because the command line is acted on there. Where a
 * message box is due it is answered next, and then the title, FilePath and Book are compared with
 * what that start must leave.
 */
#include <cstring>
#include <filesystem>
#include <string>

#include "gradebook/document/grade_book_file.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "kernel/allocation_failures.h"
#include "kernel/disk_faults.h"
#include "kernel/drives.h"
#include "markolet_fixture.h"

namespace {

using Startup = MarkoletTest;

TEST_F(Startup, WithoutCommandLineShowsAnUntitledEmptyClass) {
  Start();
  EXPECT_EQ(Title(), "Markolet - (untitled)");
  GradeBook cleared;
  ClearGradeBook(cleared);
  // Every byte is compared, so this holds only while ClearGradeBook sets the whole structure.
  EXPECT_EQ(std::memcmp(Book, &cleared, sizeof cleared), 0);
  // Column 3 is the first task and row 3 the first student, so the editor's corner lies at the
  // start of the task area, three rows down.
  EXPECT_EQ(Current(), (GridCell{3, 3, ScoreCell}));
  EXPECT_EQ(GetFocus(), CellEditor);
  RECT editor;
  GetWindowRect(CellEditor, &editor);
  POINT corner{editor.left, editor.top};
  ScreenToClient(MainWindow, &corner);
  EXPECT_EQ(corner.x, TaskAreaLeft + 1);
  EXPECT_EQ(corner.y, 3 * RowHeight + 5);
  EXPECT_FALSE(IsWindowVisible(CategoryBox));
}

TEST_F(Startup, OpensTheFileNamedOnTheCommandLine) {
  GradeBook book = FixtureClass();
  PutText(book.categories[0].name, "Homework");
  // Category 1 gets no name and the list leaves it out, so "Tests", at index 2 in the document, is
  // entry 1 of the box.
  PutText(book.categories[2].name, "Tests");
  book.taskWeight[7] = 3.0f;
  Start(SaveDocument("CLASS.MKL", book));
  EXPECT_EQ(Title(), "Markolet - CLASS.MKL");
  EXPECT_EQ(std::memcmp(Book, &book, sizeof book), 0);
  EXPECT_STREQ(FilePath, "D:\\CLASS.MKL");
  EXPECT_TRUE(IsWindowVisible(CategoryBox));
  ASSERT_EQ(SendMessage(CategoryBox, CB_GETCOUNT, 0, 0), 2);
  char name[20];
  SendMessage(CategoryBox, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(name));
  EXPECT_STREQ(name, "Tests");
}

// The warning names the file, and the name stays the document's, so a save creates it.
void ExpectUnreadableFileReported(MarkoletTest& test, const std::string& path) {
  EXPECT_EQ(test.AnswerMessageBox("Markolet"), "File BIG.MKL cannot be read!");
  EXPECT_EQ(test.Title(), "Markolet - BIG.MKL");
  EXPECT_EQ(FilePath, path);
  EXPECT_EQ(Book->taskWeight[0], 1.0f);
}

TEST_F(Startup, MissingFileIsReportedAndKeepsItsName) {
  Start("D:\\BIG.MKL");
  ExpectUnreadableFileReported(*this, "D:\\BIG.MKL");
}

TEST_F(Startup, FileTooLongIsReportedAndKeepsItsName) {
  const std::string path = SaveBytes("BIG.MKL", GRADE_BOOK_SIZE + 1);
  Start(path);
  ExpectUnreadableFileReported(*this, path);
}

// A path that does not fit FilePath is refused, not cut to name some other file, and the
// message says why, even when the file is there to read.
TEST_F(Startup, CommandLineLongerThanAPathIsRefused) {
  // The drive takes 2 characters, eight levels take 9 each and the file name with its backslash
  // 10: 84 in all, past the limit of 79.
  std::string path = "D:";
  std::filesystem::path host = directory_;
  for (int level = 0; level < 8; ++level) {
    path += "\\FOLDER" + std::to_string(level) + "X";
    host /= "FOLDER" + std::to_string(level) + "X";
  }
  std::filesystem::create_directories(host);
  path += "\\CLASS.MKL";
  ASSERT_GE(path.size(), sizeof FilePath);
  SaveDocument("CLASS.MKL", FixtureClass());
  std::filesystem::rename(directory_ / "CLASS.MKL", host / "CLASS.MKL");
  Start(path);
  EXPECT_EQ(AnswerMessageBox("Markolet"), "The path of CLASS.MKL is too long (79 characters at most).");
  EXPECT_EQ(Title(), "Markolet - (untitled)");
  EXPECT_STREQ(FilePath, "");
}

// A save that had to rewrite the file in place was stopped by a full disk: the next start
// says where the complete copy is, then opens what the file holds.
TEST_F(Startup, AnUnfinishedSaveIsReportedWithWhereItsCopyIsKept) {
  std::filesystem::create_directories(directory_ / "C");
  kernel::MapDrive('C', directory_ / "C");
  const std::string path = SaveDocument("CLASS.MKL", FixtureClass());
  // A second name for the same file is what forces the rewrite in place: putting a new file there
  // would leave OTHER.MKL with the old content.
  std::filesystem::create_hard_link(directory_ / "CLASS.MKL", directory_ / "OTHER.MKL");
  GradeBook newer = FixtureClass();
  PutText(newer.students[0].name, "Newer");
  // One complete image fits in this room but not a second, so the copy is whole while the rewrite
  // stops short and the save returns 0.
  kernel::SimulateDiskFull(GRADE_BOOK_SIZE + 100);
  ASSERT_EQ(WriteGradeBookFile(&newer, GRADE_BOOK_SIZE, path.c_str()), 0);
  kernel::ClearDiskFaults();
  char kept[FILE_PATH_SIZE];
  ASSERT_NE(Win16FindKeptCopy(path.c_str(), kept, sizeof kept), 0u);
  Start(path);
  EXPECT_EQ(AnswerMessageBox("Markolet"),
            std::string("The last save of CLASS.MKL did not finish. A complete copy of it is kept as ") + kept + ".");
  EXPECT_EQ(Title(), "Markolet - CLASS.MKL");
}

TEST_F(Startup, DocumentThatCannotBeAllocatedEndsTheProgram) {
  // Only requests as large as the document fail, so smaller ones still succeed while the program
  // starts and reports the error.
  kernel::FailAllocationsOfAtLeast(GRADE_BOOK_SIZE);
  Start();
  EXPECT_EQ(AnswerMessageBox("Error"), "Memory Allocation Error!");
  kernel::ClearAllocationFailures();
  Driver().RunFor(0);
  EXPECT_TRUE(Driver().Finished());
}

}  // namespace
