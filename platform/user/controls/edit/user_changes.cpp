#include "user/controls/edit/user_changes.h"

#include "kernel/kernel.h"
#include "user/controls/controls.h"
#include "user/controls/edit/clipboard_text.h"
#include "user/primary_selection.h"
#include "user/user.h"

namespace controls::edit {

void AnnounceChange(HWND window, EditState& state) {
  state.modified = true;
  KeepCaretInView(window, state);
  // The grade book marks its cell edited on EN_UPDATE, before the new text is drawn.
  NotifyParent(window, EN_UPDATE);
  if (!IsWindow(window)) return;
  Redraw(window, state);
  PlaceCaret(window, state);
  NotifyParent(window, EN_CHANGE);
}

// Without automatic scrolling a control takes no more text than it can show.
namespace {

bool TextFits(HWND window, const EditState& state) {
  const DWORD style = StyleOf(window);
  const MeasuredEdit measured(window, state);
  const EditLayout& layout = measured.layout();
  if (style & ES_MULTILINE) {
    return (style & ES_AUTOVSCROLL) || layout.LineCount() <= layout.VisibleLines();
  }
  if (style & ES_AUTOHSCROLL) return true;
  const RECT& format = layout.Format();
  return layout.LineWidth(0) <= format.right - format.left;
}

void Remember(EditState& state, const EditText& before, bool typing) {
  const bool continuesRun =
      typing && state.undo && state.typingEnd == before.Caret() && !before.HasSelection();
  if (!continuesRun) state.undo = before;
  state.typingEnd = typing ? std::optional(state.text.Caret()) : std::nullopt;
}

}  // namespace

void ReplaceAsUser(HWND window, EditState& state, std::string_view insertion, bool typing) {
  const EditText before = state.text;
  EditText::Insertion result = state.text.ReplaceSelection(insertion, state.limit);
  std::size_t kept = insertion.size();
  while (!TextFits(window, state) && kept > 0) {
    state.text = before;
    result = state.text.ReplaceSelection(insertion.substr(0, --kept), state.limit);
    result.cut = true;
  }
  if (result.cut) NotifyParent(window, EN_MAXTEXT);
  if (!IsWindow(window)) return;
  if (!result.changed) return;
  Remember(state, before, typing);
  AnnounceChange(window, state);
}

void DeleteAsUser(HWND window, EditState& state, bool forward) {
  if (IsReadOnly(window)) return;
  const EditText before = state.text;
  if (!(forward ? state.text.DeleteForward() : state.text.DeleteBackward())) return;
  Remember(state, before, false);
  AnnounceChange(window, state);
}

bool Undo(HWND window, EditState& state) {
  if (!state.undo || IsReadOnly(window)) return false;
  std::swap(*state.undo, state.text);
  state.typingEnd.reset();
  AnnounceChange(window, state);
  return true;
}

void ForgetUndo(EditState& state) {
  state.undo.reset();
  state.typingEnd.reset();
}

std::string InCaseOfStyle(HWND window, std::string text) {
  const DWORD style = StyleOf(window);
  if (style & (ES_UPPERCASE | ES_LOWERCASE)) {
    const auto convert = (style & ES_UPPERCASE) ? AnsiUpperBuff : AnsiLowerBuff;
    for (char& c : text) convert(&c, 1);  // a pasted text may be longer than a UINT counts
  }
  return text;
}

namespace {

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// What a paste of `text` puts in: a single-line control takes the first line only.
std::string PastedText(HWND window, std::string text) {
  std::string pasted = InCaseOfStyle(window, std::move(text));
  if (!IsMultiline(window)) pasted.resize(FirstLine(pasted).size());
  return pasted;
}

}  // namespace

void CopySelection(HWND window, const EditState& state) {
  if (state.passwordChar != '\0' || !state.text.HasSelection()) return;
  CopyTextToClipboard(window, state.text.SelectedText());
}

void ClearSelection(HWND window, EditState& state) {
  if (state.text.HasSelection()) DeleteAsUser(window, state, true);
}

// A password is neither copied nor cut: it would land on the clipboard in the clear.
void Cut(HWND window, EditState& state) {
  if (IsReadOnly(window) || state.passwordChar != '\0') return;
  CopySelection(window, state);
  ClearSelection(window, state);
}

void Paste(HWND window, EditState& state) {
  if (IsReadOnly(window)) return;
  ReplaceAsUser(window, state, PastedText(window, TextFromClipboard(window)));
}

void OfferSelection(const EditState& state) {
  if (state.passwordChar != '\0' || !state.text.HasSelection()) return;
  user::OfferPrimarySelection(state.text.SelectedText());
}

// Sent rather than applied, so that a program which subclasses the control sees this paste,
// which has no message of its own, as the replacement it is.
void PastePrimarySelection(HWND window) {
  if (IsReadOnly(window)) return;
  const std::string pasted = PastedText(window, user::PrimarySelectionText());
  SendMessage(window, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(pasted.c_str()));
}

}  // namespace controls::edit
