// What the user's changes to an edit control go through: the limit and the room the control
// has, one step of undo, the case styles, the clipboard commands, the primary selection, and
// the road of a change
// (EN_MAXTEXT when something was refused, EN_UPDATE, the drawing, EN_CHANGE).
#pragma once

#include <string>
#include <string_view>

#include "types.h"
#include "user/controls/edit/edit_state.h"

namespace controls::edit {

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

// What the user selected becomes the host's primary selection; a password never does.
void OfferSelection(const EditState& state);
// The host's primary selection goes in at the caret, as a paste does.
void PastePrimarySelection(HWND window);

}  // namespace controls::edit
