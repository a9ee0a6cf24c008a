/*
 * Runs a small program with a menu and an accelerator table and checks which commands its keys
 * produce. The driver presses keys, the program's loop offers each message to TranslateAccelerator
 * first, and the window procedure records the menu, command and character messages in a shared
 * list. The tests clear that list between keys and compare it with what they expect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "process/program_driver.h"
#include "user/resources.h"
#include "user/user.h"

namespace {

constexpr HINSTANCE kProgram{1};

// Entries without FVIRTKEY match a character: Ctrl+W arrives as 23, W being the 23rd letter, and
// Ctrl+T as 20. Those with FVIRTKEY match the key together with its modifiers. Commands 15 and 41
// have no menu item.
const resources::Registration kResources{
    resources::Menu{"KEYTEST", {
        resources::Popup("&File", {resources::Item("&Open...", 2)}),
        resources::Popup("&Options", {
            resources::Item("&Task Weight\tCtrl+W", 14),
            resources::Item("&Zoom\tShift+F5", 40),
        }),
    }},
    resources::Accelerators{"KEYTEST", {
        {23, 14, FNOINVERT},
        {20, 15},
        {VK_F5, 40, FVIRTKEY | FSHIFT},
        {VK_F6, 41, FVIRTKEY | FCONTROL},
    }},
};

struct Seen {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen;
// Read at each WM_INITMENUPOPUP, so a test need only set it before pressing the key.
bool grayTaskWeight = false;
HWND mainWindow = 0;

LRESULT KeyTestProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITMENUPOPUP:
      // As the grade book does: the item is gray while the current cell holds a name.
      EnableMenuItem(static_cast<HMENU>(wParam), 14, MF_BYCOMMAND | (grayTaskWeight ? MF_GRAYED : MF_ENABLED));
      // Falls through so that the popup message is recorded too.
      [[fallthrough]];
    case WM_INITMENU:
    case WM_COMMAND:
    case WM_CHAR:
      seen.push_back({message, wParam, lParam});
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

int KeyTestProgram(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = KeyTestProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "KeyTest";
  RegisterClass(&windowClass);
  mainWindow = CreateWindow("KeyTest", "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0,
                            LoadMenu(instance, "KEYTEST"), instance, nullptr);
  // The table is registered as KEYTEST; names are matched without regard to case.
  const HACCEL keys = LoadAccelerators(instance, "KeyTest");
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    // A translated message must go no further, or the window would get the key as well as the
    // command. Ctrl+W passes here first as a key press, and matches when TranslateMessage has made
    // a WM_CHAR of it.
    if (TranslateAccelerator(mainWindow, keys, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return static_cast<int>(message.wParam);
}

std::vector<UINT> CommandsSeen() {
  std::vector<UINT> commands;
  for (const Seen& each : seen) {
    if (each.message == WM_COMMAND) commands.push_back(each.wParam);
  }
  return commands;
}

TEST(ServicesAccelerators, KeysBecomeTheirCommands) {
  constexpr host::Modifiers kCtrl{.ctrl = true};
  constexpr host::Modifiers kShift{.shift = true};
  constexpr host::Modifiers kCtrlShift{.shift = true, .ctrl = true};
  // Modifiers must match exactly: F5 alone or with Ctrl+Shift is not Shift+F5. A gray item
  // swallows its command.
  const struct {
    UINT vk;
    host::Modifiers modifiers;
    bool gray;
    std::vector<UINT> commands;
  } cases[] = {
      {'W', kCtrl, false, {14}},
      {'T', kCtrl, false, {15}},
      {VK_F5, kShift, false, {40}},
      {VK_F5, {}, false, {}},
      {VK_F5, kCtrlShift, false, {}},
      {VK_F6, kCtrl, false, {41}},
      {'W', kCtrl, true, {}},
      {'W', {}, false, {}},
  };
  // The program has made its window by the time the constructor returns, and it runs on through
  // all the cases.
  host::ProgramDriver driver(KeyTestProgram, "");
  ASSERT_NE(mainWindow, nullptr);
  for (const auto& c : cases) {
    seen.clear();
    grayTaskWeight = c.gray;
    driver.Key(c.vk, c.modifiers);
    EXPECT_EQ(CommandsSeen(), c.commands) << "key " << c.vk << (c.gray ? " with the item gray" : "");
  }
}

TEST(ServicesAccelerators, TheMenuIsBroughtUpToDateBeforeTheCommand) {
  host::ProgramDriver driver(KeyTestProgram, "");
  const HMENU menu = GetMenu(mainWindow);
  const HMENU options = GetSubMenu(menu, 1);
  ASSERT_NE(options, nullptr);
  driver.Key('W', {.ctrl = true});
  // Options is the popup at position 1, hence MAKELONG(1, 0). In WM_COMMAND the high word 1 marks
  // an accelerator, and the low word 0 means no control.
  const std::vector<Seen> expected = {
      {WM_INITMENU, static_cast<WPARAM>(menu), 0},
      {WM_INITMENUPOPUP, static_cast<WPARAM>(options), MAKELONG(1, 0)},
      {WM_COMMAND, 14, MAKELONG(0, 1)},
  };
  EXPECT_EQ(seen, expected) << "and the translated character never arrives as WM_CHAR";

  seen.clear();
  driver.Key(VK_F6, {.ctrl = true});
  EXPECT_EQ(seen, (std::vector<Seen>{{WM_COMMAND, 41, MAKELONG(0, 1)}})) << "a command without an item";
}

TEST(ServicesAccelerators, NothingIsTranslatedWithoutAWindowATableOrAMessage) {
  MSG message;
  message.message = WM_CHAR;
  message.wParam = 23;
  // The message would match the entry for 23, so it is the missing window that stops it.
  EXPECT_FALSE(TranslateAccelerator(0, LoadAccelerators(kProgram, "KEYTEST"), &message));
  EXPECT_FALSE(TranslateAccelerator(0, 0, &message));
  EXPECT_FALSE(TranslateAccelerator(0, LoadAccelerators(kProgram, "KEYTEST"), nullptr));
}

}  // namespace
