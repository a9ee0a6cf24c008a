// The "edit" class: single-line and multi-line text entry.
//
// Notifications follow the order the programs rely on: a change by the user is first checked
// against the limit (EN_MAXTEXT when something was refused), then announced with EN_UPDATE
// before the new text is shown, and reported with EN_CHANGE once it is on the screen.
// WM_HSCROLL and WM_VSCROLL sent to the control scroll its text after one EN_HSCROLL or
// EN_VSCROLL to the parent; scrolling that follows the caret reports nothing.
#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/edit/edit_handlers.h"
#include "user/controls/edit/edit_state.h"
#include "user/controls/edit/user_changes.h"
#include "user/controls/instance_table.h"
#include "user/user.h"
#include "user/user_state.h"

namespace controls {

namespace {

using namespace edit;

InstanceTable<EditState>& Edits() { return user::User().edits.Get<InstanceTable<EditState>>(); }

std::size_t PositionUnder(HWND window, const EditState& state, LPARAM lParam) {
  const MeasuredEdit measured(window, state);
  return measured.layout().PositionAt(PointOf(lParam), state.scroll);
}

LRESULT OnButtonDown(HWND window, EditState& state, WPARAM keys, LPARAM lParam) {
  if (!state.focused) SetFocus(window);
  if (!IsWindow(window)) return 0;
  state.text.MoveCaret(PositionUnder(window, state, lParam), (keys & MK_SHIFT) != 0);
  state.tracking = true;
  SetCapture(window);
  ShowSelectionChange(window, state);
  return 0;
}

LRESULT OnDoubleClick(HWND window, EditState& state, LPARAM lParam) {
  const auto [start, end] = state.text.WordAround(PositionUnder(window, state, lParam));
  state.text.Select(start, end);
  ShowSelectionChange(window, state);
  OfferSelection(state);
  return 0;
}

LRESULT OnMouseMove(HWND window, EditState& state, LPARAM lParam) {
  if (!state.tracking) return 0;
  const std::size_t position = PositionUnder(window, state, lParam);
  if (position == state.text.Caret()) return 0;
  state.text.MoveCaret(position, true);
  ShowSelectionChange(window, state);
  return 0;
}

void EndTracking(EditState& state) {
  if (!state.tracking) return;
  state.tracking = false;
  ReleaseCapture();
}

// A selection made by dragging is offered to the host once the button comes up.
LRESULT OnButtonUp(EditState& state) {
  if (!state.tracking) return 0;
  EndTracking(state);
  OfferSelection(state);
  return 0;
}

// As elsewhere on the host's desktop, a middle click pastes the primary selection where it
// points, and it moves the caret there first; a read-only control takes neither.
LRESULT OnMiddleButtonDown(HWND window, EditState& state, LPARAM lParam) {
  if (IsReadOnly(window) || state.tracking) return 0;
  if (!state.focused) SetFocus(window);
  if (!IsWindow(window)) return 0;
  state.text.MoveCaret(PositionUnder(window, state, lParam), false);
  ShowSelectionChange(window, state);
  PastePrimarySelection(window);
  return 0;
}

LRESULT OnSetFocus(HWND window, EditState& state) {
  state.focused = true;
  {
    const MeasuredEdit measured(window, state);
    CreateCaret(window, 0, 1, measured.layout().LineHeight());
  }
  PlaceCaret(window, state);
  ShowCaret(window);
  if (state.text.HasSelection()) Redraw(window, state);
  NotifyParent(window, EN_SETFOCUS);
  return 0;
}

LRESULT OnKillFocus(HWND window, EditState& state) {
  state.focused = false;
  EndTracking(state);
  HideCaret(window);
  DestroyCaret();
  if (state.text.HasSelection() && !(StyleOf(window) & ES_NOHIDESEL)) Redraw(window, state);
  NotifyParent(window, EN_KILLFOCUS);
  return 0;
}

LRESULT OnPaint(HWND window, const EditState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  if (state.font != 0) SelectObject(dc, state.font);
  // The parent sets the text colours on this DC and hands back the background brush.
  const HBRUSH brush = ControlColor(window, dc, CTLCOLOR_EDIT);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, brush);
  if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const EditLayout layout(dc, FormatRect(window, state), state.text, state.passwordChar, Wraps(window),
                          AlignmentOf(window));
  layout.Paint(state.scroll, state.focused || (StyleOf(window) & ES_NOHIDESEL));
  EndPaint(window, &paint);
  return 0;
}

// Text set by the program: the caret goes to the start and the text counts as unmodified.
// A single-line control announces it as a change; a multi-line one does not, so a program
// that loads a multi-line control hears only of the user's edits.
LRESULT OnSetText(HWND window, EditState& state, LPARAM lParam) {
  const auto* text = reinterpret_cast<const char*>(lParam);
  state.text.SetText(text != nullptr ? text : "");
  state.scroll = EditScroll{};
  state.modified = false;
  ForgetUndo(state);
  if (IsMultiline(window)) {
    Redraw(window, state);
    PlaceCaret(window, state);
  } else {
    AnnounceChange(window, state);
    state.modified = false;
  }
  return TRUE;
}

// EM_SETSEL: lParam holds the anchor and the caret; an anchor of -1 removes the selection and
// an end beyond the text means its end. wParam 0 scrolls the caret into view.
LRESULT OnSetSel(HWND window, EditState& state, WPARAM noScroll, LPARAM lParam) {
  const WORD anchor = LOWORD(lParam);
  const WORD caret = HIWORD(lParam);
  if (anchor == 0xFFFF) {
    state.text.MoveCaret(state.text.Caret(), false);
  } else {
    state.text.Select(anchor, caret);
  }
  if (!noScroll) KeepCaretInView(window, state);
  Redraw(window, state);
  PlaceCaret(window, state);
  return 0;
}

LRESULT OnGetSel(const EditState& state) {
  return MAKELONG(static_cast<WORD>(state.text.SelectionStart()),
                  static_cast<WORD>(state.text.SelectionEnd()));
}

LRESULT OnReplaceSel(HWND window, EditState& state, LPARAM lParam) {
  const auto* text = reinterpret_cast<const char*>(lParam);
  if (text != nullptr) ReplaceAsUser(window, state, text);
  return 0;
}

// Line numbers and positions count the lines as shown, wrapped ones included.
LRESULT OnLineQuery(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  const EditText& text = state.text;
  const MeasuredEdit measured(window, state);
  const EditLayout& layout = measured.layout();
  const std::size_t caretLine = layout.LineOf(text.Caret());
  switch (message) {
    case EM_GETLINECOUNT: return static_cast<LRESULT>(layout.LineCount());
    case EM_LINEINDEX: {
      const std::size_t line = wParam == 0xFFFF ? caretLine : wParam;
      return line < layout.LineCount() ? static_cast<LRESULT>(layout.Line(line).start) : -1;
    }
    case EM_LINEFROMCHAR: return static_cast<LRESULT>(wParam == 0xFFFF ? caretLine : layout.LineOf(wParam));
    case EM_LINELENGTH:
      return static_cast<LRESULT>(layout.Line(wParam == 0xFFFF ? caretLine : layout.LineOf(wParam)).length);
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(state.scroll.topLine);
    case EM_GETLINE: {
      // The buffer's first word holds its size; the line is copied without a NUL.
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (buffer == nullptr || wParam >= layout.LineCount()) return 0;
      WORD size = 0;
      std::memcpy(&size, buffer, sizeof size);
      const EditLine& line = layout.Line(wParam);
      const std::size_t count = std::min<std::size_t>(line.length, size);
      std::memcpy(buffer, text.Text().data() + line.start, count);
      return static_cast<LRESULT>(count);
    }
    default: return 0;
  }
}

LRESULT OnCreate(HWND window, EditState& state, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  if ((create->style & ES_PASSWORD) && !(create->style & ES_MULTILINE)) state.passwordChar = '*';
  if (create->lpszName != nullptr) state.text.SetText(create->lpszName);
  state.scrollBar.Create(window);
  UpdateScrollBar(window, state);
  return 0;
}

LRESULT OnSetFont(HWND window, EditState& state, WPARAM font, LPARAM redraw) {
  state.font = static_cast<HFONT>(font);
  if (state.focused) {
    const MeasuredEdit measured(window, state);
    CreateCaret(window, 0, 1, measured.layout().LineHeight());
    ShowCaret(window);
  }
  if (LOWORD(redraw)) Redraw(window, state);
  PlaceCaret(window, state);
  return 0;
}

LRESULT OnGetDlgCode(HWND window) {
  const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  return IsMultiline(window) ? code | DLGC_WANTALLKEYS : code;
}

LRESULT OnSetReadOnly(HWND window, WPARAM readOnly) {
  const DWORD style = StyleOf(window);
  SetWindowLong(window, GWL_STYLE,
                static_cast<LONG_PTR>(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
  return TRUE;
}

LRESULT OnStateMessage(HWND window, EditState& state, UINT message, WPARAM wParam) {
  switch (message) {
    case EM_GETMODIFY: return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY: state.modified = wParam != 0; return 0;
    case EM_LIMITTEXT: state.limit = wParam == 0 ? kLargestLimit : wParam; return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(state.passwordChar);
    case EM_SETPASSWORDCHAR:
      if (!IsMultiline(window)) state.passwordChar = static_cast<char>(wParam);
      Redraw(window, state);
      return 0;
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(state.text.Length());
    case WM_GETFONT: return static_cast<LRESULT>(state.font);
    case WM_CUT: Cut(window, state); return 0;
    case WM_COPY: CopySelection(window, state); return 0;
    case WM_PASTE: Paste(window, state); return 0;
    case WM_CLEAR: ClearSelection(window, state); return 0;
    case WM_UNDO:
    case EM_UNDO: return Undo(window, state) ? TRUE : FALSE;
    case EM_CANUNDO: return state.undo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER: ForgetUndo(state); return 0;
    case WM_CANCELMODE: EndTracking(state); return 0;
    default: return 0;
  }
}

// Alt+Backspace is the older key for undo; its character is consumed with it.
LRESULT OnSysKey(HWND window, EditState& state, UINT message, WPARAM key, LPARAM lParam) {
  if (key != VK_BACK) return DefWindowProc(window, message, key, lParam);
  if (message == WM_SYSKEYDOWN) Undo(window, state);
  return 0;
}

LRESULT OnGetRect(HWND window, const EditState& state, LPARAM lParam) {
  if (auto* rect = reinterpret_cast<RECT*>(lParam); rect != nullptr) *rect = FormatRect(window, state);
  return 0;
}

LRESULT OnNcCreate(HWND window, EditState& state, LPARAM lParam) {
  state.scrollBar.TakeStyle(window, reinterpret_cast<const CREATESTRUCT*>(lParam)->style);
  return DefWindowProc(window, WM_NCCREATE, 0, lParam);
}

LRESULT OnSize(HWND window, const EditState& state) {
  UpdateScrollBar(window, state);
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

LRESULT HandleMessage(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return OnNcCreate(window, state, lParam);
    case WM_CREATE: return OnCreate(window, state, lParam);
    case WM_PAINT: return OnPaint(window, state);
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: return OnSize(window, state);
    case WM_ENABLE: Redraw(window, state); return 0;
    case WM_SETFOCUS: return OnSetFocus(window, state);
    case WM_KILLFOCUS: return OnKillFocus(window, state);
    case WM_CHAR: return OnChar(window, state, wParam);
    case WM_KEYDOWN: return OnKeyDown(window, state, wParam);
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR: return OnSysKey(window, state, message, wParam, lParam);
    case WM_LBUTTONDOWN: return OnButtonDown(window, state, wParam, lParam);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(window, state, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, state, lParam);
    case WM_LBUTTONUP: return OnButtonUp(state);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return OnMiddleButtonDown(window, state, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL: return OnScrollRequest(window, state, message, wParam, lParam);
    case WM_SETTEXT: return OnSetText(window, state, lParam);
    case WM_GETTEXT: return CopyTextOut(state.text.Text(), wParam, lParam);
    case WM_SETFONT: return OnSetFont(window, state, wParam, lParam);
    case WM_GETDLGCODE: return OnGetDlgCode(window);
    case EM_SETSEL: return OnSetSel(window, state, wParam, lParam);
    case EM_GETSEL: return OnGetSel(state);
    case EM_REPLACESEL: return OnReplaceSel(window, state, lParam);
    case EM_LINESCROLL: return OnLineScroll(window, state, lParam);
    case EM_GETRECT: return OnGetRect(window, state, lParam);
    case EM_SETREADONLY: return OnSetReadOnly(window, wParam);
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_LINELENGTH:
    case EM_GETFIRSTVISIBLELINE:
    case EM_GETLINE: return OnLineQuery(window, state, message, wParam, lParam);
    case EM_GETMODIFY:
    case EM_SETMODIFY:
    case EM_LIMITTEXT:
    case EM_GETPASSWORDCHAR:
    case EM_SETPASSWORDCHAR:
    case WM_GETTEXTLENGTH:
    case WM_GETFONT:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO:
    case EM_EMPTYUNDOBUFFER:
    case WM_CANCELMODE: return OnStateMessage(window, state, message, wParam);
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Edits().Dispatch(window, message, wParam, lParam, HandleMessage);
}

}  // namespace controls
