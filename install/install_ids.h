// The one home of the installer's numbers: dialog templates, control ids, commands and texts.
#pragma once

#include "win16.h"

// Dialog templates.
inline constexpr int INSTALL_DIALOG = 11;
inline constexpr int DISK_DIALOG = 16;
inline constexpr int COPY_ERROR_DIALOG = 19;
inline constexpr int PROGRESS_DIALOG = 400;

// The command posted to SetupWindow when the user asks to leave while copying.
inline constexpr WPARAM IDM_EXITREQUEST = 7;

// Controls.
inline constexpr int STATIC_TEXT_ID = -1;
inline constexpr int DESTINATION_FIELD = 200;  // install dialog
inline constexpr int DISK_PATH_FIELD = 11;     // insert-disk dialog
inline constexpr int DISK_LABEL_TEXT = 12;
inline constexpr int DISK_ICON = 105;
inline constexpr int ERROR_MESSAGE_TEXT = 4001;  // copy-error dialog
inline constexpr int ERROR_EXIT_BUTTON = 4;
inline constexpr int ERROR_RETRY_BUTTON = 5;
inline constexpr int ERROR_IGNORE_BUTTON = 6;
inline constexpr int PROGRESS_BAR = 401;  // progress dialog
inline constexpr int STATUS_LINE_1 = 4001;
inline constexpr int STATUS_LINE_2 = 4002;
inline constexpr int STATUS_LINE_3 = 4003;
inline constexpr int STATUS_LINE_4 = 4004;

// Texts of the string table.
inline constexpr UINT TEXT_COPYING = 317;
inline constexpr UINT TEXT_COPYING_FILES = 319;
inline constexpr UINT TEXT_DISKS_SECTION = 329;
inline constexpr UINT TEXT_COPY_LIST_SECTION = 332;
inline constexpr UINT TEXT_GROUPS_SECTION = 354;
inline constexpr UINT TEXT_LOW_DISK_SPACE = 359;
inline constexpr UINT TEXT_NO_SCRIPT = 372;
inline constexpr UINT TEXT_NO_MEMORY = 393;
inline constexpr UINT TEXT_BUILDING_GROUPS = 431;
inline constexpr UINT TEXT_CONFIRM_EXIT = 432;
inline constexpr UINT TEXT_INSTALL_ERROR = 433;
inline constexpr UINT TEXT_SPACE_REFERENCE = 434;
inline constexpr UINT TEXT_NO_DESTINATION_SPACE = 435;
inline constexpr UINT TEXT_SCRIPT_NAME = 436;
inline constexpr UINT TEXT_DEFAULT_DIRECTORY_REFERENCE = 437;
inline constexpr UINT TEXT_COMPLETE = 438;
// The text of DOS error code c is 20000 + c; 20000 itself formats codes without their own.
inline constexpr UINT TEXT_DOS_ERROR = 20000;
inline constexpr UINT TEXT_NETWORK_ERROR = 20032;
inline constexpr UINT LAST_DOS_ERROR_CODE = 32;

// The caption of the start-up and completion message boxes, kept in the program itself.
inline constexpr const char* SETUP_CAPTION = "Setup Application";
