/*
 * Builds the dialog's template in memory for FileDialog::Run to create the window from. Open and
 * Save As share one layout and differ only in the default caption and the label over the file
 * types.
 */
#include "commdlg/file_dialog_template.h"

#include "user/controls/controls.h"
#include "user/dialogs/dialogs.h"
#include "user/message_box.h"
#include "user/styles.h"

namespace commdlg {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;
// Without LBS_NOTIFY the lists would not report the clicks and double clicks that
// FileDialog::Command acts on.
constexpr DWORD kList = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD kDropDown = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr DWORD kButton = kChild | WS_TABSTOP | WS_GROUP;

}  // namespace

resources::Dialog FileDialogTemplate(DialogKind kind, LPCSTR caption) {
  const bool open = kind == DialogKind::Open;
  resources::Dialog dialog;
  dialog.x = 36;
  dialog.y = 24;
  dialog.width = 264;
  dialog.height = 134;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.caption = caption ? caption : open ? "Open" : "Save As";
  dialog.fontSize = 8;
  dialog.fontName = "Helv";
  // The order here is the tab order, and a label's mnemonic moves to the next control that takes
  // the focus, so each label must stay ahead of its own. Only the file list has LBS_SORT: the
  // directory list must keep the order it was filled in, which listedDirectories_ follows.
  // SS_NOPREFIX shows an "&" in a directory name as it is.
  dialog.controls = {
      {"File &Name:", kFileNameLabel, "static", kLabel, 6, 6, 90, 9},
      {"", kFileNameEdit, "edit", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 6, 16, 90, 12},
      {"", kFileList, "listbox", kList | LBS_SORT, 6, 32, 90, 68},
      {"&Directories:", -1, "static", kLabel, 110, 6, 92, 9},
      {"", kDirectoryText, "static", kLabel | SS_NOPREFIX, 110, 18, 92, 9},
      {"", kDirectoryList, "listbox", kList, 110, 32, 92, 68},
      {open ? "List Files of &Type:" : "Save File as &Type:", kFileTypeLabel, "static", kLabel, 6, 104, 90, 9},
      {"", kFileTypeBox, "combobox", kDropDown, 6, 114, 90, 36},
      {"Dri&ves:", kDriveLabel, "static", kLabel, 110, 104, 92, 9},
      {"", kDriveBox, "combobox", kDropDown, 110, 114, 92, 68},
      {"OK", IDOK, "button", kButton | BS_DEFPUSHBUTTON, 208, 6, 50, 14},
      {"Cancel", IDCANCEL, "button", kButton | BS_PUSHBUTTON, 208, 24, 50, 14},
      {"&Read Only", kReadOnlyBox, "button", kButton | BS_AUTOCHECKBOX, 208, 68, 50, 12},
  };
  return dialog;
}

}  // namespace commdlg
