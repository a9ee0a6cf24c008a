// The text of an edit control with its selection, apart from any window: what typing,
// deleting and moving the caret do to it. Lines are separated by "\r\n"; the caret never
// rests between the two characters of a line break.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace controls {

class EditText {
 public:
  struct Insertion {
    bool changed = false;  // the text is different afterwards
    bool cut = false;      // not all of it fitted within the limit
  };

  const std::string& Text() const { return text_; }
  std::size_t Length() const { return text_.size(); }

  // The selection runs from the anchor to the caret, in either order.
  std::size_t Caret() const { return caret_; }
  std::size_t SelectionStart() const;
  std::size_t SelectionEnd() const;
  bool HasSelection() const { return anchor_ != caret_; }
  std::string_view SelectedText() const;

  // Replaces all the text and puts the caret at its start.
  void SetText(std::string_view text);
  // Positions beyond the text mean its end.
  void Select(std::size_t anchor, std::size_t caret);
  // Moves the caret; with `extend` the anchor stays, else the selection collapses there.
  void MoveCaret(std::size_t position, bool extend);

  // Replaces the selection with as much of `text` as keeps the whole within `limit`
  // characters (a line break is not split); the caret ends after the inserted text.
  Insertion ReplaceSelection(std::string_view text, std::size_t limit);
  // Backspace and Delete: the selection, or else the character before or after the caret.
  bool DeleteBackward();
  bool DeleteForward();

  // Caret motion over whole characters (a line break counts as one).
  std::size_t PreviousPosition(std::size_t position) const;
  std::size_t NextPosition(std::size_t position) const;
  // Words are runs of characters other than blanks and line breaks.
  std::size_t PreviousWordStart(std::size_t position) const;
  std::size_t NextWordStart(std::size_t position) const;
  // The word (or run of blanks) that holds the character at `position`.
  std::pair<std::size_t, std::size_t> WordAround(std::size_t position) const;

 private:
  std::size_t Clamp(std::size_t position) const;
  void EraseSelection();

  std::string text_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
};

}  // namespace controls
