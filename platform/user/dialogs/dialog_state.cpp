/*
 * Keeps the dialogs' records in a map inside the shared user state. Map nodes do not move, so a
 * DialogRecord pointer outlives changes to other dialogs, but not RemoveDialog.
 */
#include "user/dialogs/dialog_state.h"

#include <map>

#include "user/user_state.h"

namespace dialogs {
namespace {

struct DialogManagerState {
  std::map<HWND, DialogRecord> dialogs;
};

DialogManagerState& State() { return user::User().dialogs.Get<DialogManagerState>(); }

}  // namespace

DialogRecord* FindDialog(HWND dialog) {
  const auto found = State().dialogs.find(dialog);
  return found != State().dialogs.end() ? &found->second : nullptr;
}

// Adding a handle again resets its record to the defaults.
DialogRecord& AddDialog(HWND dialog) { return State().dialogs[dialog] = DialogRecord{}; }

void RemoveDialog(HWND dialog) { State().dialogs.erase(dialog); }

}  // namespace dialogs
