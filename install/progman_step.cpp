/*
 * Writes Program Manager's window placement, then has it build the script's groups and items by
 * DDE commands. BuildProgmanGroups drives the step: each line of the groups section names a group,
 * and the script section of that same name lists its items. ProgmanWindow is the shared state:
 * ProgmanOpenGroup connects and sets it, the other commands are sent to it, and ProgmanFinish
 * clears it, so a group must be opened before anything else is sent.
 */
#include "install/progman_step.h"

#include "install/dde_window.h"
#include "install/install_ids.h"
#include "install/installer_globals.h"
#include "install/installer_texts.h"
#include "install/path_routines.h"
#include "install/progress_dialog.h"
#include "install/setup_script.h"

HWND ProgmanWindow;

namespace {

constexpr char PROGMAN[] = "PROGMAN";

// The formatted command, or FALSE when it would not fit its buffer. Every field is at most
// SCRIPT_TEXT_SIZE - 1 characters, so the whole text fits twice that.
template <class... Fields>
BOOL FormatCommand(LPSTR out, int size, LPCSTR format, Fields... fields) {
  char text[4 * SCRIPT_TEXT_SIZE];
  // The returned length leaves out the NUL, hence >=. The group commands add 15 characters to the
  // name: 112 make 127 and fit the 128 bytes, 113 make 128 and are refused with `out` untouched.
  if (wsprintf(text, format, fields...) >= size) return FALSE;
  lstrcpy(out, text);
  return TRUE;
}

UINT ExecuteGroupCommand(LPCSTR format, LPCSTR name) {
  char command[GROUP_COMMAND_SIZE];
  if (!FormatCommand(command, GROUP_COMMAND_SIZE, format, name)) return 0;
  return DdeExecute(ProgmanWindow, command);
}

}  // namespace

void WriteProgmanPlacement() {
  const HDC screen = GetDC(0);
  const int width = GetDeviceCaps(screen, HORZRES);
  const int height = GetDeviceCaps(screen, VERTRES);
  ReleaseDC(0, screen);
  char value[64];
  // A 640 by 480 screen gives "64 48 576 384 1".
  wsprintf(value, "%d %d %d %d 1", width / 10, height / 10, width - width / 10, height - 2 * (height / 10));
  WritePrivateProfileString("Settings", "Window", value, "progman.ini");
}

void ItemCommandLine(LPCSTR program, LPSTR out) {
  char line[2 * SCRIPT_TEXT_SIZE];
  wsprintf(line, "%s\\%s", static_cast<LPCSTR>(DestDir), static_cast<LPCSTR>(FileNamePart(program)));
  lstrcpyn(out, line, SCRIPT_TEXT_SIZE);
}

HWND ProgmanOpenGroup(LPCSTR name, BOOL replace) {
  // Only the first group connects; later ones reuse the conversation. The window stays disabled
  // against the user's clicks from here until ProgmanFinish enables it.
  if (ProgmanWindow == 0) {
    ProgmanWindow = DdeConnect(PROGMAN, PROGMAN);
    if (ProgmanWindow == 0) return 0;
    BringWindowToTop(ProgmanWindow);
    ShowWindow(ProgmanWindow, SW_RESTORE);
    EnableWindow(ProgmanWindow, FALSE);
  }
  // Deleted first so that items of an earlier installation do not stay in the group. The result is
  // ignored, since there may be no such group yet.
  if (replace) ExecuteGroupCommand("[deletegroup(%s)]", name);
  ExecuteGroupCommand("[creategroup(%s)]", name);
  return ProgmanWindow;
}

UINT ProgmanCreateGroup(LPCSTR name) { return ExecuteGroupCommand("[creategroup(%s)]", name); }

UINT ProgmanShowGroup(LPCSTR name) { return ExecuteGroupCommand("[showgroup(%s,2)]", name); }

UINT ProgmanAddItem(LPCSTR title, LPCSTR commandLine, LPCSTR iconFile, int iconIndex) {
  char command[ITEM_COMMAND_SIZE];
  if (!FormatCommand(command, ITEM_COMMAND_SIZE, "[additem(%s,\"%s\",%s,%d)]", commandLine, title,
                     iconFile == nullptr ? "" : iconFile, iconIndex))
    return 0;
  return DdeExecute(ProgmanWindow, command);
}

BOOL ProgmanFinish() {
  if (ProgmanWindow != 0) {
    EnableWindow(ProgmanWindow, TRUE);
    DdeExecute(ProgmanWindow, "[exitprogman(1)]");
  }
  ProgmanWindow = 0;
  DdeServerWindow = 0;
  return TRUE;
}

void ActivateOpenGroup() {
  char section[SCRIPT_TEXT_SIZE];
  for (ScriptLine line = FindScriptSection(nullptr, LoadText(TEXT_GROUPS_SECTION, section)); line != nullptr;
       line = NextScriptLine(line)) {
    char open[SCRIPT_TEXT_SIZE];
    if (!GetScriptField(line, 2, open)) continue;
    char name[SCRIPT_TEXT_SIZE];
    GetScriptField(line, 1, name);
    // The group exists by now, and Program Manager answers creategroup for an existing group by
    // activating it, not by making a second one.
    ProgmanCreateGroup(name);
    return;
  }
}

namespace {

void AddGroupItems(LPCSTR groupName) {
  for (ScriptLine line = FindScriptSection(nullptr, groupName); line != nullptr; line = NextScriptLine(line)) {
    char iconFile[SCRIPT_TEXT_SIZE];
    // A field can be present but empty, so the result alone does not prove an icon file was named.
    const BOOL hasIcon = GetScriptField(line, 3, iconFile) && iconFile[0] != '\0';
    char indexText[SCRIPT_TEXT_SIZE];
    // A missing field gives icon 0. The number is cut to a signed 16-bit value, so 65535 becomes
    // -1.
    const int index = GetScriptField(line, 4, indexText) ? static_cast<short>(ParseScriptNumber(indexText)) : 0;
    char title[SCRIPT_TEXT_SIZE];
    char program[SCRIPT_TEXT_SIZE];
    GetScriptField(line, 1, title);
    GetScriptField(line, 2, program);
    char commandLine[SCRIPT_TEXT_SIZE];
    ItemCommandLine(program, commandLine);
    SetProgressText(STATUS_LINE_3, "%s", static_cast<LPCSTR>(title));
    ProgmanAddItem(title, commandLine, hasIcon ? iconFile : nullptr, index);
  }
}

}  // namespace

UINT BuildProgmanGroups(HWND owner) {
  WriteProgmanPlacement();
  char section[SCRIPT_TEXT_SIZE];
  const ScriptLine groups = FindScriptSection(nullptr, LoadText(TEXT_GROUPS_SECTION, section));
  // Leaves before OpenProgressDialog, so no close is owed.
  if (groups == nullptr) return 0;
  OpenProgressDialog(owner, 0);
  char status[SCRIPT_TEXT_SIZE];
  SetProgressText(STATUS_LINE_1, "%s", static_cast<LPCSTR>(LoadText(TEXT_BUILDING_GROUPS, status)));
  SetProgressRange(CountScriptLines(groups));
  for (ScriptLine line = groups; line != nullptr; line = NextScriptLine(line)) {
    char name[SCRIPT_TEXT_SIZE];
    GetScriptField(line, 1, name);
    SetProgressText(STATUS_LINE_2, "%s", static_cast<LPCSTR>(name));
    // Without a conversation the items are skipped, but the bar still advances for the line.
    if (ProgmanOpenGroup(name, TRUE) != 0) AddGroupItems(name);
    AdvanceProgress(1);
  }
  if (ProgmanWindow != 0) {
    // A second pass, run once all groups are filled: groups whose field 2 is missing or empty get
    // showgroup, and ActivateOpenGroup comes last so that its group ends up active.
    for (ScriptLine line = groups; line != nullptr; line = NextScriptLine(line)) {
      char open[SCRIPT_TEXT_SIZE];
      if (GetScriptField(line, 2, open) && open[0] != '\0') continue;
      char name[SCRIPT_TEXT_SIZE];
      GetScriptField(line, 1, name);
      ProgmanShowGroup(name);
    }
    ActivateOpenGroup();
  }
  ProgmanFinish();
  return CloseProgressDialog();
}
