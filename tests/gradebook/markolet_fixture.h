// Runs the grade book on the headless backend for a test, with its documents in a directory
// of their own mapped to drive D: (and its HOME folder as the home drive H:), and gives the test the grid's cells in grid coordinates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gradebook/document/grade_book.h"
#include "process/program_driver.h"

// Grid coordinates of a cell: column 1 names, 3 and on tasks; row 1 info, 2 max, 3 and on students.
struct GridCell {
  int column;
  int row;
  BYTE state;
};

bool operator==(const GridCell& a, const GridCell& b);
std::ostream& operator<<(std::ostream& out, const GridCell& cell);

// A small class: students 0 and 1 with names and scores in tasks 0 and 1, task 0 max 20
// ("HW1"), task 1 max 10 with weight factor 1.5, task 2 only a weight factor of 2.
GradeBook FixtureClass();

// Writes `text` into a field, NUL-padded.
void PutText(char* field, std::size_t size, const char* text);
template <std::size_t N>
void PutText(char (&field)[N], const char* text) {
  PutText(field, N, text);
}

// The bytes of a document.
std::string ImageBytes(const GradeBook& book);
// Whether two images are the same, naming the first byte that differs when they are not.
testing::AssertionResult SameImage(const std::string& actual, const std::string& expected);

class MarkoletTest : public testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Writes the document as D:\NAME and returns its DOS path.
  std::string SaveDocument(const char* name, const GradeBook& book) const;
  std::string SaveBytes(const char* name, std::size_t size) const;
  // Starts the program with `commandLine`, closes the About box that start-up shows, and sizes
  // its window so that the client area is clientWidth x clientHeight. A message box shown
  // before the About box is left for the test to answer, and the About box with it.
  void Start(const std::string& commandLine = "", int clientWidth = 800, int clientHeight = 560);
  // Resizes the main window so that its client area has the given size.
  void ResizeClient(int clientWidth, int clientHeight);

  host::ProgramDriver& Driver() { return *driver_; }
  std::string Title() const;
  GridCell Current() const;
  // Client point in the middle of a grid cell.
  POINT CellCentre(int column, int row) const;
  void ClickCell(int column, int row);
  void ClickClient(int x, int y);
  void Key(UINT vk, host::Modifiers modifiers = {});
  void Type(const char* text);
  // Sends the main window a scroll message, as its scroll bars do, and lets it paint.
  void Scroll(UINT message, WORD code, short position = 0);
  // Repaints `rect` (the whole client area when null) with a fresh text trace.
  void Repaint(const RECT* rect = nullptr);
  // The texts the main window drew since the trace was last cleared.
  std::vector<gdi::DrawnText> MainWindowTexts() const;
  // A menu or accelerator command sent as choosing it sends it; returns once the program
  // waits again (a dialog or message box it opened is then showing).
  void Command(WPARAM command);
  // The end of the host session (logout, a signal), as the backend reports it.
  void EndSession();
  // The dialog or message box showing with `caption`, or 0.
  HWND ShownDialog(const char* caption) const;
  // Clicks the button `id` of the dialog with `caption`, or of `dialog`.
  void ClickDialogButton(const char* caption, int id);
  void ClickButton(HWND dialog, int id);
  // The message box showing with `caption`, or 0.
  HWND MessageBoxShown(const char* caption) const;
  // The text of the message box with `caption` (empty when none shows), then its button `id`
  // is clicked.
  std::string AnswerMessageBox(const char* caption, int id);
  // Types `name` into the File Name box of the file dialog with `caption` and presses Enter.
  void ChooseFileName(const char* caption, const char* name);
  // Empties field `id` of the dialog with `caption`, then types `text` into it.
  void TypeIntoField(const char* caption, int id, const char* text);
  std::string FieldText(const char* caption, int id) const;
  // The file's bytes as they are on the disk.
  std::string FileBytes(const char* name) const;
  // The document's bytes.
  std::string BookBytes() const;
  // The About box, the one dialog without a caption, when it shows; 0 otherwise.
  HWND AboutBox() const;
  // Closes the About box with Enter, as a teacher does at start.
  void CloseAboutBox();
  // The message box shown now with `caption`, its text, and the box closed with Enter.
  std::string AnswerMessageBox(const char* caption);
  // The main window's client pixel on the screen.
  host::Pixel ClientPixel(int x, int y) const;

  std::filesystem::path directory_;
  // Whether start-up showed the About box (which Start then closed).
  bool aboutShownAtStart_ = false;
  std::unique_ptr<host::ProgramDriver> driver_;
};
