/*
 * Shows the program groups in a single window and carries out the commands that other programs
 * send it over DDE. Painting and double clicks both go through LayOut, which works out the cells
 * afresh from the shared ProgmanState, so what is drawn and what is hit agree. A command string
 * passes from OnExecute to Execute, which changes the groups, mirrors them on the desktop, saves
 * them and asks for a repaint. The groups are read from the store when a window is to be created,
 * and from then on the copy in memory is the one that counts.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "backend/keys.h"
#include "gdi/gdi.h"
#include "kernel/ansi_case.h"
#include "kernel/kernel.h"
#include "kernel/platform_programs.h"
#include "shell/associations.h"
#include "shell/progman.h"
#include "shell/progman_desktop.h"
#include "shell/progman_state.h"
#include "shell/shell.h"
#include "shell/shell_programs.h"
#include "shell/shell_state.h"
#include "user/message_box.h"
#include "user/register_class_once.h"
#include "user/resources.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr char kClassName[] = "Progman";
constexpr char kService[] = "PROGMAN";
constexpr int kCellWidth = 80;
// Room under the icon for a title of two lines ("Markolet Help" wraps).
constexpr int kCellHeight = 74;
constexpr int kCaptionHeight = 20;

struct ItemCell {
  std::size_t group;
  std::size_t item;
  RECT rect;
};

struct Layout {
  std::vector<RECT> openGroups;  // index: the group's place in the store, or an empty rect
  std::vector<ItemCell> items;
  std::vector<ItemCell> minimised;  // item is unused
};

// Open groups one below the other across the window, their items in rows; minimised groups as
// icons along the bottom, as the desktop of groups showed them.
Layout LayOut(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // A window narrower than one cell still gets one column, since perRow is a divisor below.
  const int perRow = client.right / kCellWidth > 0 ? client.right / kCellWidth : 1;
  const ProgmanGroups& groups = ProgramManager().groups;
  Layout layout;
  int top = 0;
  int iconLeft = 0;
  for (std::size_t g = 0; g < groups.groups.size(); ++g) {
    const ProgmanGroup& group = groups.groups[g];
    if (group.minimised) {
      // The empty rect keeps openGroups in step with the store, so Paint can index it by g.
      layout.openGroups.push_back(RECT{});
      layout.minimised.push_back(
          ItemCell{g, 0, RECT{iconLeft, client.bottom - kCellHeight, iconLeft + kCellWidth, client.bottom}});
      iconLeft += kCellWidth;
      continue;
    }
    // Rounds up: with a client width of 400, perRow is 5 and 7 items need (7 + 4) / 5 = 2 rows, a
    // frame 20 + 2 * 74 = 168 high. An empty group still gets the height of one row.
    const int rows = (static_cast<int>(group.items.size()) + perRow - 1) / perRow;
    const RECT frame{0, top, client.right, top + kCaptionHeight + (rows > 0 ? rows : 1) * kCellHeight};
    layout.openGroups.push_back(frame);
    for (std::size_t i = 0; i < group.items.size(); ++i) {
      const int x = static_cast<int>(i % perRow) * kCellWidth;
      const int y = frame.top + kCaptionHeight + static_cast<int>(i / perRow) * kCellHeight;
      layout.items.push_back(ItemCell{g, i, RECT{x, y, x + kCellWidth, y + kCellHeight}});
    }
    top = frame.bottom + 4;
  }
  return layout;
}

bool IsActive(std::size_t group) {
  ProgmanGroups& groups = ProgramManager().groups;
  // The active group is known by name; comparing addresses picks the very group that the name
  // finds, and no group is active when it finds none.
  return FindProgmanGroup(groups, groups.active) == &groups.groups[group];
}

// The icon the item's icon file names, when that is an installed program of the platform;
// else the icon of the program it opens: one of the platform's own (the help viewer's for a
// help file), or an installed program's own. Anything else shows the icon of every program.
HICON FindItemIcon(const ProgmanItem& item) {
  ProgmanIcons& icons = ProgramManager().icons;
  if (!item.iconFile.empty())
    if (const HICON icon = icons.Icon(item.iconFile, item.iconIndex)) return icon;
  HICON icon = 0;
  // A command that cannot be opened leaves icon at 0 and so ends at the default icon, as does
  // Program Manager itself, for which ShellProgramIcon gives 0.
  if (const DocumentOpening opening = OpeningCommandLine(item.command); opening.error == 0) {
    const std::string program = kernel::SplitCommandLine(opening.commandLine).program;
    const auto own = kernel::BuiltinProgramName(program);
    icon = own ? ShellProgramIcon(*own) : icons.Icon(program, item.iconIndex);
  }
  return icon ? icon : LoadIcon(0, IDI_APPLICATION);
}

HICON ItemIcon(const ProgmanItem& item) {
  // FindItemIcon is handed over as a callback, so ProgmanIcons decides whether the search is run;
  // the command, icon file and index are the values that search depends on.
  return ProgramManager().icons.ItemIcon(item.command, item.iconFile, item.iconIndex,
                                         [&] { return FindItemIcon(item); });
}

// A 32 pixel icon is centred by an offset of (80 - 32) / 2 = 24 and ends 36 below the cell's top;
// the label from 38 on has 74 - 38 = 36 pixels for its lines. The highlight colour shows only when
// selected, because only then is the background mode opaque.
void DrawLabelledIcon(HDC dc, const RECT& cell, HICON icon, const std::string& label, bool selected) {
  DrawIcon(dc, cell.left + (kCellWidth - 32) / 2, cell.top + 4, icon);
  RECT text{cell.left + 2, cell.top + 38, cell.right - 2, cell.bottom};
  SetBkMode(dc, selected ? OPAQUE : TRANSPARENT);
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawText(dc, label.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const Layout layout = LayOut(window);
  const ProgmanGroups& groups = ProgramManager().groups;
  for (std::size_t g = 0; g < groups.groups.size(); ++g) {
    if (groups.groups[g].minimised) continue;
    const RECT frame = layout.openGroups[g];
    FrameRect(dc, &frame, HBRUSH(GetStockObject(BLACK_BRUSH)));
    RECT caption{frame.left + 1, frame.top + 1, frame.right - 1, frame.top + kCaptionHeight};
    // A system colour's number plus one stands for its brush; the inactive caption's colour
    // follows the active one's, hence plus two.
    FillRect(dc, &caption, HBRUSH(COLOR_ACTIVECAPTION + (IsActive(g) ? 1 : 2)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsActive(g) ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(dc, groups.groups[g].name.c_str(), -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  for (const ItemCell& cell : layout.items) {
    const ProgmanItem& item = groups.groups[cell.group].items[cell.item];
    DrawLabelledIcon(dc, cell.rect, ItemIcon(item), item.title,
                     IsActive(cell.group) && cell.item == ProgramManager().selected);
  }
  for (const ItemCell& cell : layout.minimised)
    DrawLabelledIcon(dc, cell.rect, LoadIcon(0, IDI_APPLICATION), groups.groups[cell.group].name, false);
  EndPaint(window, &paint);
}

// Why an item's command did not start, for the user.
std::string StartProblem(UINT result, const std::string& program) {
  switch (result) {
    case SE_ERR_FNF: return "There is no file " + program + ".";
    case SE_ERR_PNF: return "There is no directory for " + program + ".";
    case SE_ERR_NOASSOC: return "No program opens " + program + ": none is associated with its extension.";
    default: return program + " is no program that can be started here.";
  }
}

// An item's command is a program with its command line, or a document, which the program
// associated with it opens. What cannot start is said.
void StartItem(std::size_t group, std::size_t item) {
  const ProgmanItem& started = ProgramManager().groups.groups[group].items[item];
  const kernel::CommandLineParts parts = kernel::SplitCommandLine(started.command);
  const UINT result = static_cast<UINT>(ShellExecute(ProgramManager().window, nullptr, parts.program.c_str(),
                                                     parts.arguments.c_str(), nullptr, SW_SHOWNORMAL));
  if (result >= 32) return;
  const std::string title = started.title;  // a copy: a command may change the groups meanwhile
  MessageBox(ProgramManager().window, StartProblem(result, parts.program).c_str(), title.c_str(),
             MB_OK | MB_ICONEXCLAMATION);
}

void OnDoubleClick(HWND window, POINT point) {
  const Layout layout = LayOut(window);
  for (const ItemCell& cell : layout.items)
    if (PtInRect(&cell.rect, point)) return StartItem(cell.group, cell.item);
  ProgmanGroups& groups = ProgramManager().groups;
  for (const ItemCell& cell : layout.minimised) {
    if (!PtInRect(&cell.rect, point)) continue;
    // Opening a group also makes it the active one, by name, and is saved at once so that the next
    // start finds it open.
    groups.groups[cell.group].minimised = false;
    groups.active = groups.groups[cell.group].name;
    WriteGroupStore(groups);
    InvalidateRect(window, nullptr, TRUE);
    return;
  }
}

void OnKey(HWND window, WPARAM key) {
  ProgmanState& state = ProgramManager();
  ProgmanGroup* active = FindProgmanGroup(state.groups, state.groups.active);
  if (active == nullptr || active->items.empty()) return;
  const std::size_t count = active->items.size();
  // The selection is kept apart from the groups, so it can lie beyond the active group's last
  // item; the test guards the index. Since active points into the groups' vector, the subtraction
  // gives its place there.
  if (key == VK_RETURN && state.selected < count) return StartItem(active - state.groups.groups.data(), state.selected);
  // Both directions wrap round: with 3 items, right from 2 gives 3 % 3 = 0 and left from 0 gives
  // (0 + 3 - 1) % 3 = 2. Adding count first keeps the unsigned index from falling below zero.
  if (key == VK_RIGHT || key == VK_DOWN) state.selected = (state.selected + 1) % count;
  else if (key == VK_LEFT || key == VK_UP) state.selected = (state.selected + count - 1) % count;
  else return;
  InvalidateRect(window, nullptr, TRUE);
}

bool NamesProgman(ATOM atom) {
  if (atom == 0) return true;  // any service, any topic
  char name[16];
  return GlobalGetAtomName(atom, name, sizeof name) > 0 && lstrcmpi(name, kService) == 0;
}

// A connection is answered during the broadcast, with atoms of our own that the client deletes.
void OnInitiate(HWND window, HWND client, LPARAM names) {
  if (!NamesProgman(LOWORD(names)) || !NamesProgman(HIWORD(names))) return;
  SendMessage(client, WM_DDE_ACK, WPARAM(window), MAKELPARAM(GlobalAddAtom(kService), GlobalAddAtom(kService)));
}

std::string ReadExecuteText(HGLOBAL memory) {
  const char* text = static_cast<const char*>(GlobalLock(memory));
  if (text == nullptr) return {};
  const DWORD size = GlobalSize(memory);
  // The length is bounded by the block's size, as the client's text may lack its terminating zero;
  // the copy outlives the lock.
  std::string copy(text, strnlen(text, size));
  GlobalUnlock(memory);
  return copy;
}

void MirrorOnDesktop(const ProgmanCommand& command, ProgmanGroups& groups) {
  const std::string name = kernel::AnsiUpperCopy(command.name);
  // The command has already been applied, so the group is named by the argument instead of being
  // looked up.
  if (name == "DELETEGROUP") return RemoveGroupFromDesktop(command.arguments[0]);
  if (name != "CREATEGROUP" && name != "ADDITEM") return;
  if (const ProgmanGroup* group = FindProgmanGroup(groups, groups.active)) MirrorGroupOnDesktop(*group);
}

// Every command of the string is carried out in turn until one is refused; the answer is
// positive only when all were carried out. What a command changed is mirrored on the desktop.
ProgmanOutcome Execute(const std::string& text) {
  const auto commands = ParseProgmanCommands(text);
  if (!commands) return ProgmanOutcome::Refused;
  ProgmanState& state = ProgramManager();
  ProgmanOutcome outcome = ProgmanOutcome::Done;
  for (const ProgmanCommand& command : *commands) {
    outcome = ApplyProgmanCommand(state.groups, command);
    // Exit ends the loop as well as a refusal, so commands after it are not carried out.
    if (outcome != ProgmanOutcome::Done) break;
    MirrorOnDesktop(command, state.groups);
  }
  // Also reached after a refusal: the commands before the refused one are not undone, so their
  // changes must be saved and shown.
  WriteGroupStore(state.groups);
  InvalidateRect(state.window, nullptr, TRUE);
  return outcome;
}

constexpr WORD kAckPositive = 0x8000;

void OnExecute(HWND window, HWND client, LPARAM lParam) {
  const HGLOBAL memory = HGLOBAL(HIWORD(lParam));
  const ProgmanOutcome outcome = Execute(ReadExecuteText(memory));
  // The block's handle goes back in the high word, from which the client knows which command was
  // answered. Exit counts as accepted.
  PostMessage(client, WM_DDE_ACK, WPARAM(window),
              MAKELPARAM(outcome == ProgmanOutcome::Refused ? 0 : kAckPositive, HIWORD(lParam)));
  if (outcome != ProgmanOutcome::Exit) return;
  // Posted after the acknowledgement, so the client sees its command answered before the
  // conversation ends.
  PostMessage(client, WM_DDE_TERMINATE, WPARAM(window), 0);
  DestroyWindow(window);
}

LRESULT ProgmanProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DDE_INITIATE: OnInitiate(window, HWND(wParam), lParam); return 0;
    case WM_DDE_EXECUTE: OnExecute(window, HWND(wParam), lParam); return 0;
    case WM_DDE_TERMINATE: PostMessage(HWND(wParam), WM_DDE_TERMINATE, WPARAM(window), 0); return 0;
    case WM_PAINT: Paint(window); return 0;
    case WM_LBUTTONDBLCLK: OnDoubleClick(window, POINT{LOWORD(lParam), HIWORD(lParam)}); return 0;
    case WM_KEYDOWN: OnKey(window, wParam); return 0;
    case WM_DESTROY:
      // A window of 0 makes the next start read the store and create the window again.
      ProgramManager().window = 0;
      ProgramManager().icons.Clear();
      return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

// The window's placement is the one written to progman.ini, when there is one.
RECT Placement() {
  char text[64];
  GetPrivateProfileString("Settings", "Window", "", text, sizeof text, "progman.ini");
  RECT rect{40, 40, 600, 400};
  int show = 0;
  // Numbers that are missing keep their defaults: "10 20" gives 10, 20, 600, 400, and an empty
  // text leaves a window 560 by 360.
  std::sscanf(text, "%d %d %d %d %d", &rect.left, &rect.top, &rect.right, &rect.bottom, &show);
  return rect;
}

UINT StartProgramManager(LPCSTR, UINT show) {
  ProgmanState& state = ProgramManager();
  if (state.window == 0) {
    WNDCLASS windowClass{};
    // Without this style the window would get no WM_LBUTTONDBLCLK, and OnDoubleClick would not
    // run.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ProgmanProc;
    windowClass.hCursor = LoadCursor(0, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!user::RegisterClassOnce(windowClass)) return 0;
    state.groups = ReadGroupStore();
    const RECT place = Placement();
    state.window = CreateWindow(kClassName, "Program Manager", WS_OVERLAPPEDWINDOW, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, 0, 0, 0, nullptr);
    if (state.window == 0) return 0;
  }
  ShowWindow(state.window, static_cast<int>(show));
  return 33;
}

}  // namespace

ProgmanState& ProgramManager() { return Shell().programManager.Get<ProgmanState>(); }

HWND ProgramManagerWindow() { return ProgramManager().window; }

void RegisterProgramManager() { kernel::RegisterBuiltinProgram("PROGMAN", StartProgramManager); }

}  // namespace shell
