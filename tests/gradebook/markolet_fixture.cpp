#include "markolet_fixture.h"

#include <cstring>
#include <fstream>
#include <ostream>

#include <unistd.h>

#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "kernel/drives.h"

namespace fs = std::filesystem;

bool operator==(const GridCell& a, const GridCell& b) {
  return a.column == b.column && a.row == b.row && a.state == b.state;
}

std::ostream& operator<<(std::ostream& out, const GridCell& cell) {
  return out << "(column " << cell.column << ", row " << cell.row << ", state " << int{cell.state} << ")";
}

void PutText(char* field, std::size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}

GradeBook FixtureClass() {
  GradeBook book;
  ClearGradeBook(book);
  PutText(book.tasks[0].info, "HW1");
  PutText(book.tasks[0].max, "20");
  PutText(book.tasks[1].max, "10");
  book.taskWeight[1] = 1.5f;
  book.taskWeight[2] = 2.0f;
  PutText(book.students[0].name, "Ann Archer");
  PutText(book.students[0].scores[0], "15");
  PutText(book.students[0].scores[1], "10");
  PutText(book.students[0].final, "84");
  PutText(book.students[1].name, "Bob Baker");
  PutText(book.students[1].scores[0], "20");
  PutText(book.students[1].final, "77");  // stale on purpose: shows which grades get recomputed
  return book;
}

void MarkoletTest::SetUp() {
  directory_ = fs::temp_directory_path() / ("markolet_test_" + std::to_string(::getpid()));
  fs::remove_all(directory_);
  fs::create_directories(directory_);
  kernel::MapDrive('D', directory_);
}

void MarkoletTest::TearDown() {
  driver_.reset();
  gdi::EnableTextTrace(false);
  fs::remove_all(directory_);
}

std::string MarkoletTest::SaveDocument(const char* name, const GradeBook& book) const {
  std::ofstream(directory_ / name, std::ios::binary).write(reinterpret_cast<const char*>(&book), sizeof book);
  return std::string("D:\\") + name;
}

std::string MarkoletTest::SaveBytes(const char* name, std::size_t size) const {
  const std::string bytes(size, '\0');
  std::ofstream(directory_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
  return std::string("D:\\") + name;
}

void MarkoletTest::Start(const std::string& commandLine, int clientWidth, int clientHeight) {
  gdi::EnableTextTrace(true);
  driver_ = std::make_unique<host::ProgramDriver>(WinMain, commandLine);
  // A message box from start-up is left for the test to answer first.
  const bool settled = MainWindow && IsWindow(MainWindow) && !FindWindow("#32770", nullptr);
  if (settled) ResizeClient(clientWidth, clientHeight);
}

void MarkoletTest::ResizeClient(int clientWidth, int clientHeight) {
  RECT window;
  RECT client;
  GetWindowRect(MainWindow, &window);
  GetClientRect(MainWindow, &client);
  const int frameWidth = (window.right - window.left) - client.right;
  const int frameHeight = (window.bottom - window.top) - client.bottom;
  driver_->ResizeHostWindow(MainWindow, clientWidth + frameWidth, clientHeight + frameHeight);
}

std::string MarkoletTest::Title() const {
  char title[100];
  GetWindowText(MainWindow, title, sizeof title);
  return title;
}

GridCell MarkoletTest::Current() const { return {CurrentColumn, CurrentRow, EditState}; }

POINT MarkoletTest::CellCentre(int column, int row) const {
  const int x = column == 1 ? NumberColumnWidth + NameColumnWidth / 2
                            : TaskAreaLeft + (column - 3) * TaskColumnWidth + TaskColumnWidth / 2;
  const int y = row < 3 ? row * RowHeight + RowHeight / 2 : StudentAreaTop + (row - 3) * RowHeight + RowHeight / 2;
  return {x, y};
}

void MarkoletTest::ClickCell(int column, int row) {
  const POINT centre = CellCentre(column, row);
  ClickClient(centre.x, centre.y);
}

void MarkoletTest::ClickClient(int x, int y) { driver_->Click(MainWindow, x, y); }

void MarkoletTest::Key(UINT vk, host::Modifiers modifiers) { driver_->Key(vk, modifiers); }

void MarkoletTest::Type(const char* text) { driver_->Type(text); }

void MarkoletTest::Scroll(UINT message, WORD code, short position) {
  PostMessage(MainWindow, message, code, MAKELONG(static_cast<WORD>(position), 0));
  driver_->RunFor(0);
}

void MarkoletTest::Repaint(const RECT* rect) {
  gdi::ClearTextTrace();
  InvalidateRect(MainWindow, rect, TRUE);
  driver_->RunFor(0);
}

std::vector<gdi::DrawnText> MarkoletTest::MainWindowTexts() const {
  std::vector<gdi::DrawnText> texts;
  for (const gdi::DrawnText& text : gdi::TextTrace())
    if (text.window == MainWindow) texts.push_back(text);
  return texts;
}

std::string MarkoletTest::AnswerMessageBox(const char* caption) {
  const HWND box = FindWindow("#32770", caption);
  if (!box) return "(no message box)";
  char text[200] = {};
  GetWindowText(GetDlgItem(box, MESSAGE_BOX_TEXT_ID), text, sizeof text);
  driver_->Key(VK_RETURN);
  return text;
}

gdi::Pixel MarkoletTest::ClientPixel(int x, int y) const {
  POINT point{x, y};
  ClientToScreen(MainWindow, &point);
  return driver_->Screen().At(point.x, point.y);
}
