#include <cstring>

#include "gradebook/commands/menu_commands.h"
#include "gradebook/document/file_dialogs.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/editing/cell_editor.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "gradebook/window/title.h"
#include "gradebook/window/window_lifetime.h"

namespace {

// The document's memory block, locked for the window's whole life.
HGLOBAL BookMemory;

void MeasureFont(HWND window) {
  const HDC dc = GetDC(window);
  SetFixedGeometry(dc);
  ReleaseDC(window, dc);
}

HWND CreateChild(HWND parent, LPCSTR className, LPCSTR text, DWORD style, int id) {
  return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                      static_cast<HMENU>(id), Instance, nullptr);
}

WindowProc Subclass(HWND control, WindowProc procedure) {
  return reinterpret_cast<WindowProc>(SetWindowLong(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void CreateChildren(HWND window) {
  CornerLabel = CreateChild(window, "static", nullptr, SS_CENTER, CORNER_LABEL_ID);
  FinalLabel = CreateChild(window, "static", "Final", SS_CENTER, FINAL_LABEL_ID);
  CategoryBox = CreateChild(window, "combobox", nullptr, CBS_DROPDOWNLIST, CATEGORY_BOX_ID);
  CellEditor = CreateChild(window, "edit", nullptr, ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, CELL_EDITOR_ID);
  PreviousComboProc = Subclass(CategoryBox, COMBOPROC);
  PreviousEditProc = Subclass(CellEditor, EDITPROC);
}

bool AllocateDocument() {
  BookMemory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, GRADE_BOOK_SIZE);
  if (!BookMemory) return false;
  Book = static_cast<GradeBook*>(GlobalLock(BookMemory));
  if (Book) return true;
  GlobalFree(BookMemory);
  BookMemory = 0;
  return false;
}

// A save that had to rewrite the file in place and did not finish keeps a complete copy of
// the class elsewhere; the file itself may then hold only part of it.
void ReportKeptCopy() {
  char kept[FILE_PATH_SIZE];
  if (Win16FindKeptCopy(FilePath, kept, sizeof kept)) ShowKeptCopyMessage(kept);
}

// A path longer than FilePath holds is refused rather than cut: a cut path names another
// file, which a later save would write. The message names the file as given.
void OpenCommandLineFile(LPCSTR commandLine) {
  const bool fits = std::strlen(commandLine) < sizeof FilePath;
  lstrcpy(FilePath, fits ? commandLine : "");
  if (GetFileTitle(commandLine, FileTitle, sizeof FileTitle) != 0) FileTitle[0] = '\0';
  if (!fits) {
    ShowFileMessage("The path of %s is too long (79 characters at most).");
    FileTitle[0] = '\0';
    return;
  }
  ReportKeptCopy();
  if (!ReadGradeBookFile(Book, GRADE_BOOK_SIZE, FilePath)) ShowFileMessage("File %s cannot be read!");
}

}  // namespace

LRESULT OnCreate(HWND window, const CREATESTRUCT& creation) {
  MainWindow = window;
  Instance = creation.hInstance;
  MakeDialogProcedures(Instance);
  EditBrush = CreateSolidBrush(EDITOR_GREY);
  MeasureFont(window);
  CreateChildren(window);
  InitFileDialogs(window);
  if (!AllocateDocument()) {
    MessageBox(window, "Memory Allocation Error!", nullptr, MB_SYSTEMMODAL | MB_ICONSTOP);
    return -1;
  }
  SetDefaultTaskWeights(*Book);
  const LPCSTR commandLine = static_cast<LPCSTR>(creation.lpCreateParams);
  if (commandLine && commandLine[0]) OpenCommandLineFile(commandLine);
  UpdateTitle();
  CurrentColumn = 3;
  CurrentRow = 3;
  EditState = ScoreCell;
  CurrentCellText = Book->students[0].scores[0];
  CurrentCellSize = SCORE_SIZE;
  FillCategoryList();
  return 0;
}

void OnDestroy() {
  DeleteObject(EditBrush);
  DeleteObject(GridClipRegion);
  GridClipRegion = 0;
  if (BookMemory) {
    GlobalUnlock(BookMemory);
    GlobalFree(BookMemory);
    BookMemory = 0;
    Book = nullptr;
  }
  WinHelp(MainWindow, HELP_FILE, HELP_QUIT, 0);
  PostQuitMessage(0);
}
