// The state of one edit control and how it is shown: the rectangle and layout of its text,
// the caret, the scroll bar and the redrawing that every handler shares.
#pragma once

#include <cstddef>
#include <optional>

#include "types.h"
#include "user/controls/child_scroll_bar.h"
#include "user/controls/control_support.h"
#include "user/controls/edit/edit_layout.h"
#include "user/controls/edit/edit_text.h"

namespace controls::edit {

inline constexpr std::size_t kDefaultLimit = 30000;
inline constexpr std::size_t kLargestLimit = 0xFFFF;

struct EditState {
  EditText text;
  EditScroll scroll;
  HFONT font = 0;
  std::size_t limit = kDefaultLimit;
  char passwordChar = '\0';
  bool modified = false;
  bool focused = false;
  bool tracking = false;  // a mouse selection is being dragged
  ChildScrollBar scrollBar;
  // One step of undo: the text before the last change, a run of typing counting as one
  // change; undoing again redoes.
  std::optional<EditText> undo;
  std::optional<std::size_t> typingEnd;  // where the run of typing that `undo` began has got to
};

bool IsMultiline(HWND window);
bool IsReadOnly(HWND window);
// A multi-line control that does not scroll sideways wraps its lines to its width.
bool Wraps(HWND window);
// The rectangle the text is shown in.
RECT FormatRect(HWND window, const EditState& state);

EditAlignment AlignmentOf(HWND window);

// Everything that needs the font: the layout of the text on a DC of the control.
class MeasuredEdit {
 public:
  MeasuredEdit(HWND window, const EditState& state)
      : dc_(window, state.font),
        layout_(dc_.get(), FormatRect(window, state), state.text, state.passwordChar, Wraps(window),
                AlignmentOf(window)) {}
  const EditLayout& layout() const { return layout_; }

 private:
  ControlDC dc_;
  EditLayout layout_;
};

void PlaceCaret(HWND window, const EditState& state);
void KeepCaretInView(HWND window, EditState& state);
void UpdateScrollBar(HWND window, const EditState& state);
void Redraw(HWND window, const EditState& state);
// The caret or selection moved: scrolled into view, drawn, the caret placed.
void ShowSelectionChange(HWND window, EditState& state);

}  // namespace controls::edit
