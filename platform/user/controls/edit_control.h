// The state of one edit control and what its handlers share: the layout of its text, the
// road of a change (the limit, EN_UPDATE, the drawing, EN_CHANGE) and the clipboard commands.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "types.h"
#include "user/controls/child_scroll_bar.h"
#include "user/controls/control_support.h"
#include "user/controls/edit_layout.h"
#include "user/controls/edit_text.h"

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

std::shared_ptr<EditState> CreateEditState(HWND window);
std::shared_ptr<EditState> FindEditState(HWND window);
void DestroyEditState(HWND window);

bool IsMultiline(HWND window);
bool IsReadOnly(HWND window);
// A multi-line control that does not scroll sideways wraps its lines to its width.
bool Wraps(HWND window);
// The rectangle the text is shown in.
RECT FormatRect(HWND window, const EditState& state);

// Everything that needs the font: the layout of the text on a DC of the control.
class MeasuredEdit {
 public:
  MeasuredEdit(HWND window, const EditState& state)
      : dc_(window, state.font),
        layout_(dc_.get(), FormatRect(window, state), state.text, state.passwordChar, Wraps(window)) {}
  const EditLayout& layout() const { return layout_; }

 private:
  ControlDC dc_;
  EditLayout layout_;
};

void PlaceCaret(HWND window, const EditState& state);
void KeepCaretInView(HWND window, EditState& state);
void UpdateScrollBar(HWND window, const EditState& state);
void Redraw(HWND window);
// The caret or selection moved: scrolled into view, drawn, the caret placed.
void ShowSelectionChange(HWND window, EditState& state);
// The text changed: EN_UPDATE, the drawing, EN_CHANGE.
void AnnounceChange(HWND window, EditState& state);
// Replaces the selection with as much of `insertion` as the limit and the control's size
// allow, and tells the parent what happened. `typing` joins it to a run of typing for undo.
void ReplaceAsUser(HWND window, EditState& state, std::string_view insertion, bool typing = false);
// Backspace and Delete: the selection, or the character before or after the caret.
void DeleteAsUser(HWND window, EditState& state, bool forward);
// Puts back the text of before the last change; false when there is nothing to undo.
bool Undo(HWND window, EditState& state);
void ForgetUndo(EditState& state);

// The case styles apply to what the user types and pastes.
std::string InCaseOfStyle(HWND window, std::string text);

void CopySelection(HWND window, const EditState& state);
void ClearSelection(HWND window, EditState& state);
void Cut(HWND window, EditState& state);
void Paste(HWND window, EditState& state);

// The handlers that live in files of their own.
LRESULT OnChar(HWND window, WPARAM code);
LRESULT OnKeyDown(HWND window, WPARAM key);
// WM_HSCROLL and WM_VSCROLL, from the parent or from the control's own scroll bar.
LRESULT OnScrollRequest(HWND window, UINT message, WPARAM code, LPARAM lParam);
LRESULT OnLineScroll(HWND window, LPARAM lParam);

}  // namespace controls::edit
