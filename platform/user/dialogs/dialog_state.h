// What the dialog manager keeps of each dialog while it lives.
#pragma once

#include <vector>

#include "types.h"

namespace dialogs {

struct DialogRecord {
  DialogProc procedure = nullptr;
  HFONT font = 0;  // the template's font, made for this dialog and deleted with it; 0: system
  SIZE baseUnits{};
  HWND focusSaved = 0;     // the control to give the focus back to when the dialog is activated
  WORD defaultId = 0;      // the default push button's id, when hasDefaultId
  bool hasDefaultId = false;
  HWND defaultShown = 0;   // the push button drawn with the default border
  bool modal = false;      // a modal loop runs it
  bool ended = false;      // EndDialog was called; the modal loop ends with `result`
  int result = 0;
  std::vector<HWND> disabled;  // what a modal dialog disabled, to enable again when it ends
};

// The record of a live dialog; null for any other window.
DialogRecord* FindDialog(HWND dialog);
DialogRecord& AddDialog(HWND dialog);
void RemoveDialog(HWND dialog);

}  // namespace dialogs
