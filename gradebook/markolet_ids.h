// The grade book's numbers, shared by its resources, its window procedure and its dialog
// procedures: menu and accelerator commands, the main window's child ids, the dialog
// templates and their control ids. A number changed here changes everywhere at once.
#pragma once

#include "win16.h"

// Menu commands (WM_COMMAND without a control handle).
constexpr WPARAM CMD_NEW = 1;
constexpr WPARAM CMD_OPEN = 2;
constexpr WPARAM CMD_SAVE = 3;
constexpr WPARAM CMD_SAVE_AS = 4;
constexpr WPARAM CMD_PRINT = 5;
constexpr WPARAM CMD_HELP_CONTENTS = 6;
constexpr WPARAM CMD_EXIT = 7;
constexpr WPARAM CMD_HELP_SEARCH = 8;
constexpr WPARAM CMD_HELP_ON_HELP = 9;
constexpr WPARAM CMD_CATEGORIES = 13;
constexpr WPARAM CMD_TASK_WEIGHT = 14;
constexpr WPARAM CMD_MIN_PERCENT = 22;
constexpr WPARAM CMD_ABOUT = 30;
constexpr WPARAM CMD_INSERT_STUDENT = 201;
constexpr WPARAM CMD_DELETE_STUDENT = 202;
// Only an accelerator gives this one (Ctrl+T): open the category list.
constexpr WPARAM CMD_OPEN_CATEGORY_LIST = 15;

// The menu bar's popups by position; WM_INITMENUPOPUP names them so.
constexpr int OPTIONS_POPUP_POSITION = 1;

// The help file and its topics.
constexpr char HELP_FILE[] = "Markolet.hlp";
constexpr DWORD HELP_CONTENTS_CONTEXT = 10;
constexpr DWORD HELP_SEARCH_CONTEXT = 23;

// The main window's children.
constexpr int VERTICAL_SCROLL_BAR_ID = 0;
constexpr int HORIZONTAL_SCROLL_BAR_ID = 1;
constexpr int CATEGORY_BOX_ID = 2;
constexpr int CELL_EDITOR_ID = 3;
constexpr int CORNER_LABEL_ID = 4;
constexpr int FINAL_LABEL_ID = 5;

// Dialog templates, asked for by these names (resource names match without regard to case).
constexpr char ABOUT_DIALOG[] = "AboutBox";
constexpr char CATEGORIES_DIALOG[] = "CatBox";
constexpr char MIN_PERCENT_DIALOG[] = "MinBox";
constexpr char WEIGHT_DIALOG[] = "WeightBox";
constexpr char PRINT_CANCEL_DIALOG[] = "PRINTDLGBOX";
constexpr char ORDER_DIALOG[] = "ORDERBOX";

// Controls of the dialogs; static texts that nobody addresses are -1.
constexpr int STATIC_TEXT_ID = -1;

// Categories: OK, Cancel, and a name and a weight field for each of the eight categories.
constexpr int CATEGORIES_OK_ID = 100;
constexpr int CATEGORIES_CANCEL_ID = 101;
constexpr int FIRST_CATEGORY_NAME_ID = 102;
constexpr int FIRST_CATEGORY_WEIGHT_ID = 111;
constexpr int CATEGORY_WEIGHT_CHARS = 2;

// Minimum Percent: the percent field, OK and Cancel as IDOK and IDCANCEL.
constexpr int MIN_PERCENT_FIELD_ID = 103;
constexpr int MIN_PERCENT_CHARS = 2;

// Weight Factor: the task number shown and the factor field, OK and Cancel as IDOK and IDCANCEL.
constexpr int WEIGHT_TASK_NUMBER_ID = 301;
constexpr int WEIGHT_FIELD_ID = 302;
constexpr int WEIGHT_CHARS = 5;

// The print job's cancel dialog: the file title shown and Cancel.
constexpr int PRINT_FILE_TITLE_ID = 10;
constexpr int PRINT_CANCEL_ID = 101;

// The order dialog: its group box and its radio buttons, whose ids are the orders themselves.
constexpr int ORDER_GROUP_ID = 106;
constexpr WORD SCREEN_ORDER = 41;
constexpr WORD ALPHABETICAL_ORDER = 42;
constexpr WORD GRADE_ORDER = 43;
