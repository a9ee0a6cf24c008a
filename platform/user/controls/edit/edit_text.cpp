/*
 * Edits a string through an anchor and a caret, which are offsets into it. Positions from callers
 * pass through Clamp before they are stored or used for motion, so both offsets stay within the
 * text and out of the middle of a line break. Insertion and deletion share EraseSelection, which
 * leaves anchor and caret together at the place of the removed text.
 */
#include "user/controls/edit/edit_text.h"

#include <algorithm>

namespace controls {

namespace {

bool IsWordCharacter(char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

}  // namespace

std::size_t EditText::SelectionStart() const { return std::min(anchor_, caret_); }
std::size_t EditText::SelectionEnd() const { return std::max(anchor_, caret_); }

std::string_view EditText::SelectedText() const {
  return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

std::size_t EditText::Clamp(std::size_t position) const {
  position = std::min(position, text_.size());
  // In "a\r\nb" position 2 lies between the two characters of the break and becomes 1.
  if (position > 0 && position < text_.size() && text_[position - 1] == '\r' && text_[position] == '\n') {
    --position;
  }
  return position;
}

void EditText::SetText(std::string_view text) {
  text_.assign(text);
  anchor_ = caret_ = 0;
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
}

void EditText::MoveCaret(std::size_t position, bool extend) {
  caret_ = Clamp(position);
  if (!extend) anchor_ = caret_;
}

void EditText::EraseSelection() {
  const std::size_t start = SelectionStart();
  text_.erase(start, SelectionEnd() - start);
  anchor_ = caret_ = start;
}

EditText::Insertion EditText::ReplaceSelection(std::string_view text, std::size_t limit) {
  // The selected characters make room for the new ones: 10 characters with 4 selected and a limit
  // of 8 keep 6, which leaves room for 2. Inserting "a\r\nb" then adds only "a".
  const std::size_t kept = text_.size() - (SelectionEnd() - SelectionStart());
  const std::size_t room = limit > kept ? limit - kept : 0;
  Insertion result;
  if (text.size() > room) {
    result.cut = true;
    std::size_t fits = room;
    // Half a line break would leave a lone carriage return in the text.
    if (fits > 0 && text[fits - 1] == '\r' && text[fits] == '\n') --fits;
    text = text.substr(0, fits);
  }
  // Must be worked out before EraseSelection, which collapses the selection.
  result.changed = HasSelection() || !text.empty();
  EraseSelection();
  text_.insert(caret_, text);
  anchor_ = caret_ = caret_ + text.size();
  return result;
}

bool EditText::DeleteBackward() {
  if (!HasSelection()) {
    if (caret_ == 0) return false;
    // Selects the character before the caret so that the common erase removes it; a line break
    // goes as a whole, because PreviousPosition steps over both its characters.
    anchor_ = PreviousPosition(caret_);
  }
  EraseSelection();
  return true;
}

bool EditText::DeleteForward() {
  if (!HasSelection()) {
    if (caret_ == text_.size()) return false;
    anchor_ = NextPosition(caret_);
  }
  EraseSelection();
  return true;
}

std::size_t EditText::PreviousPosition(std::size_t position) const {
  position = Clamp(position);
  if (position == 0) return 0;
  if (position >= 2 && text_[position - 2] == '\r' && text_[position - 1] == '\n') {
    return position - 2;
  }
  return position - 1;
}

std::size_t EditText::NextPosition(std::size_t position) const {
  position = Clamp(position);
  if (position >= text_.size()) return text_.size();
  if (text_[position] == '\r' && position + 1 < text_.size() && text_[position + 1] == '\n') {
    return position + 2;
  }
  return position + 1;
}

// Skips blanks and line breaks first, then the word before them: from 6 in "one two" it goes to 4,
// and from 4 to 0.
std::size_t EditText::PreviousWordStart(std::size_t position) const {
  position = Clamp(position);
  while (position > 0 && !IsWordCharacter(text_[position - 1])) --position;
  while (position > 0 && IsWordCharacter(text_[position - 1])) --position;
  return position;
}

std::size_t EditText::NextWordStart(std::size_t position) const {
  position = Clamp(position);
  while (position < text_.size() && IsWordCharacter(text_[position])) ++position;
  while (position < text_.size() && !IsWordCharacter(text_[position])) ++position;
  return Clamp(position);
}

std::pair<std::size_t, std::size_t> EditText::WordAround(std::size_t position) const {
  position = Clamp(position);
  // At the end of the text the last character stands in, so that a double click behind the last
  // word still selects it.
  if (position == text_.size() && position > 0) --position;
  if (position >= text_.size()) return {position, position};
  const bool word = IsWordCharacter(text_[position]);
  if (!word && (text_[position] == '\r' || text_[position] == '\n')) return {position, position};
  // The run stops at line breaks even when it consists of blanks, so it never reaches into another
  // line.
  const auto same = [&](char c) { return IsWordCharacter(c) == word && c != '\r' && c != '\n'; };
  std::size_t start = position;
  std::size_t end = position;
  while (start > 0 && same(text_[start - 1])) --start;
  while (end < text_.size() && same(text_[end])) ++end;
  return {start, end};
}

}  // namespace controls
