/*
 * Runs the program under a host driver and turns grid cells, menu commands and dialog fields into
 * the clicks, keys and messages a user would cause. SetUp maps the drives to a fresh directory, a
 * test writes its document there, Start launches the program on it, and TearDown ends the program
 * before deleting the files. Input helpers act through the driver, while checks read the program's
 * globals, its windows, the text trace and the files on disk.
 */
#include "markolet_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include <unistd.h>

#include "commdlg/file_dialog_template.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "kernel/drives.h"

namespace fs = std::filesystem;

bool operator==(const GridCell& a, const GridCell& b) {
  return a.column == b.column && a.row == b.row && a.state == b.state;
}

std::ostream& operator<<(std::ostream& out, const GridCell& cell) {
  // The state is a BYTE, which a stream would print as a character, so it is widened to a number.
  return out << "(column " << cell.column << ", row " << cell.row << ", state " << int{cell.state} << ")";
}

void PutText(char* field, std::size_t size, const char* text) {
  // Clearing the whole field first makes images comparable byte for byte, and copying at most size
  // - 1 characters keeps the final NUL: "ABCDE" in a field of 4 is stored as "ABC".
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}

// The final grades are written in as texts, not calculated, so a test can tell a regraded student
// from one left alone.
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

// Takes the raw memory of the book, the same bytes SaveDocument writes, so a file and a book can
// be compared directly.
std::string ImageBytes(const GradeBook& book) {
  return std::string(reinterpret_cast<const char*>(&book), sizeof book);
}

testing::AssertionResult SameImage(const std::string& actual, const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  // When one image is only the beginning of the other, this stops at the shorter length: "ab"
  // against "abc" reports offset 2 and no pair of bytes.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << actual.size() << " bytes against " << expected.size() << " expected; the first difference is at offset " << at;
  if (at < actual.size() && at < expected.size())
    failure << " (" << int{static_cast<unsigned char>(actual[at])} << " instead of "
            << int{static_cast<unsigned char>(expected[at])} << ")";
  return failure;
}

void MarkoletTest::SetUp() {
  // The process id keeps test processes running side by side out of each other's files; leftovers
  // under the same name are removed first.
  directory_ = fs::temp_directory_path() / ("markolet_test_" + std::to_string(::getpid()));
  fs::remove_all(directory_);
  fs::create_directories(directory_ / "HOME");
  kernel::MapDrive('D', directory_);
  // The file dialogs start in the home folder: the test's own, never the user's.
  kernel::MapDrive('H', directory_ / "HOME");
}

void MarkoletTest::TearDown() {
  // The program must end before its directory is removed, as it may still be using files there.
  driver_.reset();
  gdi::EnableTextTrace(false);
  fs::remove_all(directory_);
}

std::string MarkoletTest::SaveDocument(const char* name, const GradeBook& book) const {
  std::ofstream(directory_ / name, std::ios::binary).write(reinterpret_cast<const char*>(&book), sizeof book);
  return std::string("D:\\") + name;
}

// Writes zero bytes of any length, so a test can offer a file whose size does not match a
// GradeBook.
std::string MarkoletTest::SaveBytes(const char* name, std::size_t size) const {
  const std::string bytes(size, '\0');
  std::ofstream(directory_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
  return std::string("D:\\") + name;
}

void MarkoletTest::Start(const std::string& commandLine, int clientWidth, int clientHeight) {
  // The trace is turned on before the program starts, so that its first painting is recorded too.
  gdi::EnableTextTrace(true);
  // Assigning the new driver alone would construct it while the old one was still alive.
  driver_.reset();  // one program at a time: the one before ends with its backend
  driver_ = std::make_unique<host::ProgramDriver>(WinMain, commandLine);
  // Has to be noted before the next line closes the box.
  aboutShownAtStart_ = AboutBox() != 0;
  CloseAboutBox();
  // A message box from start-up is left for the test to answer first.
  const bool settled = MainWindow && IsWindow(MainWindow) && !FindWindow("#32770", nullptr);
  if (settled) ResizeClient(clientWidth, clientHeight);
}

void MarkoletTest::ResizeClient(int clientWidth, int clientHeight) {
  RECT window;
  RECT client;
  GetWindowRect(MainWindow, &window);
  GetClientRect(MainWindow, &client);
  // A client rectangle starts at 0, 0, so its right and bottom are its size. If the window is 810
  // wide around a client of 800, the frame takes 10, and asking for a client of 600 makes the
  // window 610 wide.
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

// Columns and rows are places in the window, not indexes into the class, so scrolling does not
// enter into it. Row 5 lies two rows below the first student row, at StudentAreaTop + 2 *
// RowHeight plus half a row. Column 2 has no formula here and must not be asked for.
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
  // The cast to WORD keeps a negative position from spreading its sign into the high half of the
  // parameter.
  PostMessage(MainWindow, message, code, MAKELONG(static_cast<WORD>(position), 0));
  driver_->RunFor(0);
}

void MarkoletTest::Repaint(const RECT* rect) {
  // Emptying the trace first means MainWindowTexts then returns only what this repaint drew.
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

void MarkoletTest::Command(WPARAM command) {
  // Posted, not sent: a command that opens a modal dialog would keep SendMessage from returning
  // until the dialog closed, and the test could never answer it.
  PostMessage(MainWindow, WM_COMMAND, command, 0);
  driver_->RunFor(0);
}

void MarkoletTest::EndSession() {
  // Enters at the backend instead of as a window message, so the program goes through its whole
  // handling of a session's end.
  driver_->HostBackend().QueueEvent(host::EventOf(host::EventKind::Quit));
  driver_->RunFor(0);
}

HWND MarkoletTest::ShownDialog(const char* caption) const {
  // #32770 is the window class Windows gives to dialogs and message boxes alike.
  const HWND dialog = FindWindow("#32770", caption);
  return dialog && IsWindowVisible(dialog) ? dialog : 0;
}

void MarkoletTest::ClickDialogButton(const char* caption, int id) { ClickButton(ShownDialog(caption), id); }

void MarkoletTest::ClickButton(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  ASSERT_TRUE(button) << "no button " << id;
  RECT rect;
  GetClientRect(button, &rect);
  driver_->Click(button, rect.right / 2, rect.bottom / 2);
}

// A message box is the active window while it shows; a file dialog's questions share the
// dialog's caption, so the caption alone does not tell them apart.
HWND MarkoletTest::MessageBoxShown(const char* caption) const {
  const HWND active = GetActiveWindow();
  char text[100] = "";
  GetWindowText(active, text, sizeof text);
  return active && GetDlgItem(active, MESSAGE_BOX_TEXT_ID) && std::strcmp(text, caption) == 0 ? active : 0;
}

// The text is read before the click, because the box is gone afterwards. With no box the empty
// result fails the caller's comparison and nothing is clicked.
std::string MarkoletTest::AnswerMessageBox(const char* caption, int id) {
  const HWND box = MessageBoxShown(caption);
  if (!box) return "";
  char text[200] = {};
  GetWindowText(GetDlgItem(box, MESSAGE_BOX_TEXT_ID), text, sizeof text);
  ClickButton(box, id);
  return text;
}

void MarkoletTest::ChooseFileName(const char* caption, const char* name) {
  const HWND field = GetDlgItem(ShownDialog(caption), commdlg::kFileNameEdit);
  ASSERT_TRUE(field) << "no file dialog " << caption;
  SetFocus(field);
  // In the 16-bit form of this message the low word is the start and the high word the end, so
  // this selects everything and the typed name replaces what was there.
  SendMessage(field, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  driver_->Type(name);
  driver_->Key(VK_RETURN);
}

void MarkoletTest::TypeIntoField(const char* caption, int id, const char* text) {
  const HWND field = GetDlgItem(ShownDialog(caption), id);
  ASSERT_TRUE(field) << "no field " << id << " in " << caption;
  SetWindowText(field, "");
  // The click gives the field the focus, without which the typed text would go elsewhere.
  driver_->Click(field, 2, 2);
  driver_->Type(text);
}

std::string MarkoletTest::FieldText(const char* caption, int id) const {
  char text[64] = {};
  GetDlgItemText(ShownDialog(caption), id, text, sizeof text);
  return text;
}

// A file that cannot be opened gives an empty string, which SameImage reports as 0 bytes.
std::string MarkoletTest::FileBytes(const char* name) const {
  std::ifstream file(directory_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string MarkoletTest::BookBytes() const { return ImageBytes(*Book); }

HWND MarkoletTest::AboutBox() const {
  const HWND box = FindWindow("#32770", "");
  return box && IsWindowVisible(box) ? box : 0;
}

void MarkoletTest::CloseAboutBox() {
  // Without the check, Enter would go to whatever has the focus, such as a start-up message box
  // meant for the test.
  if (AboutBox()) driver_->Key(VK_RETURN);
}

// Unlike the form with a button id, this one finds the box by caption even if it is not active,
// and Enter presses its default button.
std::string MarkoletTest::AnswerMessageBox(const char* caption) {
  const HWND box = FindWindow("#32770", caption);
  if (!box) return "(no message box)";
  char text[200] = {};
  GetWindowText(GetDlgItem(box, MESSAGE_BOX_TEXT_ID), text, sizeof text);
  driver_->Key(VK_RETURN);
  return text;
}

host::Pixel MarkoletTest::ClientPixel(int x, int y) const {
  POINT point{x, y};
  // The driver's screen is addressed in screen coordinates, so the client point is converted
  // first.
  ClientToScreen(MainWindow, &point);
  return driver_->Screen().At(point.x, point.y);
}
