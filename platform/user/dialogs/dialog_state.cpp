#include "user/dialogs/dialog_state.h"

#include <map>

namespace dialogs {
namespace {

struct DialogManagerState {
  std::map<HWND, DialogRecord> dialogs;
};

DialogManagerState& State() {
  static DialogManagerState state;
  return state;
}

}  // namespace

DialogRecord* FindDialog(HWND dialog) {
  const auto found = State().dialogs.find(dialog);
  return found != State().dialogs.end() ? &found->second : nullptr;
}

DialogRecord& AddDialog(HWND dialog) { return State().dialogs[dialog] = DialogRecord{}; }

void RemoveDialog(HWND dialog) { State().dialogs.erase(dialog); }

}  // namespace dialogs
