// The "edit" class: single-line and multi-line text entry.
//
// Notifications follow the order the programs rely on: a change by the user is first checked
// against the limit (EN_MAXTEXT when something was refused), then announced with EN_UPDATE
// before the new text is shown, and reported with EN_CHANGE once it is on the screen.
// WM_HSCROLL and WM_VSCROLL sent to the control scroll its text after one EN_HSCROLL or
// EN_VSCROLL to the parent; scrolling that follows the caret reports nothing.
#include <algorithm>
#include <cstring>
#include <limits>

#include "gdi/gdi.h"
#include "user/controls/ansi_case.h"
#include "user/controls/child_scroll_bar.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/edit_clipboard.h"
#include "user/controls/edit_layout.h"
#include "user/controls/edit_text.h"
#include "user/controls/instance_table.h"
#include "user/user.h"

namespace controls {

namespace {

// Implements the control as one window procedure over per-window state held in a table: the entry
// is made at WM_NCCREATE, dropped at WM_NCDESTROY and looked up by each handler in between.
// EditText holds the characters and selection and EditScroll the offset; line breaks and pixel
// positions are not stored but worked out afresh by a Measured object when needed. User edits
// change the text first and then go through AnnounceChange, while caret movements go through
// ShowSelectionChange. Notifications run the parent's code, which may destroy the control, so
// IsWindow has to be asked before work continues after one.
constexpr std::size_t kDefaultLimit = 30000;
// The limit that EM_LIMITTEXT sets when its wParam is 0.
constexpr std::size_t kLargestLimit = 0xFFFF;

// What one control remembers between messages. Styles are not copied here; they are read from the
// window at each use, so a style change takes effect at once.
struct EditState {
  EditText text;
  EditScroll scroll;
  HFONT font = 0;
  // Applied by ReplaceAsUser only; SetText does not receive it, so text set by the program may be
  // longer.
  std::size_t limit = kDefaultLimit;
  // Zero means plain text. Any other value is handed to the layout and also blocks copying and
  // cutting.
  char passwordChar = '\0';
  bool modified = false;
  // Guards the caret calls: the caret is shared between windows, so a control without the focus
  // must not move it.
  bool focused = false;
  bool tracking = false;  // a mouse selection is being dragged
  ChildScrollBar scrollBar;
};

InstanceTable<EditState> edits;

bool IsMultiline(HWND window) { return (StyleOf(window) & ES_MULTILINE) != 0; }
// Stops typing, pasting, cutting and deleting by the user. Selecting and copying still work, and
// so do WM_SETTEXT and EM_REPLACESEL.
bool IsReadOnly(HWND window) { return (StyleOf(window) & ES_READONLY) != 0; }

// Taken off at the left and at the right, with 1 off the top and bottom: a bordered client area of
// 100 by 20 leaves 96 by 18 for text.
constexpr int kBorderMargin = 2;

// A multi-line control that does not scroll sideways wraps its lines to its width.
bool Wraps(HWND window) {
  const DWORD style = StyleOf(window);
  return (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL);
}

// The text keeps off a border; without one it uses the whole client area, as a cell editor
// one line high needs.
RECT FormatRect(HWND window, const EditState& state) {
  RECT client;
  GetClientRect(window, &client);
  // The scroll bar's strip goes first, so the border margin is kept from the bar as well. With a
  // width of 200 and a bar of 16, a bordered control lays text out from 2 to 182.
  client.right -= state.scrollBar.Width();
  if (StyleOf(window) & WS_BORDER) InflateRect(&client, -kBorderMargin, -1);
  return client;
}

// Everything that needs the font: the layout of the text on a DC of the control.
class Measured {
 public:
  Measured(HWND window, const EditState& state)
      : dc_(window, state.font),
        layout_(dc_.get(), FormatRect(window, state), state.text, state.passwordChar, Wraps(window)) {}
  const EditLayout& layout() const { return layout_; }

 private:
  // Must stay declared before layout_: members are initialised in declaration order, and the
  // layout measures on this DC.
  ControlDC dc_;
  EditLayout layout_;
};

// Puts the system caret where the text caret falls at the current scroll offset, so any scrolling
// has to be done before this call.
void PlaceCaret(HWND window, const EditState& state) {
  if (!state.focused) return;
  const Measured measured(window, state);
  const POINT point = measured.layout().PointOf(state.text.Caret(), state.scroll);
  SetCaretPos(point.x, point.y);
}

// Works on the scroll offset alone and draws nothing. Callers follow it with a redraw and then
// PlaceCaret, so that text and caret use the same offset.
void KeepCaretInView(HWND window, EditState& state) {
  const DWORD style = StyleOf(window);
  const bool multiline = (style & ES_MULTILINE) != 0;
  const Measured measured(window, state);
  measured.layout().KeepInView(state.text.Caret(), state.scroll, (style & ES_AUTOHSCROLL) != 0, multiline);
}

void UpdateScrollBar(HWND window, const EditState& state) {
  if (!state.scrollBar.Exists()) return;
  const Measured measured(window, state);
  const EditLayout& layout = measured.layout();
  const std::size_t lines = layout.LineCount();
  const std::size_t visible = layout.VisibleLines();
  // The highest top line that still fills the view: 50 lines with 20 visible give 30. The
  // comparison comes first because 15 - 20 would wrap around in unsigned arithmetic.
  const int maximum = lines > visible ? static_cast<int>(lines - visible) : 0;
  state.scrollBar.Update(window, true, maximum, static_cast<int>(state.scroll.topLine));
}

// Paints at once instead of waiting for a later WM_PAINT, which is what lets AnnounceChange send
// EN_CHANGE with the new text already shown. No erase is requested because OnPaint fills the whole
// client area.
void Redraw(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  if (const auto state = edits.Find(window)) UpdateScrollBar(window, *state);
}

// Scrolls, draws and places the caret, in that order, after the caret or selection has moved. The
// parent gets no notification.
void ShowSelectionChange(HWND window, EditState& state) {
  KeepCaretInView(window, state);
  Redraw(window);
  PlaceCaret(window, state);
}

// Call this after the text has been changed. It marks the text modified and scrolls before
// EN_UPDATE, so the parent's handler already sees the new state.
void AnnounceChange(HWND window, EditState& state) {
  state.modified = true;
  KeepCaretInView(window, state);
  // The grade book marks its cell edited on EN_UPDATE, before the new text is drawn.
  NotifyParent(window, EN_UPDATE);
  // The EN_UPDATE handler may have destroyed the control. No such check follows EN_CHANGE because
  // nothing is touched after it here.
  if (!IsWindow(window)) return;
  Redraw(window);
  PlaceCaret(window, state);
  NotifyParent(window, EN_CHANGE);
}

// Without automatic scrolling a control takes no more text than it can show.
bool TextFits(HWND window, const EditState& state) {
  const DWORD style = StyleOf(window);
  const Measured measured(window, state);
  const EditLayout& layout = measured.layout();
  if (style & ES_MULTILINE) {
    // A multi-line control is judged by its number of lines only; their width is not looked at.
    return (style & ES_AUTOVSCROLL) || layout.LineCount() <= layout.VisibleLines();
  }
  if (style & ES_AUTOHSCROLL) return true;
  const RECT& format = layout.Format();
  return layout.LineWidth(0) <= format.right - format.left;
}

// Replaces the selection with as much of `insertion` as the limit and the control's size
// allow, and tells the parent what happened.
void ReplaceAsUser(HWND window, EditState& state, std::string_view insertion) {
  // Each retry below must start from the original text and selection, since ReplaceSelection has
  // already used the selection up.
  const EditText before = state.text;
  EditText::Insertion result = state.text.ReplaceSelection(insertion, state.limit);
  std::size_t kept = insertion.size();
  // Drops one character from the end per round and measures again. If only two characters of
  // "abcd" fit, it tries "abcd", "abc" and "ab" and stops with kept at 2. It also stops at 0, even
  // when the text already there is too long by itself.
  while (!TextFits(window, state) && kept > 0) {
    state.text = before;
    result = state.text.ReplaceSelection(insertion.substr(0, --kept), state.limit);
    // ReplaceSelection knows only the limit, so a cut made for lack of room has to be recorded
    // here for EN_MAXTEXT to be sent.
    result.cut = true;
  }
  if (result.cut) NotifyParent(window, EN_MAXTEXT);
  // The EN_MAXTEXT handler may have destroyed the control.
  if (!IsWindow(window)) return;
  if (result.changed) AnnounceChange(window, state);
}

// Without a line break find_first_of gives npos and the whole text is kept; "one\r\ntwo" gives
// "one". The result points into the caller's string, which must outlive it. ReplaceAsUser never
// sees the dropped lines, so they cause no EN_MAXTEXT.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

void CopySelection(HWND window, const EditState& state) {
  // Returning early on an empty selection leaves the clipboard's present contents alone.
  if (state.passwordChar != '\0' || !state.text.HasSelection()) return;
  CopyTextToClipboard(window, state.text.SelectedText());
}

void ClearSelection(HWND window, EditState& state) {
  // The selection test matters because DeleteForward also serves the Delete key, where it acts
  // without a selection.
  if (IsReadOnly(window) || !state.text.HasSelection()) return;
  state.text.DeleteForward();
  AnnounceChange(window, state);
}

// A password is neither copied nor cut: it would land on the clipboard in the clear.
void Cut(HWND window, EditState& state) {
  // The password test is needed here too: CopySelection alone would refuse to copy, but
  // ClearSelection would still delete the text.
  if (IsReadOnly(window) || state.passwordChar != '\0') return;
  CopySelection(window, state);
  ClearSelection(window, state);
}

void Paste(HWND window, EditState& state) {
  if (IsReadOnly(window)) return;
  // Held in a local because the views passed on below point into it until ReplaceAsUser returns.
  const std::string pasted = TextFromClipboard(window);
  ReplaceAsUser(window, state, IsMultiline(window) ? std::string_view(pasted) : FirstLine(pasted));
}

// Applies the case styles to one typed character; ES_UPPERCASE wins if both are set. Pasted text
// does not pass through here.
char Typed(HWND window, char c) {
  const DWORD style = StyleOf(window);
  if (style & ES_UPPERCASE) return AnsiUpper(c);
  if (style & ES_LOWERCASE) return AnsiLower(c);
  return c;
}

LRESULT OnChar(HWND window, WPARAM code) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  // Where char is signed, 0xE9 becomes -23, so the printable test below casts to unsigned char;
  // otherwise accented letters would be taken for control codes.
  const char c = static_cast<char>(code);
  const bool multiline = IsMultiline(window);
  // These come before the read-only test so that Ctrl+C works in a read-only control. Paste and
  // Cut make that test themselves.
  switch (code) {
    case 0x03: CopySelection(window, *state); return 0;  // Ctrl+C
    case 0x16: Paste(window, *state); return 0;          // Ctrl+V
    case 0x18: Cut(window, *state); return 0;            // Ctrl+X
    default: break;
  }
  if (IsReadOnly(window)) return 0;
  if (code == VK_BACK) {
    // Deleting cannot exceed the limit, so it bypasses ReplaceAsUser. The parent hears of it only
    // if something was deleted.
    if (state->text.DeleteBackward()) AnnounceChange(window, *state);
  } else if (code == '\r' || code == '\n') {
    // Either code is stored as the pair "\r\n"; a single-line control ignores it.
    if (multiline) ReplaceAsUser(window, *state, "\r\n");
  } else if (code == '\t') {
    if (multiline) ReplaceAsUser(window, *state, "\t");
  } else if (static_cast<unsigned char>(c) >= 0x20 && code != 0x7F) {  // Ctrl+Backspace types 0x7F
    const char typed = Typed(window, c);
    ReplaceAsUser(window, *state, std::string_view(&typed, 1));
  }
  return 0;
}

// Where the caret goes for a motion key; `extend` keeps the anchor.
std::size_t MotionTarget(HWND window, const EditState& state, WPARAM key, bool control, bool extend) {
  const EditText& text = state.text;
  const std::size_t caret = text.Caret();
  const bool multiline = IsMultiline(window);
  // A plain Left or Right with a selection goes to its edge instead of one step on: with 3 to 7
  // selected, Left gives 3 and Right gives 7. With Shift or Ctrl the motion starts from the caret.
  const bool collapse = text.HasSelection() && !extend && !control;
  switch (key) {
    case VK_LEFT:
      if (collapse) return text.SelectionStart();
      return control ? text.PreviousWordStart(caret) : text.PreviousPosition(caret);
    case VK_RIGHT:
      if (collapse) return text.SelectionEnd();
      return control ? text.NextWordStart(caret) : text.NextPosition(caret);
    default:
      break;
  }
  // Home and End mean the ends of the whole text here. In a multi-line control without Ctrl they
  // fall through to the ends of the caret's line.
  if (!multiline || control) {
    if (key == VK_HOME) return 0;
    if (key == VK_END) return text.Length();
  }
  const Measured measured(window, state);
  const EditLayout& layout = measured.layout();
  const std::size_t current = layout.LineOf(caret);
  if (key == VK_HOME) return layout.Line(current).start;
  if (key == VK_END) return layout.LineEnd(current);
  // Up, Down, Page Up and Page Down move between lines, keeping the caret's x.
  const auto line = static_cast<long>(current);
  const long page = static_cast<long>(layout.VisibleLines());
  // Any key not named here counts as Page Down, so callers must pass motion keys only.
  const long step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : page;
  const long target = std::clamp(line + step, 0L, static_cast<long>(layout.LineCount()) - 1);
  // The x comes from the caret's present place and is not remembered between keys, so passing
  // through a short line can move the caret's column.
  return layout.PositionInLine(static_cast<std::size_t>(target), layout.XOf(caret));
}

// Keep this list in step with MotionTarget, which treats a key it does not know as Page Down.
bool IsMotionKey(WPARAM key) {
  switch (key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
      return true;
    default:
      return false;
  }
}

// Single-line controls take Up and Down as Left and Right, and have no pages.
WPARAM SingleLineKey(WPARAM key) {
  switch (key) {
    case VK_UP: return VK_LEFT;
    case VK_DOWN: return VK_RIGHT;
    default: return key;
  }
}

LRESULT OnKeyDown(HWND window, WPARAM key) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  const bool shift = KeyHeld(VK_SHIFT);
  const bool control = KeyHeld(VK_CONTROL);
  if (!IsMultiline(window)) {
    // Translated before the motion test, so MotionTarget never sees Up, Down or the page keys from
    // a single-line control.
    key = SingleLineKey(key);
    if (key == VK_PRIOR || key == VK_NEXT) return 0;
  }
  if (IsMotionKey(key)) {
    // Shift has two roles: it stops a selection from collapsing to its edge, and it keeps the
    // anchor so the selection grows.
    state->text.MoveCaret(MotionTarget(window, *state, key, control, shift), shift);
    ShowSelectionChange(window, *state);
  } else if (key == VK_DELETE) {
    // Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes, beside the Ctrl+X, Ctrl+C and
    // Ctrl+V that arrive in OnChar.
    if (shift) {
      Cut(window, *state);
    } else if (!IsReadOnly(window) && state->text.DeleteForward()) {
      AnnounceChange(window, *state);
    }
  } else if (key == VK_INSERT) {
    if (control) CopySelection(window, *state);
    if (shift) Paste(window, *state);
  }
  return 0;
}

POINT PointOf(LPARAM lParam) {
  // The casts keep the sign: during a captured drag the mouse may be left of or above the control,
  // and 0xFFFB must read as -5, not 65531.
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

std::size_t PositionUnder(HWND window, const EditState& state, LPARAM lParam) {
  const Measured measured(window, state);
  return measured.layout().PositionAt(PointOf(lParam), state.scroll);
}

LRESULT OnButtonDown(HWND window, WPARAM keys, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  // SetFocus delivers WM_SETFOCUS before it returns, so OnSetFocus has already run and notified
  // the parent. That is why the window is checked again next.
  if (!state->focused) SetFocus(window);
  if (!IsWindow(window)) return 0;
  // Shift+click keeps the anchor and extends the selection; a plain click starts a new one at the
  // mouse.
  state->text.MoveCaret(PositionUnder(window, *state, lParam), (keys & MK_SHIFT) != 0);
  state->tracking = true;
  // Keeps mouse messages coming when the drag leaves the control. EndTracking gives the capture
  // back.
  SetCapture(window);
  ShowSelectionChange(window, *state);
  return 0;
}

LRESULT OnDoubleClick(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  const auto [start, end] = state->text.WordAround(PositionUnder(window, *state, lParam));
  // Tracking is not started, so moving the mouse before the button is released leaves the word
  // selected.
  state->text.Select(start, end);
  ShowSelectionChange(window, *state);
  return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state || !state->tracking) return 0;
  const std::size_t position = PositionUnder(window, *state, lParam);
  // Avoids a full redraw for mouse movements that stay on the same text position.
  if (position == state->text.Caret()) return 0;
  state->text.MoveCaret(position, true);
  ShowSelectionChange(window, *state);
  return 0;
}

void EndTracking(EditState& state) {
  // Losing the focus and WM_CANCELMODE also lead here without a drag; the test keeps them from
  // releasing a capture this control did not take.
  if (!state.tracking) return;
  state.tracking = false;
  ReleaseCapture();
}

LRESULT OnButtonUp(HWND window) {
  if (const auto state = edits.Find(window)) EndTracking(*state);
  return 0;
}

LRESULT OnSetFocus(HWND window) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  // Set first, because PlaceCaret does nothing while this is false.
  state->focused = true;
  {
    const Measured measured(window, *state);
    CreateCaret(window, 0, 1, measured.layout().LineHeight());
  }
  PlaceCaret(window, *state);
  // A new caret starts hidden; showing it only after PlaceCaret keeps it from appearing at the
  // wrong spot.
  ShowCaret(window);
  // Without ES_NOHIDESEL the selection was not shown while the focus was elsewhere, so it has to
  // be drawn now.
  if (state->text.HasSelection()) Redraw(window);
  NotifyParent(window, EN_SETFOCUS);
  return 0;
}

LRESULT OnKillFocus(HWND window) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  // Cleared before the redraw below, since OnPaint uses it to decide whether to show the
  // selection.
  state->focused = false;
  EndTracking(*state);
  HideCaret(window);
  DestroyCaret();
  if (state->text.HasSelection() && !(StyleOf(window) & ES_NOHIDESEL)) Redraw(window);
  NotifyParent(window, EN_KILLFOCUS);
  return 0;
}

LRESULT OnPaint(HWND window) {
  PAINTSTRUCT paint;
  // BeginPaint and EndPaint run even without state; otherwise the area would stay invalid and
  // WM_PAINT would keep coming.
  const HDC dc = BeginPaint(window, &paint);
  if (const auto state = edits.Find(window)) {
    // The font must be on the DC before the layout is built, because the layout measures with it.
    if (state->font != 0) SelectObject(dc, state->font);
    // The parent sets the text colours on this DC and hands back the background brush.
    const HBRUSH brush = ControlColor(window, dc, CTLCOLOR_EDIT);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, brush);
    // Done after the parent has set its colours, so that grey wins for a disabled control.
    if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const EditLayout layout(dc, FormatRect(window, *state), state->text, state->passwordChar, Wraps(window));
    layout.Paint(state->scroll, state->focused || (StyleOf(window) & ES_NOHIDESEL));
  }
  EndPaint(window, &paint);
  return 0;
}

// Text set by the program: the caret goes to the start and the text counts as unmodified.
// A single-line control announces it as a change; a multi-line one does not, so a program
// that loads a multi-line control hears only of the user's edits.
LRESULT OnSetText(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state) return FALSE;
  const auto* text = reinterpret_cast<const char*>(lParam);
  // A null pointer empties the control.
  state->text.SetText(text != nullptr ? text : "");
  // The old offset could lie beyond the end of the new text.
  state->scroll = EditScroll{};
  state->modified = false;
  if (IsMultiline(window)) {
    Redraw(window);
    PlaceCaret(window, *state);
  } else {
    AnnounceChange(window, *state);
    // AnnounceChange has just set the flag, so it is cleared a second time.
    state->modified = false;
  }
  return TRUE;
}

LRESULT CopyOut(std::string_view text, WPARAM bufferSize, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  // A size of 0 must stop here, as bufferSize - 1 below would wrap to a huge number.
  if (out == nullptr || bufferSize == 0) return 0;
  // One place is kept for the NUL, which the result does not count: "hello" into a buffer of 5
  // stores "hell" and returns 4.
  const std::size_t count = std::min<std::size_t>(text.size(), bufferSize - 1);
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
  return static_cast<LRESULT>(count);
}

LRESULT OnGetText(HWND window, WPARAM bufferSize, LPARAM buffer) {
  const auto state = edits.Find(window);
  return state ? CopyOut(state->text.Text(), bufferSize, buffer) : 0;
}

// EM_SETSEL: lParam holds the anchor and the caret; an anchor of -1 removes the selection and
// an end beyond the text means its end. wParam 0 scrolls the caret into view.
LRESULT OnSetSel(HWND window, WPARAM noScroll, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  const WORD anchor = LOWORD(lParam);
  const WORD caret = HIWORD(lParam);
  if (anchor == 0xFFFF) {
    // Moving the caret to where it already is, without extending, drops the selection and nothing
    // else.
    state->text.MoveCaret(state->text.Caret(), false);
  } else {
    // The order is kept, so the caret may lie before the anchor. An lParam of 0x00050002 puts the
    // anchor at 2 and the caret at 5.
    state->text.Select(anchor, caret);
  }
  if (!noScroll) KeepCaretInView(window, *state);
  Redraw(window);
  PlaceCaret(window, *state);
  return 0;
}

LRESULT OnGetSel(HWND window) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  // Start goes in the low word and end in the high word, whichever way the selection was made: 2
  // to 5 gives 0x00050002.
  return MAKELONG(static_cast<WORD>(state->text.SelectionStart()), static_cast<WORD>(state->text.SelectionEnd()));
}

LRESULT OnReplaceSel(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  const auto* text = reinterpret_cast<const char*>(lParam);
  // Takes the same path as typing, so the limit applies and the parent is notified, but the
  // read-only style is not tested.
  if (state && text != nullptr) ReplaceAsUser(window, *state, text);
  return 0;
}

void ScrollLines(HWND window, EditState& state, long lines) {
  const Measured measured(window, state);
  const long last = static_cast<long>(measured.layout().LineCount()) - 1;
  state.scroll.topLine = static_cast<std::size_t>(std::clamp(static_cast<long>(state.scroll.topLine) + lines, 0L, last));
}

void ScrollPixels(HWND window, EditState& state, int pixels) {
  const Measured measured(window, state);
  state.scroll.x = std::clamp(state.scroll.x + pixels, 0, measured.layout().WidestLine());
}

// A scroll request from the parent or a scroll bar: the parent hears of it first.
LRESULT OnScroll(HWND window, UINT message, WPARAM code, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  const bool vertical = message == WM_VSCROLL;
  NotifyParent(window, vertical ? EN_VSCROLL : EN_HSCROLL);
  if (!IsWindow(window)) return 0;
  // Measured only after the notification, since the parent's handler may have changed the text or
  // the font.
  const Measured measured(window, *state);
  const EditLayout& layout = measured.layout();
  const long page = vertical ? static_cast<long>(layout.VisibleLines())
                             : std::max(1, static_cast<int>(layout.Format().right - layout.Format().left));
  const long line = vertical ? 1 : layout.AverageCharWidth();
  const long current = vertical ? static_cast<long>(state->scroll.topLine) : state->scroll.x;
  long delta = 0;
  switch (code) {
    case SB_LINEUP: delta = -line; break;
    case SB_LINEDOWN: delta = line; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    case SB_TOP: delta = -current; break;
    // Simply a large step; ScrollLines and ScrollPixels clamp it to the end.
    case SB_BOTTOM: delta = std::numeric_limits<short>::max(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: delta = static_cast<short>(LOWORD(lParam)) - current; break;
    // Other codes change nothing and cause no redraw, though the parent has been notified already.
    default: return 0;
  }
  if (vertical) {
    ScrollLines(window, *state, delta);
  } else {
    ScrollPixels(window, *state, static_cast<int>(delta));
  }
  Redraw(window);
  PlaceCaret(window, *state);
  return 0;
}

// EM_LINESCROLL: lParam holds the lines to scroll down and the characters to scroll right.
LRESULT OnLineScroll(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state || !IsMultiline(window)) return FALSE;
  // Both halves are signed, so 0xFFFD scrolls up by 3 lines.
  ScrollLines(window, *state, static_cast<short>(LOWORD(lParam)));
  const int characters = static_cast<short>(HIWORD(lParam));
  {
    const Measured measured(window, *state);
    // Characters become pixels through the average width: 4 characters at an average of 7 scroll
    // by 28.
    ScrollPixels(window, *state, characters * measured.layout().AverageCharWidth());
  }
  Redraw(window);
  PlaceCaret(window, *state);
  return TRUE;
}

// Line numbers and positions count the lines as shown, wrapped ones included.
LRESULT OnLineQuery(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  const EditText& text = state->text;
  const Measured measured(window, *state);
  const EditLayout& layout = measured.layout();
  // Worked out up front because a wParam of 0xFFFF stands for the caret's line in three of the
  // queries below.
  const std::size_t caretLine = layout.LineOf(text.Caret());
  switch (message) {
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(layout.LineCount());
    case EM_LINEINDEX: {
      const std::size_t line = wParam == 0xFFFF ? caretLine : wParam;
      // A line number past the end gives -1, since 0 is a valid start.
      return line < layout.LineCount() ? static_cast<LRESULT>(layout.Line(line).start) : -1;
    }
    case EM_LINEFROMCHAR:
      return static_cast<LRESULT>(wParam == 0xFFFF ? caretLine : layout.LineOf(wParam));
    case EM_LINELENGTH:
      // Here wParam is a character position, not a line number; the result is the length of the
      // line containing it.
      return static_cast<LRESULT>(layout.Line(wParam == 0xFFFF ? caretLine : layout.LineOf(wParam)).length);
    case EM_GETFIRSTVISIBLELINE:
      return static_cast<LRESULT>(state->scroll.topLine);
    case EM_GETLINE: {
      // The buffer's first word holds its size; the line is copied without a NUL.
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (buffer == nullptr || wParam >= layout.LineCount()) return 0;
      WORD size = 0;
      // The size must be read before the text overwrites it. Copying it by bytes also works when
      // the buffer is not aligned for a WORD.
      std::memcpy(&size, buffer, sizeof size);
      const EditLine& line = layout.Line(wParam);
      const std::size_t count = std::min<std::size_t>(line.length, size);
      std::memcpy(buffer, text.Text().data() + line.start, count);
      return static_cast<LRESULT>(count);
    }
    default:
      return 0;
  }
}

LRESULT OnCreate(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  // Returning -1 from WM_CREATE makes the creation of the window fail.
  if (!state) return -1;
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  if ((create->style & ES_PASSWORD) && !(create->style & ES_MULTILINE)) state->passwordChar = '*';
  // The initial text is set directly, so the parent gets no notification and the text counts as
  // unmodified.
  if (create->lpszName != nullptr) state->text.SetText(create->lpszName);
  state->scrollBar.Create(window);
  // Comes after the initial text is set, so the range matches the lines already there.
  UpdateScrollBar(window, *state);
  return 0;
}

LRESULT OnSetFont(HWND window, WPARAM font, LPARAM redraw) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  state->font = static_cast<HFONT>(font);
  if (state->focused) {
    const Measured measured(window, *state);
    // The caret's height follows the font, so it is made anew; a new caret is hidden until shown.
    CreateCaret(window, 0, 1, measured.layout().LineHeight());
    ShowCaret(window);
  }
  if (LOWORD(redraw)) Redraw(window);
  PlaceCaret(window, *state);
  return 0;
}

LRESULT OnGetDlgCode(HWND window) {
  const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  // In a dialog a multi-line control also claims Enter and Tab, which OnChar inserts as text; a
  // single-line one leaves them to the dialog.
  return IsMultiline(window) ? code | DLGC_WANTALLKEYS : code;
}

LRESULT OnSetReadOnly(HWND window, WPARAM readOnly) {
  const DWORD style = StyleOf(window);
  // IsReadOnly reads the style at each use, so no other state needs updating.
  SetWindowLong(window, GWL_STYLE, static_cast<LONG_PTR>(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
  return TRUE;
}

LRESULT OnStateMessage(HWND window, UINT message, WPARAM wParam) {
  const auto state = edits.Find(window);
  if (!state) return 0;
  switch (message) {
    case EM_GETMODIFY: return state->modified ? TRUE : FALSE;
    case EM_SETMODIFY: state->modified = wParam != 0; return 0;
    // Text already longer than the new limit is not shortened.
    case EM_LIMITTEXT: state->limit = wParam == 0 ? kLargestLimit : wParam; return 0;
    // The cast keeps a character above 0x7F from coming back as a negative number.
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(state->passwordChar);
    case EM_SETPASSWORDCHAR:
      if (!IsMultiline(window)) state->passwordChar = static_cast<char>(wParam);
      Redraw(window);
      return 0;
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(state->text.Length());
    case WM_GETFONT: return state->font;
    case WM_CUT: Cut(window, *state); return 0;
    case WM_COPY: CopySelection(window, *state); return 0;
    case WM_PASTE: Paste(window, *state); return 0;
    case WM_CLEAR: ClearSelection(window, *state); return 0;
    case WM_CANCELMODE: EndTracking(*state); return 0;
    default: return 0;
  }
}

LRESULT OnGetRect(HWND window, LPARAM lParam) {
  const auto state = edits.Find(window);
  // Reports the text area after the scroll bar and border margin are taken off, in client
  // coordinates.
  if (auto* rect = reinterpret_cast<RECT*>(lParam); state && rect != nullptr) *rect = FormatRect(window, *state);
  return 0;
}

}  // namespace

// Sends each message to its handler. Creation and destruction of the state break out of the
// switch, so DefWindowProc still does its own part for those two messages.
LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      const auto state = edits.Create(window);
      state->scrollBar.TakeStyle(window, reinterpret_cast<const CREATESTRUCT*>(lParam)->style);
      break;
    }
    case WM_NCDESTROY:
      edits.Destroy(window);
      break;
    case WM_CREATE:
      return OnCreate(window, lParam);
    case WM_PAINT:
      return OnPaint(window);
    case WM_ERASEBKGND:
      // Reports the background as erased without drawing, because OnPaint fills it; erasing here
      // as well would flicker.
      return 1;
    case WM_SIZE:
      // A new size changes how many lines are visible, and where lines wrap, so the scroll range
      // has to be worked out again.
      if (const auto state = edits.Find(window)) UpdateScrollBar(window, *state);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_ENABLE:
      Redraw(window);
      return 0;
    case WM_SETFOCUS:
      return OnSetFocus(window);
    case WM_KILLFOCUS:
      return OnKillFocus(window);
    case WM_CHAR:
      return OnChar(window, wParam);
    case WM_KEYDOWN:
      return OnKeyDown(window, wParam);
    case WM_LBUTTONDOWN:
      return OnButtonDown(window, wParam, lParam);
    case WM_LBUTTONDBLCLK:
      return OnDoubleClick(window, lParam);
    case WM_MOUSEMOVE:
      return OnMouseMove(window, lParam);
    case WM_LBUTTONUP:
      return OnButtonUp(window);
    case WM_HSCROLL:
    case WM_VSCROLL:
      return OnScroll(window, message, wParam, lParam);
    case WM_SETTEXT:
      return OnSetText(window, lParam);
    case WM_GETTEXT:
      return OnGetText(window, wParam, lParam);
    case WM_SETFONT:
      return OnSetFont(window, wParam, lParam);
    case WM_GETDLGCODE:
      return OnGetDlgCode(window);
    case EM_SETSEL:
      return OnSetSel(window, wParam, lParam);
    case EM_GETSEL:
      return OnGetSel(window);
    case EM_REPLACESEL:
      return OnReplaceSel(window, lParam);
    case EM_LINESCROLL:
      return OnLineScroll(window, lParam);
    case EM_GETRECT:
      return OnGetRect(window, lParam);
    case EM_SETREADONLY:
      return OnSetReadOnly(window, wParam);
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_LINELENGTH:
    case EM_GETFIRSTVISIBLELINE:
    case EM_GETLINE:
      return OnLineQuery(window, message, wParam, lParam);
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
    case WM_CANCELMODE:
      return OnStateMessage(window, message, wParam);
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace controls
