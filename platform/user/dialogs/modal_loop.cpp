/*
 * Runs a modal dialog from its first showing to its destruction and returns its result. RunModal
 * disables the other windows, shows the dialog, pumps messages, enables what was disabled and
 * destroys the dialog. The DialogRecord links these steps: it holds the `ended` flag and result
 * that the loop looks for, and the list of windows to enable again.
 */
#include "user/dialogs/modal_loop.h"

#include <vector>

#include "user/dialogs/dialog_state.h"
#include "user/dialogs/dialogs.h"
#include "user/host_input.h"
#include "user/user.h"

namespace dialogs {
namespace {

BOOL CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

void Disable(DialogRecord& record, HWND window) {
  // Only a window that was enabled is recorded, so one already disabled beforehand stays disabled
  // afterwards.
  if (window != 0 && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    record.disabled.push_back(window);
  }
}

void KeepAway(HWND dialog, KeptAway keptAway) {
  const HWND owner = GetParent(dialog);
  std::vector<HWND> windows;
  if (keptAway == KeptAway::Owner) {
    windows.push_back(owner);
  } else {
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  }
  for (HWND window : windows) {
    // A window's WM_ENABLE may destroy the dialog.
    DialogRecord* record = FindDialog(dialog);
    if (record == nullptr) return;
    if (window != dialog) Disable(*record, window);
  }
}

int Loop(HWND dialog) {
  MSG message;
  for (;;) {
    // Looked up again on each turn, since dispatching may remove the record. `ended` is tested
    // before GetMessage, so a dialog ended before the loop starts returns without waiting for a
    // message.
    const DialogRecord* record = FindDialog(dialog);
    if (record == nullptr) return -1;
    if (record->ended) return record->result;
    if (!GetMessage(&message, 0, 0, 0)) {
      // The program is ending: the quit message is left for the loop that waits for it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return -1;
    }
    if (!IsDialogMessage(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
}

}  // namespace

void GiveBackKeptAway(HWND dialog) {
  DialogRecord* record = FindDialog(dialog);
  if (record == nullptr) return;
  // The list is emptied before any window is enabled, so a repeated call finds nothing left to do.
  const std::vector<HWND> disabled = std::move(record->disabled);
  record->disabled.clear();
  for (HWND window : disabled) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
}

int RunModal(HWND dialog, KeptAway keptAway) {
  const user::ModalSection modal;
  if (DialogRecord* record = FindDialog(dialog)) record->modal = true;
  KeepAway(dialog, keptAway);
  if (const DialogRecord* record = FindDialog(dialog); record != nullptr && !record->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
  }
  const int result = Loop(dialog);
  // The owner must be enabled before the dialog is destroyed, or it could not be activated in its
  // place.
  GiveBackKeptAway(dialog);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

}  // namespace dialogs
