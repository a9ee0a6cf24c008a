/*
 * Shows message boxes from small programs run under a driver, and checks their buttons, keys,
 * icons, layout and effect on other windows. Globals carry data both ways: a test sets the request
 * before it constructs the driver, and the program functions leave window handles and later states
 * for the test to read. The constructor returns while the box is showing; the test then answers it
 * with keys or clicks, and the program's return value is available as the exit code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/allocation_failures.h"
#include "kernel/drives.h"
#include "kernel/files.h"
#include "process/program_driver.h"
#include "user/controls/controls.h"
#include "user/message_box.h"
#include "user/resources.h"
#include "user/user.h"

namespace {

constexpr char kDialogClass[] = "#32770";

// What the program under test shows; set before the driver starts it.
struct BoxRequest {
  // Only pointers are kept, so the strings must outlive the program that shows them.
  const char* text = "Save current changes in (untitled)?";
  const char* caption = "Markolet";
  UINT type = MB_OK;
};
// Keeps its values from one test to the next; a test that sets only the type shows the text and
// caption it finds here.
BoxRequest request;

int ShowRequestedBox(HINSTANCE, HINSTANCE, LPSTR, int) {
  return MessageBox(0, request.text, request.caption, request.type);
}

// Returns at most 255 characters; longer text comes back cut.
std::string TextOf(HWND window) {
  char text[256] = "";
  GetWindowText(window, text, sizeof text);
  return text;
}

// In screen coordinates, so rectangles of different windows can be compared and used to read
// pixels from the driver's screen.
RECT RectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

// The default argument is evaluated at each call and so follows the current request. A null
// caption matches a dialog with any title.
HWND ShowingBox(const char* caption = request.caption) { return FindWindow(kDialogClass, caption); }

TEST(ServicesMessageBox, EachTypeShowsItsButtonsInOrderWithTheirTexts) {
  const struct {
    UINT type;
    std::vector<int> buttons;
  } cases[] = {
      {MB_OK, {IDOK}},
      {MB_OKCANCEL, {IDOK, IDCANCEL}},
      {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
      {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
      {MB_YESNO, {IDYES, IDNO}},
      {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
  };
  // Indexed by button id, from IDOK = 1 to IDNO = 7; index 0 is unused.
  const char* labels[] = {"", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No"};
  for (const auto& c : cases) {
    request.type = c.type;
    host::ProgramDriver driver(ShowRequestedBox, "");
    const HWND box = ShowingBox();
    ASSERT_NE(box, nullptr) << "type " << c.type;
    EXPECT_EQ(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)), request.text);
    // Below any position on the screen, so a first button at 0 would still pass.
    int previousLeft = -1;
    for (int id : c.buttons) {
      const HWND button = GetDlgItem(box, id);
      ASSERT_NE(button, nullptr) << "type " << c.type << " button " << id;
      EXPECT_EQ(TextOf(button), labels[id]);
      EXPECT_GT(RectOf(button).left, previousLeft) << "buttons stand left to right";
      const RECT place = RectOf(button);
      // Four pixels in from the left edge at half height, a spot expected to lie inside the border
      // and clear of the label.
      const host::Pixel face = driver.Screen().At(place.left + 4, (place.top + place.bottom) / 2);
      EXPECT_EQ(face, host::PixelFromColor(GetSysColor(COLOR_BTNFACE))) << "button " << id << " is drawn";
      previousLeft = RectOf(button).left;
    }
    for (int id = IDOK; id <= IDNO; ++id) {
      if (std::find(c.buttons.begin(), c.buttons.end(), id) == c.buttons.end()) {
        EXPECT_EQ(GetDlgItem(box, id), nullptr) << "type " << c.type << " has no button " << id;
      }
    }
    EXPECT_EQ(GetFocus(), GetDlgItem(box, c.buttons.front())) << "the first button is the default";
    // Answered, so that the program ends by itself before the next one starts.
    driver.Key(VK_RETURN);
    EXPECT_EQ(driver.ExitCode(), c.buttons.front());
  }
}

struct Press {
  UINT vk;
  host::Modifiers modifiers{};
};

TEST(ServicesMessageBox, KeyboardAnswers) {
  constexpr host::Modifiers kShift{.shift = true};
  constexpr host::Modifiers kAlt{.alt = true};
  // Tab moves from Yes to No, and Shift+Tab wraps from Yes round to Cancel. A letter answers with
  // or without Alt. In the case of Escape and then N, Escape must leave the box open for N to
  // answer.
  const struct {
    UINT type;
    std::vector<Press> keys;
    int answer;
  } cases[] = {
      {MB_OK, {{VK_RETURN}}, IDOK},
      {MB_OK, {{VK_ESCAPE}}, IDOK},
      {MB_OKCANCEL, {{VK_ESCAPE}}, IDCANCEL},
      {MB_YESNOCANCEL, {{VK_TAB}, {VK_RETURN}}, IDNO},
      {MB_YESNOCANCEL, {{VK_TAB, kShift}, {VK_RETURN}}, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {{VK_RETURN}}, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2, {{VK_RETURN}}, IDNO},
      {MB_ABORTRETRYIGNORE, {{'I'}}, IDIGNORE},
      {MB_RETRYCANCEL, {{VK_SPACE}}, IDRETRY},
      {MB_OKCANCEL, {{VK_RIGHT}, {VK_SPACE}}, IDCANCEL},
      {MB_YESNO, {{VK_ESCAPE}, {'N'}}, IDNO},
      {MB_YESNO, {{'Y', kAlt}}, IDYES},
  };
  for (const auto& c : cases) {
    request.type = c.type;
    host::ProgramDriver driver(ShowRequestedBox, "");
    ASSERT_NE(ShowingBox(), nullptr);
    for (const Press& press : c.keys) driver.Key(press.vk, press.modifiers);
    // Checked before the exit code, which means something only once the program has ended.
    ASSERT_TRUE(driver.Finished()) << "type " << c.type << ", key " << c.keys.back().vk;
    EXPECT_EQ(driver.ExitCode(), c.answer) << "type " << c.type << ", key " << c.keys.back().vk;
  }
}

TEST(ServicesMessageBox, EscapeDoesNothingWithoutACancelButton) {
  // Neither type has an IDCANCEL button. A box with only OK is different: there Escape answers
  // IDOK, as KeyboardAnswers checks.
  for (UINT type : {MB_YESNO, MB_ABORTRETRYIGNORE}) {
    request.type = type;
    host::ProgramDriver driver(ShowRequestedBox, "");
    driver.Key(VK_ESCAPE);
    EXPECT_FALSE(driver.Finished()) << "type " << type;
    EXPECT_NE(ShowingBox(), nullptr);
    // The ignored Escape must leave the box still able to take an answer.
    driver.Key(VK_RETURN);
    EXPECT_TRUE(driver.Finished());
  }
}

TEST(ServicesMessageBox, AClickAnswersWithThatButton) {
  for (int id : {IDYES, IDNO, IDCANCEL}) {
    request.type = MB_YESNOCANCEL;
    host::ProgramDriver driver(ShowRequestedBox, "");
    const HWND button = GetDlgItem(ShowingBox(), id);
    // A client rectangle starts at 0, 0, so half of right and bottom is the middle of the button,
    // in the button's own coordinates.
    RECT client;
    GetClientRect(button, &client);
    driver.Click(button, client.right / 2, client.bottom / 2);
    ASSERT_TRUE(driver.Finished()) << id;
    EXPECT_EQ(driver.ExitCode(), id);
  }
}

TEST(ServicesMessageBox, ANullCaptionIsTheSystemsDefaultAndNoOwnerIsNeeded) {
  request = {"Memory Allocation Error!", nullptr, MB_OK | MB_ICONHAND};
  host::ProgramDriver driver(ShowRequestedBox, "");
  const HWND box = ShowingBox("Error");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)), "Memory Allocation Error!");
  EXPECT_TRUE(IsWindowVisible(box));
  EXPECT_EQ(GetActiveWindow(), box);
  driver.Key(VK_RETURN);
  EXPECT_TRUE(driver.Finished());
}

TEST(ServicesMessageBox, EachIconShowsAndBeeps) {
  constexpr int kIconId = 0xFFFE;
  const struct {
    UINT type;
    LPCSTR icon;  // null: none
  } cases[] = {{MB_OK, nullptr}, {MB_ICONHAND, IDI_HAND}, {MB_ICONQUESTION | MB_YESNO, IDI_QUESTION},
               {MB_ICONEXCLAMATION, IDI_EXCLAMATION}, {MB_ICONASTERISK, IDI_ASTERISK}};
  for (const auto& c : cases) {
    request.type = c.type;
    host::ProgramDriver driver(ShowRequestedBox, "");
    const HWND box = ShowingBox();
    ASSERT_NE(box, nullptr);
    // Read before any key is sent, so the count is that of showing the box alone.
    EXPECT_EQ(driver.BeepCount(), c.icon != nullptr ? 1 : 0) << "type " << c.type;
    const HWND icon = GetDlgItem(box, kIconId);
    ASSERT_EQ(icon != nullptr, c.icon != nullptr) << "type " << c.type;
    if (c.icon == nullptr) continue;
    // Compares handles, which relies on LoadIcon giving the same one each time for a system icon.
    EXPECT_EQ(static_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)), LoadIcon(nullptr, c.icon)) << "type " << c.type;
    RECT place;
    GetWindowRect(icon, &place);
    // Counts the pixels that differ from the window background; asking for more than 50 keeps a
    // few stray ones from passing as an icon.
    int painted = 0;
    for (int x = place.left; x < place.right; ++x) {
      for (int y = place.top; y < place.bottom; ++y) {
        if (driver.Screen().At(x, y) != host::PixelFromColor(GetSysColor(COLOR_WINDOW))) ++painted;
      }
    }
    EXPECT_GT(painted, 50) << "type " << c.type << ": the icon is drawn";
  }
}

TEST(ServicesMessageBox, LongTextWrapsWithinTwoThirdsOfTheScreen) {
  // Declared before the driver, so it is destroyed after it and the request's pointer stays valid
  // while the program runs.
  std::string words;
  // Gives 560 characters, far too many for one line; the newline then forces a further line.
  for (int i = 0; i < 40; ++i) words += "several words ";
  words += "\nand a line of its own";
  request = {words.c_str(), "Wrapped", MB_OK | MB_ICONEXCLAMATION};
  host::ProgramDriver driver(ShowRequestedBox, "");
  const HWND box = ShowingBox();
  ASSERT_NE(box, nullptr);
  const RECT outer = RectOf(box);
  const RECT text = RectOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID));
  const RECT button = RectOf(GetDlgItem(box, IDOK));
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  // The limit is on the text area, so both dialog frames and two pixels are added. On a screen 900
  // wide that allows 600 plus the frames and 2.
  EXPECT_LE(outer.right - outer.left, screenWidth * 2 / 3 + 2 * GetSystemMetrics(SM_CXDLGFRAME) + 2);
  EXPECT_GE(outer.left, 0);
  EXPECT_GE(outer.top, 0);
  EXPECT_LE(outer.right, screenWidth);
  // Taking 16 pixels a line, the text must be at least 48 high.
  EXPECT_GE(text.bottom - text.top, 3 * 16) << "at least three lines";
  EXPECT_GE(text.left - outer.left, GetSystemMetrics(SM_CXICON)) << "the icon stands left of the text";
  EXPECT_GE(button.top, text.bottom) << "the buttons stand below the text";
  EXPECT_LE(button.bottom, outer.bottom);
  EXPECT_LE(text.right, outer.right);
}

// An owner window that counts the WM_CLOSE it receives.
int closeRequests = 0;
// Counts key presses and characters as well as clicks, for every window of the owner class.
int clicksTaken = 0;
HWND owner = 0;
// This and activeAfter are written once MessageBox has returned, so they can be read only after
// the program has finished.
BOOL ownerEnabledAfter = FALSE;
HWND activeAfter = 0;

LRESULT OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    // Returning here keeps the window alive; DefWindowProc would destroy it.
    ++closeRequests;
    return 0;
  }
  // Counted, then still passed on for the usual handling.
  if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN || message == WM_CHAR) ++clicksTaken;
  return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeTopLevel(const char* title, DWORD extraStyle = 0) {
  WNDCLASS windowClass;
  // The class is registered on the first call only, because a second registration under the same
  // name would fail. Later calls find it and go straight to creating the window.
  if (!GetClassInfo(HINSTANCE{1}, "ServicesOwner", &windowClass)) {
    windowClass.lpfnWndProc = OwnerProcedure;
    windowClass.hInstance = HINSTANCE{1};
    windowClass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ServicesOwner";
    RegisterClass(&windowClass);
  }
  // Every window gets the same place, 100 to 600 across and 100 to 500 down, so a later one covers
  // the earlier ones until it is moved.
  const HWND window = CreateWindow("ServicesOwner", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | extraStyle, 100, 100,
                                   500, 400, 0, 0, HINSTANCE{1}, nullptr);
  return window;
}

int ShowOwnedBox(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeTopLevel("Owner");
  // Made active first, so that finding it active afterwards shows that the box gave activation
  // back.
  SetActiveWindow(owner);
  const int answer = MessageBox(owner, "Could not write file (untitled)", "Markolet", MB_OKCANCEL | MB_ICONEXCLAMATION);
  ownerEnabledAfter = IsWindowEnabled(owner);
  activeAfter = GetActiveWindow();
  return answer;
}

TEST(ServicesMessageBox, TheOwnerIsDisabledWhileTheBoxShowsAndActiveAgainAfter) {
  host::ProgramDriver driver(ShowOwnedBox, "");
  const HWND box = ShowingBox("Markolet");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(IsWindowEnabled(owner));
  EXPECT_EQ(GetParent(box), owner) << "the box is owned";

  const RECT boxRect = RectOf(box);
  // The tolerance of 1 allows for the halves being rounded down.
  EXPECT_NEAR((boxRect.left + boxRect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1) << "centred on the screen";
  EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  // Tries both ways in, a close request from the host and a click; neither may reach the owner or
  // end the program.
  driver.CloseHostWindow(owner);
  driver.Click(owner, 10, 10);
  EXPECT_EQ(closeRequests, 0) << "a disabled owner cannot be closed";
  EXPECT_FALSE(driver.Finished());

  driver.Key(VK_ESCAPE);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), IDCANCEL);
  EXPECT_TRUE(ownerEnabledAfter);
  EXPECT_EQ(activeAfter, owner);
}

HWND second = 0;
HWND disabledFromTheStart = 0;
BOOL stayedDisabled = FALSE;

int ShowSystemModalBoxWhileMemoryFails(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeTopLevel("Main");
  second = MakeTopLevel("Second");
  disabledFromTheStart = MakeTopLevel("Disabled", WS_DISABLED);
  // With a threshold of 1, even the smallest request is to fail. The windows are therefore made
  // before this, and the failures are cleared before anything else is done.
  kernel::FailAllocationsOfAtLeast(1);
  const int answer = MessageBox(owner, "Memory Allocation Error!", nullptr, MB_SYSTEMMODAL | MB_ICONHAND);
  kernel::ClearAllocationFailures();
  // One flag for both windows: it is TRUE only if the owner and the second window are enabled
  // again.
  ownerEnabledAfter = IsWindowEnabled(owner) && IsWindowEnabled(second);
  stayedDisabled = !IsWindowEnabled(disabledFromTheStart);
  return answer;
}

TEST(ServicesMessageBox, SystemModalBoxShowsWhileAllocationsFailAndDisablesEveryWindow) {
  host::ProgramDriver driver(ShowSystemModalBoxWhileMemoryFails, "");
  const HWND box = ShowingBox("Error");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)), "Memory Allocation Error!");
  EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
  EXPECT_FALSE(IsWindowEnabled(owner));
  // Only the owner was passed to MessageBox; MB_SYSTEMMODAL is what extends the disabling to the
  // other window.
  EXPECT_FALSE(IsWindowEnabled(second));
  EXPECT_EQ(driver.BeepCount(), 1);
  driver.Key(VK_RETURN);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), IDOK);
  EXPECT_TRUE(ownerEnabledAfter);
  EXPECT_TRUE(stayedDisabled) << "a window that was disabled before stays so";
}

HWND pressable = 0;

int ShowUnownedSystemModalBox(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeTopLevel("Main");
  // For a child window the menu argument carries the control id, here 5.
  pressable = CreateWindow("button", "Press", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, owner, HMENU{5}, HINSTANCE{1},
                           nullptr);
  second = MakeTopLevel("Second");
  // Moved to 650 to 950 across and 450 to 650 down, clear of the main window, so that each can be
  // clicked.
  MoveWindow(second, 650, 450, 300, 200, TRUE);
  // The focus starts outside the box, so typed keys would arrive here if the box did not take it.
  SetFocus(second);
  return MessageBox(nullptr, "Drive A: is not ready", "System", MB_SYSTEMMODAL | MB_OK);
}

TEST(ServicesMessageBox, ASystemModalBoxWithoutOwnerLetsNoOtherWindowTakeInput) {
  // Windows of the same class in earlier tests may already have counted input.
  clicksTaken = 0;
  request.caption = "System";
  host::ProgramDriver driver(ShowUnownedSystemModalBox, "");
  const HWND box = ShowingBox();
  ASSERT_NE(box, nullptr);
  for (HWND window : {owner, second, pressable}) {
    // Read afresh for each window, so each click must add exactly one beep whatever came before.
    const int beeps = driver.BeepCount();
    driver.Click(window, 20, 20);
    EXPECT_EQ(driver.BeepCount(), beeps + 1) << "a click elsewhere beeps";
    EXPECT_EQ(GetActiveWindow(), box) << "and the box stays in front";
  }
  // Masked because the state can hold other bits besides the pushed one.
  EXPECT_EQ(SendMessage(pressable, BM_GETSTATE, 0, 0) & BST_PUSHED, 0)
      << "a button of a disabled window is not pressed";
  // An x answers nothing in a box with only OK, so the box stays up while the test checks that no
  // other window got the key.
  driver.Type("x");
  EXPECT_EQ(clicksTaken, 0);
  EXPECT_FALSE(driver.Finished());
  driver.Key(VK_RETURN);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), IDOK);
}

int OpenOnADriveThatIsNotReady(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeTopLevel("Main");
  // The directory does not exist, and that is what makes the drive count as not ready.
  kernel::MapDrive('Q', "/nonexistent/services-message-box-drive");
  // A failed open becomes exit code 1, which tells the test how the call ended.
  return _lopen("Q:\\CLASS.MKL", OF_READ) == HFILE_ERROR ? 1 : 0;
}

TEST(ServicesMessageBox, ADriveThatIsNotReadyAsksToRetryOrCancel) {
  host::ProgramDriver driver(OpenOnADriveThatIsNotReady, "");
  HWND box = ShowingBox("Error");
  ASSERT_NE(box, nullptr) << "the prompt needs no call from the program";
  EXPECT_EQ(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)), "Drive Q: is not ready");
  EXPECT_NE(GetDlgItem(box, IDRETRY), nullptr);
  EXPECT_NE(GetDlgItem(box, IDCANCEL), nullptr);
  EXPECT_EQ(GetDlgItem(box, IDOK), nullptr);

  driver.Key('R');
  EXPECT_FALSE(driver.Finished()) << "the drive is still not ready: asked again";
  // Looked up again, since the retry brings up a new prompt and the old handle may no longer name
  // a window.
  box = ShowingBox("Error");
  ASSERT_NE(box, nullptr);
  driver.Key(VK_ESCAPE);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), 1) << "cancelled, the file call fails";
}

}  // namespace
