// The edit control's handlers that live in files of their own: the keyboard and the scroll
// requests.
#pragma once

#include "types.h"
#include "user/controls/edit/edit_state.h"

namespace controls::edit {

LRESULT OnChar(HWND window, EditState& state, WPARAM code);
LRESULT OnKeyDown(HWND window, EditState& state, WPARAM key);
// WM_HSCROLL and WM_VSCROLL, from the parent or from the control's own scroll bar.
LRESULT OnScrollRequest(HWND window, EditState& state, UINT message, WPARAM code, LPARAM lParam);
LRESULT OnLineScroll(HWND window, EditState& state, LPARAM lParam);

}  // namespace controls::edit
