// The edit control's keyboard: typed characters, caret motion, deleting and the clipboard keys.
#include <algorithm>

#include "user/controls/controls.h"
#include "user/controls/edit/edit_handlers.h"
#include "user/controls/edit/user_changes.h"
#include "user/user.h"

namespace controls::edit {

// The control codes are handled ahead of the read-only test because copying must work in a
// read-only control too; Paste, Cut and Undo each test IsReadOnly themselves. What follows the
// switch only ever changes the text.
LRESULT OnChar(HWND window, EditState& state, WPARAM code) {
  const char c = static_cast<char>(code);
  const bool multiline = IsMultiline(window);
  switch (code) {
    case 0x03: CopySelection(window, state); return 0;  // Ctrl+C
    case 0x16: Paste(window, state); return 0;          // Ctrl+V
    case 0x18: Cut(window, state); return 0;            // Ctrl+X
    case 0x1A: Undo(window, state); return 0;           // Ctrl+Z
    default: break;
  }
  if (IsReadOnly(window)) return 0;
  if (code == VK_BACK) {
    DeleteAsUser(window, state, false);
  } else if (code == '\r' || code == '\n') {
    // Either code is stored as the pair CR LF. A single-line control swallows Enter and Tab
    // without a change.
    if (multiline) ReplaceAsUser(window, state, "\r\n");
  } else if (code == '\t') {
    if (multiline) ReplaceAsUser(window, state, "\t");
  } else if (static_cast<unsigned char>(c) >= 0x20 && code != 0x7F) {  // Ctrl+Backspace types 0x7F
    // The test looks at the unsigned byte, so characters from 0x80 up pass even where char is
    // signed. The final true marks typing: Remember then joins consecutive characters into one
    // undo step, while Enter and Tab each begin a new one.
    ReplaceAsUser(window, state, InCaseOfStyle(window, std::string(1, c)), true);
  }
  return 0;
}

namespace {

// Where the caret goes for a motion key; `extend` keeps the anchor.
std::size_t MotionTarget(HWND window, const EditState& state, WPARAM key, bool control, bool extend) {
  const EditText& text = state.text;
  const std::size_t caret = text.Caret();
  const bool multiline = IsMultiline(window);
  // A plain arrow key drops the selection at its near edge instead of moving on: with 2 to 5
  // selected, Left gives 2 and Right gives 5. With Ctrl the move is by word, from the caret.
  const bool collapse = text.HasSelection() && !extend && !control;
  switch (key) {
    case VK_LEFT:
      if (collapse) return text.SelectionStart();
      return control ? text.PreviousWordStart(caret) : text.PreviousPosition(caret);
    case VK_RIGHT:
      if (collapse) return text.SelectionEnd();
      return control ? text.NextWordStart(caret) : text.NextPosition(caret);
    default: break;
  }
  if (!multiline || control) {
    if (key == VK_HOME) return 0;
    if (key == VK_END) return text.Length();
  }
  // Only motion that depends on lines gets this far, so the other keys cost no measuring. `layout`
  // refers into `measured`, which must stay alive as long as it is used.
  const MeasuredEdit measured(window, state);
  const EditLayout& layout = measured.layout();
  const std::size_t current = layout.LineOf(caret);
  if (key == VK_HOME) return layout.Line(current).start;
  if (key == VK_END) return layout.LineEnd(current);
  // Up, Down, Page Up and Page Down move between lines, keeping the caret's x.
  const auto line = static_cast<long>(current);
  const long page = static_cast<long>(layout.VisibleLines());
  // The last case is Page Down by elimination, which holds because OnKeyDown lets only IsMotionKey
  // keys in.
  const long step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : page;
  const long target = std::clamp(line + step, 0L, static_cast<long>(layout.LineCount()) - 1);
  return layout.PositionInLine(static_cast<std::size_t>(target), layout.XOf(caret));
}

bool IsMotionKey(WPARAM key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT: return true;
    default: return false;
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

}  // namespace

LRESULT OnKeyDown(HWND window, EditState& state, WPARAM key) {
  const bool shift = KeyHeld(VK_SHIFT);
  const bool control = KeyHeld(VK_CONTROL);
  if (!IsMultiline(window)) {
    // Translated before the IsMotionKey test, so that MotionTarget never sees a vertical key from
    // a single-line control.
    key = SingleLineKey(key);
    if (key == VK_PRIOR || key == VK_NEXT) return 0;
  }
  if (IsMotionKey(key)) {
    state.text.MoveCaret(MotionTarget(window, state, key, control, shift), shift);
    ShowSelectionChange(window, state);
    if (shift) OfferSelection(state);
  } else if (key == VK_DELETE) {
    // Cut clears only an existing selection, so Shift+Delete without one leaves the text alone,
    // whereas plain Delete then takes the next character.
    if (shift) {
      Cut(window, state);
    } else {
      DeleteAsUser(window, state, true);
    }
  } else if (key == VK_INSERT) {
    if (control) CopySelection(window, state);
    if (shift) Paste(window, state);
  }
  return 0;
}

}  // namespace controls::edit
