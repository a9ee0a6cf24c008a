/*
 * Builds the two print dialogs in memory as resources::Dialog values, a new one on each call, for
 * the code that runs them. Both start from a common frame and then receive their list of controls,
 * whose order matters: it sets the tab order, the radio groups and the control a label's shortcut
 * leads to.
 */
#include "commdlg/print_dialog_template.h"

#include "user/controls/controls.h"
#include "user/dialogs/dialogs.h"
#include "user/message_box.h"
#include "user/styles.h"

namespace commdlg {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;
// WS_GROUP on each push button ends the group before it, so arrow keys do not run from one button
// to the next.
constexpr DWORD kButton = kChild | WS_TABSTOP | WS_GROUP;
// Has neither WS_GROUP nor WS_TABSTOP: the first radio button of a set adds both, and the others
// then belong to its group.
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON;
// Does not restrict typing to digits, so what the box holds must be checked when it is read.
constexpr DWORD kNumber = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// DS_SETFONT goes with the font size and name that Frame fills in.
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

resources::Dialog Frame(const char* caption, int width, int height) {
  resources::Dialog dialog;
  dialog.x = 36;
  dialog.y = 24;
  dialog.width = width;
  dialog.height = height;
  dialog.style = kDialog;
  dialog.caption = caption;
  dialog.fontSize = 8;
  dialog.fontName = "Helv";
  return dialog;
}

}  // namespace

resources::Dialog PrintDialogTemplate() {
  resources::Dialog dialog = Frame("Print", 224, 112);
  // From the "&All" button to the first edit box, whose WS_GROUP ends it, the radio buttons form
  // one group. SS_NOPREFIX shows an '&' in a printer's name as it is instead of as a shortcut
  // mark.
  dialog.controls = {
      {"Printer:", -1, "static", kLabel, 6, 6, 32, 9},
      {"", kPrinterName, "static", kLabel | SS_NOPREFIX, 40, 6, 120, 9},
      {"Print Range", kRangeGroup, "button", kChild | BS_GROUPBOX, 6, 20, 150, 64},
      {"&All", kRangeAll, "button", kRadio | WS_GROUP | WS_TABSTOP, 12, 32, 70, 12},
      {"S&election", kRangeSelection, "button", kRadio, 12, 44, 70, 12},
      {"&Pages", kRangePages, "button", kRadio, 12, 56, 70, 12},
      {"&From:", kFromLabel, "static", kLabel, 22, 70, 20, 9},
      {"", kFromPage, "edit", kNumber | WS_GROUP, 42, 68, 26, 12},
      {"&To:", kToLabel, "static", kLabel, 76, 70, 14, 9},
      {"", kToPage, "edit", kNumber | WS_GROUP, 92, 68, 26, 12},
      {"&Copies:", kCopiesLabel, "static", kLabel, 6, 94, 30, 9},
      {"", kCopies, "edit", kNumber | WS_GROUP, 38, 92, 26, 12},
      {"Collate Cop&ies", kCollate, "button", kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 76, 93, 74, 12},
      {"OK", IDOK, "button", kButton | BS_DEFPUSHBUTTON, 168, 6, 50, 14},
      {"Cancel", IDCANCEL, "button", kButton | BS_PUSHBUTTON, 168, 24, 50, 14},
      {"&Setup...", kSetupButton, "button", kButton | BS_PUSHBUTTON, 168, 46, 50, 14},
  };
  return dialog;
}

resources::Dialog PrintSetupTemplate() {
  resources::Dialog dialog = Frame("Print Setup", 218, 74);
  // The combo box's height of 60 includes its opened list, which is why 50 + 60 may exceed the
  // dialog's height of 74.
  dialog.controls = {
      {"Printer", -1, "button", kChild | BS_GROUPBOX, 6, 4, 150, 64},
      {"&Default Printer", kDefaultPrinter, "button", kRadio | WS_GROUP | WS_TABSTOP, 12, 14, 130, 12},
      {"", kDefaultPrinterName, "static", kLabel | SS_NOPREFIX, 22, 26, 130, 9},
      {"Specific &Printer:", kSpecificPrinter, "button", kRadio, 12, 38, 130, 12},
      {"", kPrinterList, "combobox", kChild | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 22, 50, 130, 60},
      {"OK", IDOK, "button", kButton | BS_DEFPUSHBUTTON, 162, 6, 50, 14},
      {"Cancel", IDCANCEL, "button", kButton | BS_PUSHBUTTON, 162, 24, 50, 14},
  };
  return dialog;
}

}  // namespace commdlg
