/*
 * Routes the main window's messages to the functions that act on them and holds the window handles
 * and the brush they share. WNDPROC picks the handler and unpacks the words in lParam, and
 * WM_COMMAND is split once more by the control that sent it. What no handler takes ends in
 * DefWindowProc.
 */
#include "gradebook/window/main_window.h"

#include "gradebook/commands/menu_commands.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/editing/cell_editor.h"
#include "gradebook/editing/hit_test.h"
#include "gradebook/grid/grid_painting.h"
#include "gradebook/scrolling/scrolling.h"
#include "gradebook/window/window_lifetime.h"

// OnCreate sets the handles from here to CellEditor and makes EditBrush while CreateWindow is
// still running; WinMain makes the two scroll bars afterwards.
HINSTANCE Instance;
HWND MainWindow;
HWND CornerLabel;
HWND FinalLabel;
HWND CategoryBox;
HWND CellEditor;
HWND VerticalScrollBar;
HWND HorizontalScrollBar;
HBRUSH EditBrush;

namespace {

// Commands from the menu and the accelerators carry no control handle.
LRESULT OnCommand(HWND window, WPARAM id, LPARAM lParam) {
  const HWND control = static_cast<HWND>(LOWORD(lParam));
  const WORD notification = HIWORD(lParam);
  if (!control) return OnMenuCommand(window, id, lParam);
  bool handled = false;
  if (id == CELL_EDITOR_ID) {
    handled = OnCellEditorNotification(notification);
  } else if (id == CATEGORY_BOX_ID) {
    handled = OnCategoryBoxNotification(notification);
  }
  return handled ? 0 : DefWindowProc(window, WM_COMMAND, id, lParam);
}

// Coordinates left of or above the client area are negative: the word 0xFFFF has to become -1, not
// 65535.
short SignedWord(WORD value) { return static_cast<short>(value); }

}  // namespace

// The background colour fills the cells of the characters and the returned brush fills the rest of
// the editor, so both use EDITOR_GREY.
LRESULT OnControlColor(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HIWORD(lParam) != CTLCOLOR_EDIT) return DefWindowProc(window, message, wParam, lParam);
  const HDC dc = static_cast<HDC>(wParam);
  SetBkColor(dc, EDITOR_GREY);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // The brush's pattern is aligned to the main window, wherever the editor stands.
  UnrealizeObject(EditBrush);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  SetBrushOrg(dc, origin.x, origin.y);
  return static_cast<LRESULT>(EditBrush);
}

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A result of -1 makes CreateWindow fail, and WinMain then returns before its message loop.
    case WM_CREATE: return OnCreate(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_SIZE: OnSize(wParam, SignedWord(LOWORD(lParam)), SignedWord(HIWORD(lParam))); return 0;
    // The main window passes the focus on, so that typing reaches the cell editor.
    case WM_SETFOCUS: SetFocus(CellEditor); return 0;
    case WM_CTLCOLOR: return OnControlColor(window, message, wParam, lParam);
    case WM_PAINT: return PaintGrid(window, message, wParam, lParam);
    case WM_LBUTTONDOWN: OnGridClick(SignedWord(LOWORD(lParam)), SignedWord(HIWORD(lParam))); return 0;
    case WM_COMMAND: return OnCommand(window, wParam, lParam);
    case WM_VSCROLL: ScrollStudents(window, VerticalScrollBar, wParam, SignedWord(LOWORD(lParam))); return 0;
    case WM_HSCROLL: ScrollTasks(window, HorizontalScrollBar, wParam, SignedWord(LOWORD(lParam))); return 0;
    case WM_CLOSE: OnClose(window); return 0;
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(static_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam));
      return DefWindowProc(window, message, wParam, lParam);
    case WM_DESTROY: OnDestroy(); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}
