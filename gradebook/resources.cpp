// The grade book's resources: the menu and accelerator table MARKOLET, the dialog templates,
// the program's icon, a ruled class sheet with a red tick, and the class file as the kind of
// document the desktop may open with it.
#include <string>
#include <vector>

#include "gradebook/document/grade_book.h"
#include "gradebook/markolet_ids.h"
#include "win16.h"

namespace {

// The base style of the controls in the dialogs below. WS_VISIBLE has to be given control by
// control: showing a dialog does not show a child that was created hidden, so a control without
// this bit would be missing from the screen although its id still answers.
constexpr DWORD SHOWN = WS_CHILD | WS_VISIBLE;
// An edit control draws no frame unless WS_BORDER asks for one. WS_TABSTOP lets the Tab key stop
// at the field. The radio buttons of the order dialog work differently: just the first has
// WS_TABSTOP, and the arrow keys move among the three, because WS_GROUP on the first opens their
// group and WS_GROUP on OK closes it.
constexpr DWORD FIELD = SHOWN | WS_BORDER | WS_TABSTOP;
// WS_VISIBLE can be absent here because DialogBox shows a modal dialog itself once WM_INITDIALOG
// is done. The print job's cancel dialog is made with CreateDialog, which does not do that, so its
// template spells out its own styles with WS_VISIBLE among them. WS_SYSMENU is absent too, so
// these captions carry no system menu and the dialogs are left by their buttons or the keyboard.
constexpr DWORD MODAL_WITH_CAPTION = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

// Eight rows of a name and a weight field; the fields alternate in the tab order, and the
// "%" signs and row numbers follow them from the last row up.
std::vector<resources::DialogControl> CategoryControls() {
  // Controls are created in list order, and that order is also the tab order, so moving an entry
  // changes how the Tab key travels. Here OK and Cancel come before the fields, although they
  // stand below them. The last four numbers are left, top, width and height in dialog units, which
  // scale with the dialog's font and are not pixels.
  std::vector<resources::DialogControl> controls{
      {"Category", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 29, 4, 31, 9},
      {"Weight", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 82, 4, 25, 9},
      {"OK", CATEGORIES_OK_ID, "button", SHOWN | BS_DEFPUSHBUTTON | WS_TABSTOP, 13, 134, 24, 14},
      {"Cancel", CATEGORIES_CANCEL_ID, "button", SHOWN | BS_PUSHBUTTON | WS_TABSTOP, 55, 134, 48, 14},
  };
  // Rows are 14 units apart and 11 high, which leaves a gap of 3. Row 0 starts at 17 and row 7 at
  // 17 + 14 * 7 = 115, ending at 126, just above the buttons at 134. A ninth row would run from
  // 129 to 140 and cover them, so more categories need lower buttons and a taller dialog.
  const auto rowTop = [](int row) { return 17 + 14 * row; };
  // A control's id is its column's first id plus the row, so the row can be had back by
  // subtraction: 113 - 111 = 2, the third category. With eight rows the names take 102 to 109 and
  // the weights 111 to 118. Ten rows would give the last name 111, the id of the first weight.
  for (int row = 0; row < MAX_CATEGORIES; ++row) {
    // Adding a name and its weight in the same pass makes Tab go across a row before it goes down
    // to the next. Both fields start empty in the template.
    controls.push_back({"", FIRST_CATEGORY_NAME_ID + row, "edit", FIELD | ES_LEFT, 14, rowTop(row), 58, 11});
    // Aligned right, so that the digits end next to the percent sign: the field spans 84 to 103
    // and the sign starts at 108.
    controls.push_back({"", FIRST_CATEGORY_WEIGHT_ID + row, "edit", FIELD | ES_RIGHT, 84, rowTop(row), 19, 11});
  }
  // These texts have no WS_TABSTOP and no & letter, so their backward order does not affect the
  // keyboard. They share STATIC_TEXT_ID, which means GetDlgItem cannot tell them apart; a text
  // that code must change needs an id of its own, as the task number in the weight dialog has.
  for (int row = MAX_CATEGORIES - 1; row >= 0; --row)
    controls.push_back({"%", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 108, rowTop(row), 6, 11});
  // Shown numbers start at 1 while rows and ids count from 0: row 7 reads "8." and belongs to the
  // name field 109. The text spans 4 to 12 and so ends before that field, which starts at 14.
  for (int row = MAX_CATEGORIES - 1; row >= 0; --row)
    controls.push_back({std::to_string(row + 1) + ".", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 4, rowTop(row), 8, 11});
  return controls;
}

// Constructed during static initialisation. Options must stay the second popup, because
// OPTIONS_POPUP_POSITION is 1. A key named after \t in a menu text is only displayed; the
// accelerator table makes it work, so the two change together. The radio buttons carry the ids 41
// to 43, which must stay consecutive since CheckRadioButton clears a range. They are
// BS_RADIOBUTTON, not the automatic kind, so a click shows no mark until ORDERDLGPROC sets it. The
// cancel dialog needs WS_SYSMENU for the system menu whose Close entry PRINTDLGPROC greys.
const resources::Registration Resources{
    resources::Menu{"MARKOLET",
                    {
                        resources::Popup("&File",
                                         {
                                             resources::Item("&New", CMD_NEW),
                                             resources::Item("&Open...", CMD_OPEN),
                                             resources::Item("&Save", CMD_SAVE),
                                             resources::Item("&Save &As...", CMD_SAVE_AS),
                                             resources::Separator(),
                                             resources::Item("&Print...", CMD_PRINT),
                                             resources::Separator(),
                                             resources::Item("E&xit", CMD_EXIT),
                                         }),
                        resources::Popup("&Options",
                                         {
                                             resources::Item("&Categories ...", CMD_CATEGORIES),
                                             resources::Item("&Min %...", CMD_MIN_PERCENT),
                                             resources::Item("&Task Weight\tCtrl+W", CMD_TASK_WEIGHT),
                                             resources::Separator(),
                                             resources::Item("&Insert Student\tCtrl+Shift+Ins", CMD_INSERT_STUDENT),
                                             resources::Item("&Delete Student\tCtrl+Shift+Del", CMD_DELETE_STUDENT),
                                         }),
                        resources::Popup("&Help",
                                         {
                                             resources::Item("&Contents", CMD_HELP_CONTENTS),
                                             resources::Item("&Search for Help on...", CMD_HELP_SEARCH),
                                             resources::Item("&How to Use Help", CMD_HELP_ON_HELP),
                                             resources::Separator(),
                                             resources::Item("&About Markolet...", CMD_ABOUT),
                                         }),
                    }},
    // Ctrl+W arrives as character 23, Ctrl+T as 20; Ctrl+W leaves the menu bar unhighlighted.
    // Inserting and deleting students take virtual keys that the cell editor has no use for:
    // Ctrl+Ins alone copies there, Shift+Del cuts, but with both modifiers neither means
    // anything, and a character key such as Ctrl+I would be the Tab the editor moves with.
    resources::Accelerators{"MARKOLET",
                            {{23, CMD_TASK_WEIGHT, FNOINVERT},
                             {20, CMD_OPEN_CATEGORY_LIST},
                             {VK_INSERT, CMD_INSERT_STUDENT, FVIRTKEY | FCONTROL | FSHIFT},
                             {VK_DELETE, CMD_DELETE_STUDENT, FVIRTKEY | FCONTROL | FSHIFT},
                             {VK_F1, CMD_HELP_CONTENTS, FVIRTKEY}}},
    resources::Dialog{.name = "ABOUTBOX", .x = 91, .y = 22, .width = 134, .height = 76,
                      .style = WS_POPUP | WS_DLGFRAME | DS_MODALFRAME, .controls = {
        {"OK", IDOK, "button", SHOWN | BS_DEFPUSHBUTTON, 48, 60, 37, 14},
        {"MARKOLET", STATIC_TEXT_ID, "static", SHOWN | SS_ICON, 11, 4, 16, 16},
        {"Markolet version 1.1", STATIC_TEXT_ID, "static", SHOWN | SS_CENTER, 36, 9, 79, 10},
    }},
    resources::Dialog{.name = "CATBOX", .x = 28, .y = 22, .width = 117, .height = 152,
                      .style = MODAL_WITH_CAPTION | WS_VISIBLE, .caption = "Categories",
                      .controls = CategoryControls()},
    resources::Dialog{.name = "MINBOX", .x = 11, .y = 61, .width = 91, .height = 70,
                      .style = MODAL_WITH_CAPTION, .caption = "Minimum Percent", .controls = {
        {"Enter minimum Task percentage to be used in calculations.", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT,
         6, 6, 82, 25},
        {"0", MIN_PERCENT_FIELD_ID, "edit", FIELD | ES_RIGHT | ES_NOHIDESEL, 61, 35, 17, 12},
        {"CANCEL", IDCANCEL, "button", SHOWN | BS_PUSHBUTTON | WS_TABSTOP, 41, 53, 43, 14},
        {"OK", IDOK, "button", SHOWN | BS_PUSHBUTTON | WS_TABSTOP, 7, 53, 24, 14},
        {"Minimum %", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 18, 38, 39, 8},
    }},
    resources::Dialog{.name = "WEIGHTBOX", .x = 57, .y = 49, .width = 77, .height = 51,
                      .style = MODAL_WITH_CAPTION, .caption = "Weight Factor", .controls = {
        {"1.00", WEIGHT_FIELD_ID, "edit", FIELD | ES_RIGHT | ES_NOHIDESEL, 52, 16, 20, 12},
        {"OK", IDOK, "button", SHOWN | BS_DEFPUSHBUTTON, 6, 36, 18, 12},
        {"Cancel", IDCANCEL, "button", SHOWN | BS_PUSHBUTTON, 37, 36, 36, 12},
        {"Weight Factor for", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 8, 4, 60, 8},
        {"Task #", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 4, 18, 22, 8},
        {"25", WEIGHT_TASK_NUMBER_ID, "static", SHOWN | SS_LEFT, 28, 18, 8, 8},
        {"is", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 40, 18, 8, 8},
    }},
    resources::Dialog{.name = PRINT_CANCEL_DIALOG, .x = 20, .y = 20, .width = 135, .height = 56,
                      .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                      .caption = "Markolet",
                      .controls = {
                          {"Printing", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 53, 4, 29, 9},
                          {"", PRINT_FILE_TITLE_ID, "static", SHOWN | SS_CENTER, 19, 16, 96, 12},
                          {"Cancel", PRINT_CANCEL_ID, "button", SHOWN | WS_TABSTOP | BS_PUSHBUTTON, 39, 37, 54, 13},
                      }},
    resources::Dialog{.name = ORDER_DIALOG, .x = 35, .y = 15, .width = 106, .height = 92,
                      .style = WS_POPUP | WS_DLGFRAME,
                      .controls = {
                          {"Print Report in ...", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 25, 4, 56, 8},
                          {"", ORDER_GROUP_ID, "button", SHOWN | BS_GROUPBOX | WS_GROUP, 8, 12, 90, 56},
                          {"&Screen Order", SCREEN_ORDER, "button", SHOWN | BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, 12, 20, 54, 12},
                          {"&Alphabetical Order", ALPHABETICAL_ORDER, "button", SHOWN | BS_RADIOBUTTON, 12, 34, 72, 12},
                          {"&Grade Order", GRADE_ORDER, "button", SHOWN | BS_RADIOBUTTON, 12, 48, 50, 12},
                          {"OK", IDOK, "button", SHOWN | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 12, 74, 24, 14},
                          {"Cancel", IDCANCEL, "button", SHOWN | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 60, 74, 40, 14},
                      }},
    resources::DocumentType{"application/x-markolet", "*.mkl", "Markolet class"},
    resources::Icon{"MARKOLET",
                    {{'k', RGB(0, 0, 0)},
                     {'w', RGB(255, 255, 255)},
                     {'g', RGB(128, 128, 128)},
                     {'b', RGB(0, 0, 255)},
                     {'y', RGB(255, 255, 128)},
                     {'r', RGB(255, 0, 0)}},
                    {
                 "                                ",
                 "                                ",
                 "     kkkkkkkkkkkkkkkkkkkkkkk    ",
                 "     kyyyyybyyyyybyyyybyyyykg   ",
                 "   kkkyyyyybyyyyybyyyybyyyykg   ",
                 "   kkkyyyyybyyyyybyyyybyyyykg   ",
                 "     kyyyyybyyyyybyyyybyyyykg   ",
                 "     kbbbbbbbbbbbbbbbbbbbbbkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kbbbbbbbbbbbbbbbbbbbbbkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkbbbbbbbbbbbbbbbbbbbrrkg   ",
                 "     kwwwwwbwwwwwbwwwwbwrrrkg   ",
                 "     kwwwwwbwwwwwbwwwwbrrrwkg   ",
                 "     kwwwwwbwwwwwbwwwwrrrwwkg   ",
                 "   kkkbbbbbbbbbbbbbbbrrrbbbkg   ",
                 "   kkkwwwwwbwwrrwbwwrrrwwwwkg   ",
                 "     kwwwwwbwwrrrbwrrrbwwwwkg   ",
                 "     kwwwwwbwwwrrrrrrwbwwwwkg   ",
                 "     kbbbbbbbbbbrrrrbbbbbbbkg   ",
                 "   kkkwwwwwbwwwwwrrwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kbbbbbbbbbbbbbbbbbbbbbkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kkkkkkkkkkkkkkkkkkkkkkkg   ",
                 "      ggggggggggggggggggggggg   ",
                 "                                ",
                    }},
};

}  // namespace
