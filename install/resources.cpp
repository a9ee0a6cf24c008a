// The installer's resources: the string table, the install, insert-disk, copy-error and
// progress dialog templates, the program's icon and the Disk icon the insert-disk dialog shows.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "install/install_ids.h"
#include "win16.h"

namespace {

// The base of every control in the templates: a dialog's controls must be child windows, and
// without the visible bit they would be created hidden. Labels, status lines and the bar use it
// without a tab stop, so the Tab key passes them by.
constexpr DWORD SHOWN = WS_CHILD | WS_VISIBLE;
// Each button adds its kind: BS_DEFPUSHBUTTON marks the one that Enter presses, which is Continue,
// OK or Retry. The progress dialog has no such button, only a plain Cancel.
constexpr DWORD BUTTON = SHOWN | WS_TABSTOP;
// Shared by the two edit fields. The destination field adds ES_UPPERCASE, which turns typed
// letters into capitals; the disk path field keeps them as typed.
constexpr DWORD FIELD = SHOWN | WS_TABSTOP | WS_BORDER | ES_LEFT;
// There is no WS_VISIBLE here, so a dialog made with CreateDialog stays hidden until it is shown,
// as OpenProgressDialog does. DS_SETFONT says that the template names a font, so each template
// must give a size and a face. Positions and sizes are in dialog units, which scale with that
// font: another font resizes the whole dialog.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// The texts that name a value of the setup script, replaced by it when a dialog opens.
constexpr const char* CAPTION_REFERENCE = "dialog.caption";

// The letters used in the pictures below. Both icons share this table, though 'r' occurs only in
// the arrow. A space has no entry because it stands for a transparent pixel; a new letter in a
// picture needs its colour here.
const std::vector<resources::IconColor> DISK_COLOURS{{'k', RGB(0, 0, 0)},
                                                     {'w', RGB(255, 255, 255)},
                                                     {'g', RGB(192, 192, 192)},
                                                     {'b', RGB(0, 0, 128)},
                                                     {'r', RGB(255, 0, 0)}};

// A diskette, as the insert-disk dialog shows it.
const std::vector<std::string> DISKETTE{
    "                                ",
    "                                ",
    "   kkkkkkkkkkkkkkkkkkkkkkkkkk   ",
    "   kbbbbbggggggggggggggbbbbbk   ",
    "   kbbbbbggggggggggggggbbbbbk   ",
    "   kbbbbbgggggggggkkgggbbbbbk   ",
    "   kbbbbbgggggggggkkgggbbbbbk   ",
    "   kbbbbbgggggggggkkgggbbbbbk   ",
    "   kbbbbbgggggggggkkgggbbbbbk   ",
    "   kbbbbbgggggggggkkgggbbbbbk   ",
    "   kbbbbbggggggggggggggbbbbbk   ",
    "   kbbbbbggggggggggggggbbbbbk   ",
    "   kbbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kbbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kbbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwkkkkkkkkkkkkkkkkwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwkkkkkkkkkkkkkkkkwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwkkkkkkkkkkkkkkkkwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbwwwwwwwwwwwwwwwwwwwwbbk   ",
    "   kbbbbbbbbbbbbbbbbbbbbbbbbk   ",
    "   kkkkkkkkkkkkkkkkkkkkkkkkkk   ",
    "                                ",
    "                                ",
};

// The program's icon: the diskette with an arrow pointing down over its lower right corner; the
// arrow's empty pixels are transparent, so that it stands clear of the disk.
std::vector<std::string> DisketteWithArrow() {
  // The arrow is 12 columns by 13 rows and the picture 32 by 32. From column 20 it reaches column
  // 31, the last one, so it cannot move further right without making the rows longer.
  constexpr std::size_t kLeft = 20;
  // From row 18 the 13 arrow rows end at row 30, one below the disk's bottom edge in row 29. A
  // value above 19 would index past the picture's last row.
  constexpr std::size_t kTop = 18;
  constexpr const char* kArrow[] = {
      "    rrrr    ",
      "    rrrr    ",
      "    rrrr    ",
      "    rrrr    ",
      "    rrrr    ",
      "    rrrr    ",
      "    rrrr    ",
      "    rrrr    ",
      " rrrrrrrrrr ",
      "  rrrrrrrr  ",
      "   rrrrrr   ",
      "    rrrr    ",
      "     rr     ",
  };
  // Works on a copy, because the Disk icon uses DISKETTE without the arrow.
  std::vector<std::string> rows = DISKETTE;
  // Exactly 12 characters are replaced by 12, so every row stays 32 wide; an arrow row of another
  // length would shift the pixels after it. Spaces overwrite as well: in row 18, columns 20 to 23
  // become transparent, 24 to 27 red and 28 to 31 transparent, which removes the disk's black edge
  // at column 28.
  for (std::size_t row = 0; row < std::size(kArrow); ++row) rows[kTop + row].replace(kLeft, 12, kArrow[row]);
  return rows;
}

// Built during static initialisation, in order of definition, so DISK_COLOURS and DISKETTE must
// stay above it. A DOS error's text stands at TEXT_DOS_ERROR plus its code: 5 gives "Access
// denied; unable to copy file". Codes without an entry, such as 7, load as empty text through
// LoadText, and the base entry is a format that takes the number. Section names here must match
// the script's. The classes "PRO" and "stext" must be registered before the progress dialog is
// created, or its creation fails.
const resources::Registration Resources{
    resources::StringTable{{
        {TEXT_COPYING, "Copying %s"},
        {TEXT_COPYING_FILES, "Setup is copying files..."},
        {TEXT_DISKS_SECTION, "disks"},
        {TEXT_COPY_LIST_SECTION, "app.copy.appstuff"},
        {TEXT_GROUPS_SECTION, "progman.groups"},
        {TEXT_LOW_DISK_SPACE,
         "Insufficient disk space; exit Setup and delete one or more files to increase available disk space.\n"},
        {TEXT_NO_SCRIPT,
         "Cannot find the SETUP.INF file necessary to run Setup; check to ensure that the file is on the default "
         "path."},
        {TEXT_NO_MEMORY,
         "Insufficient memory to run Setup; close one or more Windows applications to increase available memory and "
         "try again."},
        {TEXT_BUILDING_GROUPS, "Building Program Manager Groups..."},
        {TEXT_CONFIRM_EXIT, "Application installation is not yet complete.\nAre you sure you want to exit Install ?"},
        {TEXT_INSTALL_ERROR, "Install Error"},
        {TEXT_SPACE_REFERENCE, "needed.space.minspace"},
        {TEXT_NO_DESTINATION_SPACE, "Insufficent disk space on\nspecified destination drive."},
        {TEXT_SCRIPT_NAME, "appsetup.inf"},
        {TEXT_DEFAULT_DIRECTORY_REFERENCE, "data.defdir"},
        {TEXT_COMPLETE, "Application installation complete."},
        {TEXT_DOS_ERROR, "DOS Error #%d"},
        {TEXT_DOS_ERROR + 2, "File not found; unable to copy file"},
        {TEXT_DOS_ERROR + 3, "Path not found; unable to copy file"},
        {TEXT_DOS_ERROR + 4, "Too many open files"},
        {TEXT_DOS_ERROR + 5, "Access denied; unable to copy file"},
        {TEXT_DOS_ERROR + 8, "Insufficient memory"},
        {TEXT_DOS_ERROR + 15, "Disk drive invalid"},
        {TEXT_DOS_ERROR + 29, "Write error; unable to copy file"},
        {TEXT_NETWORK_ERROR, "Network error; unable to copy file"},
    }},
    resources::Dialog{.name = INSTALL_DIALOG, .x = 23, .y = 32, .width = 234, .height = 114, .style = DIALOG_STYLE,
                      .caption = CAPTION_REFERENCE, .fontSize = 8, .fontName = "Helv", .controls = {
        {"Installing Application:", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 22, 5, 102, 10},
        {"Continue", IDOK, "button", BUTTON | BS_DEFPUSHBUTTON, 46, 85, 42, 12},
        {"Setup will install the application into the following directory, which it will create on your hard disk.",
         103, "static", SHOWN | SS_LEFT, 22, 17, 200, 16},
        {"If you want to install the application in a different directory and/or drive. Type the name of the "
         "directory.", 104, "static", SHOWN | SS_LEFT, 22, 37, 192, 16},
        {"Click Continue to begin the installation.", 105, "static", SHOWN | SS_LEFT, 22, 57, 162, 8},
        {"Copy to:", 107, "static", SHOWN | SS_LEFT, 22, 71, 30, 8},
        {"", DESTINATION_FIELD, "edit", FIELD | ES_UPPERCASE, 56, 69, 152, 12},
        {"Cancel", IDCANCEL, "button", BUTTON | BS_PUSHBUTTON, 136, 85, 42, 12},
    }},
    resources::Dialog{.name = DISK_DIALOG, .x = 11, .y = 18, .width = 182, .height = 76, .style = DIALOG_STYLE,
                      .caption = CAPTION_REFERENCE, .fontSize = 8, .fontName = "Helv", .controls = {
        {"", DISK_PATH_FIELD, "edit", FIELD, 5, 36, 167, 12},
        {"OK", IDOK, "button", BUTTON | BS_DEFPUSHBUTTON, 98, 54, 35, 14},
        {"Cancel", IDCANCEL, "button", BUTTON | BS_PUSHBUTTON, 137, 54, 35, 14},
        {"Setup needs the following disk", 110, "static", SHOWN | SS_LEFT, 37, 1, 143, 12},
        {"", DISK_LABEL_TEXT, "static", SHOWN | SS_LEFT, 37, 10, 135, 8},
        {"Disk", DISK_ICON, "static", SHOWN | SS_ICON, 5, 1, 18, 21},
    }},
    resources::Dialog{.name = COPY_ERROR_DIALOG, .x = 11, .y = 18, .width = 160, .height = 60, .style = DIALOG_STYLE,
                      .caption = "File Copy Error", .fontSize = 8, .fontName = "Helv", .controls = {
        {"", ERROR_MESSAGE_TEXT, "static", SHOWN | SS_CENTER, 1, 5, 158, 36},
        {"&Retry", ERROR_RETRY_BUTTON, "button", BUTTON | BS_DEFPUSHBUTTON, 22, 43, 36, 14},
        {"&Ignore", ERROR_IGNORE_BUTTON, "button", BUTTON | BS_PUSHBUTTON, 62, 43, 36, 14},
        {"&Exit", ERROR_EXIT_BUTTON, "button", BUTTON | BS_PUSHBUTTON, 100, 43, 36, 14},
    }},
    resources::Dialog{.name = PROGRESS_DIALOG, .x = 52, .y = 30, .width = 196, .height = 105, .style = DIALOG_STYLE,
                      .caption = CAPTION_REFERENCE, .fontSize = 8, .fontName = "Helv", .controls = {
        {"Text", PROGRESS_BAR, "PRO", SHOWN, 5, 65, 180, 15},
        {"Text", STATUS_LINE_1, "stext", SHOWN | 0x0080, 3, 4, 189, 10},
        {"Text", STATUS_LINE_2, "stext", SHOWN | 0x0080, 3, 16, 190, 10},
        {"Text", STATUS_LINE_3, "stext", SHOWN | 0x0080, 3, 28, 190, 10},
        {"Text", STATUS_LINE_4, "stext", SHOWN | 0x0080, 3, 40, 190, 10},
        {"Press F3 to exit Install.", STATIC_TEXT_ID, "static", SHOWN | SS_LEFT, 4, 53, 177, 9},
        {"Cancel", IDCANCEL, "button", BUTTON | BS_PUSHBUTTON, 75, 86, 41, 14},
    }},
    // No window class of the installer shows an icon; the program's is for the host.
    resources::Icon{"INSTALL", DISK_COLOURS, DisketteWithArrow()},
    resources::Icon{"Disk", DISK_COLOURS, DISKETTE},
};

}  // namespace
