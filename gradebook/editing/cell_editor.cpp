#include "gradebook/editing/cell_editor.h"

#include <cstring>
#include <string>

#include "gradebook/document/grade_book.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/scrolling/scrolling.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

WindowProc PreviousEditProc;

namespace {

// The editor's own scroll codes that carry a relayed grid scroll (any code would do).
constexpr WPARAM RELAY_BACK = 0;
constexpr WPARAM RELAY_FORWARD = 1;
constexpr WPARAM RELAY_PAGE = 2;

bool KeyHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

void JumpTo(short column, short row, BYTE state) {
  CurrentColumn = column;
  CurrentRow = row;
  EditState = state;
  ForceActivation = TRUE;
  ActivateCell();
}

void OnTab(bool shift) {
  switch (EditState) {
    case NameCell:
      if (shift) JumpTo(3, CurrentRow, ScoreCell);
      else JumpTo(3, 2, MaxCell);
      break;
    case ScoreCell:
      if (shift) JumpTo(CurrentColumn, 2, MaxCell);
      else JumpTo(1, CurrentRow, NameCell);
      break;
    default:
      if (shift) JumpTo(1, 3, NameCell);
      else JumpTo(CurrentColumn, 3, ScoreCell);
      break;
  }
}

// Left, Right, Up and Down share one shape: with Shift a jump to the edge of the visible grid;
// at the edge an activation followed by a grid scroll; elsewhere a step.
void Step(short& coordinate, int delta) {
  coordinate = static_cast<short>(coordinate + delta);
  ActivateCell();
}

void ActivateThenScroll(bool horizontal, WORD code, WPARAM editorCode) {
  ActivateCell();
  RequestGridScroll(horizontal, code, editorCode);
}

void OnLeft(bool shift) {
  if (shift) JumpTo(3, CurrentRow, EditState);
  else if (CurrentColumn == 3) ActivateThenScroll(true, SB_LINELEFT, RELAY_BACK);
  else Step(CurrentColumn, -1);
}

void OnRight(bool shift) {
  const short lastColumn = static_cast<short>(VisibleTaskColumns + 2);
  if (shift) JumpTo(lastColumn, CurrentRow, EditState);
  else if (CurrentColumn == lastColumn) ActivateThenScroll(true, SB_LINERIGHT, RELAY_FORWARD);
  else Step(CurrentColumn, 1);
}

void OnUp(bool shift) {
  if (shift && (EditState == NameCell || EditState == ScoreCell)) JumpTo(CurrentColumn, 3, EditState);
  else if (CurrentRow == 1) return;
  else if (CurrentRow == 3) ActivateThenScroll(false, SB_LINEUP, RELAY_BACK);
  else Step(CurrentRow, -1);
}

void OnDown(bool shift) {
  if (shift && (EditState == NameCell || EditState == ScoreCell))
    JumpTo(CurrentColumn, static_cast<short>(VisibleStudentRows + 2), EditState);
  else if (CurrentRow - 1 > VisibleStudentRows) ActivateThenScroll(false, SB_LINEDOWN, RELAY_FORWARD);
  else Step(CurrentRow, 1);
}

void OnPagingKey(WORD code, WPARAM editorCode) { RequestGridScroll(KeyHeld(VK_CONTROL), code, editorCode); }

// A cell holds one value: a text put in (a column or a row copied from a spreadsheet) gives its
// first line up to the first tab, and never a line break or a tab to the document. A text whose
// first value is empty puts nothing in, so that a stray line break costs no score. The host's
// middle-click paste arrives here as a replacement too.
LRESULT ReplaceWithFirstValue(HWND window, WPARAM wParam, LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  if (!text) return 0;
  const std::size_t length = std::strcspn(text, "\r\n\t");
  if (text[length] == '\0') return CallWindowProc(PreviousEditProc, window, EM_REPLACESEL, wParam, lParam);
  if (length == 0) return 0;
  const std::string value(text, length);
  return CallWindowProc(PreviousEditProc, window, EM_REPLACESEL, wParam, reinterpret_cast<LPARAM>(value.c_str()));
}

void PasteFirstValue() {
  // The editor is read-only while the window shows no cell to paste into.
  if (GetWindowLong(CellEditor, GWL_STYLE) & ES_READONLY) return;
  if (!OpenClipboard(CellEditor)) return;
  std::string text;
  const HANDLE data = GetClipboardData(CF_TEXT);
  if (const char* locked = data ? static_cast<const char*>(GlobalLock(data)) : nullptr) {
    text = locked;
    GlobalUnlock(data);
  }
  CloseClipboard();
  if (!text.empty()) SendMessage(CellEditor, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// True when the key was one of the grid's and so consumed.
bool OnKeyDown(UINT key) {
  ForceActivation = FALSE;
  const bool shift = KeyHeld(VK_SHIFT);
  const bool inName = EditState == NameCell;
  switch (key) {
    case VK_TAB: OnTab(shift); return true;
    case VK_PRIOR: OnPagingKey(SB_PAGEUP, RELAY_PAGE); return true;
    case VK_NEXT: OnPagingKey(SB_PAGEDOWN, RELAY_PAGE); return true;
    case VK_HOME: OnPagingKey(SB_TOP, RELAY_BACK); return true;
    case VK_END: OnPagingKey(SB_BOTTOM, RELAY_FORWARD); return true;
    // In a name the horizontal arrows move the caret.
    case VK_LEFT: if (inName) return false; OnLeft(shift); return true;
    case VK_RIGHT: if (inName) return false; OnRight(shift); return true;
    case VK_UP: OnUp(shift); return true;
    case VK_DOWN: OnDown(shift); return true;
    case VK_INSERT:
      if (!shift || KeyHeld(VK_CONTROL)) return false;
      PasteFirstValue();
      return true;
    default: return false;
  }
}

// True when the character was consumed.
bool OnChar(WPARAM character) {
  switch (character) {
    case '\t':
    case '\n':
      return true;
    case 0x16:  // Ctrl+V
      PasteFirstValue();
      return true;
    case '\r':
      // Enter acts exactly as Down.
      PendingScrollCode = SB_LINEUP;
      SendMessage(CellEditor, WM_KEYDOWN, VK_DOWN, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

LRESULT EDITPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && OnKeyDown(wParam)) return 0;
  if (message == WM_CHAR && OnChar(wParam)) return 0;
  if (message == EM_REPLACESEL) return ReplaceWithFirstValue(window, wParam, lParam);
  if (message == WM_PASTE) {
    PasteFirstValue();
    return 0;
  }
  return CallWindowProc(PreviousEditProc, window, message, wParam, lParam);
}

bool OnCellEditorNotification(WORD notification) {
  switch (notification) {
    case EN_UPDATE:
      CellEdited = TRUE;
      DocumentChanged = TRUE;
      return true;
    case EN_KILLFOCUS: CommitCellText(); return true;
    case EN_MAXTEXT: MessageBeep(0); return true;
    case EN_VSCROLL: SendMessage(MainWindow, WM_VSCROLL, PendingScrollCode, 0); return true;
    case EN_HSCROLL: SendMessage(MainWindow, WM_HSCROLL, PendingScrollCode, 0); return true;
    default: return false;
  }
}
