/*
 * Turns window styles and edit state into a layout and uses it to place the caret, scroll and set
 * the scroll bar. The functions that need measurements build a fresh MeasuredEdit, so they follow
 * the current text, font and styles. They meet in the state's scroll offsets, which
 * KeepCaretInView changes and the others read.
 */
#include "user/controls/edit/edit_state.h"

#include "gdi/gdi.h"
#include "user/controls/controls.h"
#include "user/user.h"

namespace controls::edit {

namespace {

constexpr int kBorderMargin = 2;

}  // namespace

bool IsMultiline(HWND window) { return (StyleOf(window) & ES_MULTILINE) != 0; }
bool IsReadOnly(HWND window) { return (StyleOf(window) & ES_READONLY) != 0; }

bool Wraps(HWND window) {
  const DWORD style = StyleOf(window);
  return (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL);
}

EditAlignment AlignmentOf(HWND window) {
  switch (StyleOf(window) & (ES_CENTER | ES_RIGHT)) {
    case ES_CENTER: return EditAlignment::Center;
    case ES_RIGHT: return EditAlignment::Right;
    default: return EditAlignment::Left;
  }
}

// The text keeps off a border; without one it uses the whole client area, as a cell editor
// one line high needs.
RECT FormatRect(HWND window, const EditState& state) {
  RECT client;
  GetClientRect(window, &client);
  // The scroll bar's width comes off before the border margin, so the text keeps its distance from
  // the bar too.
  client.right -= state.scrollBar.Width();
  if (StyleOf(window) & WS_BORDER) InflateRect(&client, -kBorderMargin, -1);
  return client;
}

void PlaceCaret(HWND window, const EditState& state) {
  // The system has one caret for the focused window, so an unfocused control must not move it.
  if (!state.focused) return;
  const MeasuredEdit measured(window, state);
  const POINT point = measured.layout().PointOf(state.text.Caret(), state.scroll);
  SetCaretPos(point.x, point.y);
}

void KeepCaretInView(HWND window, EditState& state) {
  const DWORD style = StyleOf(window);
  const bool multiline = (style & ES_MULTILINE) != 0;
  const MeasuredEdit measured(window, state);
  measured.layout().KeepInView(state.text.Caret(), state.scroll, (style & ES_AUTOHSCROLL) != 0, multiline);
}

void UpdateScrollBar(HWND window, const EditState& state) {
  if (!state.scrollBar.Exists()) return;
  const MeasuredEdit measured(window, state);
  const EditLayout& layout = measured.layout();
  const std::size_t lines = layout.LineCount();
  const std::size_t visible = layout.VisibleLines();
  // The largest top line that still fills the view: 12 lines with 5 visible give 7.
  const int maximum = lines > visible ? static_cast<int>(lines - visible) : 0;
  state.scrollBar.Update(window, true, maximum, static_cast<int>(state.scroll.topLine));
}

void Redraw(HWND window, const EditState& state) {
  RedrawNow(window);
  UpdateScrollBar(window, state);
}

void ShowSelectionChange(HWND window, EditState& state) {
  // Scrolling comes first, because the scroll bar and the caret's place are both computed from the
  // new offsets.
  KeepCaretInView(window, state);
  Redraw(window, state);
  PlaceCaret(window, state);
}

}  // namespace controls::edit
