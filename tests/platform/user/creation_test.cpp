/*
 * Checks what creating a window does: the messages sent and their order, the class lookup by name
 * or atom, the creation parameter, the default placement and the failures. Windows of the
 * fixture's recorder class log their messages, and the tests compare that log with an expected
 * sequence. Two tests register classes of their own, since they need their own procedure or atom.
 */
#include "kernel/atoms.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class CreationTest : public UserTest {};

TEST_F(CreationTest, OverlappedWindowGetsTheCreationSequence) {
  int parameter = 7;
  const HWND main = Make("main", WS_OVERLAPPEDWINDOW, {10, 20, 410, 320}, 0, 0, &parameter);
  ASSERT_NE(main, nullptr);
  // Read before the comparison, because the expected WM_SIZE carries the client size in its
  // lParam.
  RECT client;
  GetClientRect(main, &client);
  EXPECT_TRUE(SequenceIs(Log().Messages(),
                         {{"main", WM_GETMINMAXINFO},
                          {"main", WM_NCCREATE},
                          {"main", WM_NCCALCSIZE, kSent, 0},
                          {"main", WM_CREATE},
                          {"main", WM_SIZE, kSent, SIZE_RESTORED, MAKELONG(client.right, client.bottom)},
                          {"main", WM_MOVE}}));
  // The frame of a sizable captioned window: 4-pixel frame, 20-pixel caption.
  EXPECT_EQ(client.right, 400 - 2 * 4);
  // The edges passed in make a window of 400 by 300, so the client area is 392 by 273. The caption
  // counts for 19, one less than its height.
  EXPECT_EQ(client.bottom, 300 - 2 * 4 - 19);
  char title[16];
  EXPECT_EQ(GetWindowText(main, title, sizeof title), 4);
  EXPECT_STREQ(title, "main");
}

// Keeps the pointer seen at WM_CREATE in a static and hands it back on WM_USER, so a test can ask
// for it with SendMessage. The static is shared by all windows with this procedure: creating
// another one overwrites it.
LRESULT CaptureCreateParams(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static void* seen = nullptr;
  if (message == WM_CREATE) seen = reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams;
  if (message == WM_USER) return reinterpret_cast<LRESULT>(seen);
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(CreationTest, CreateStructCarriesTheCreationParameterPointer) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = CaptureCreateParams;
  windowClass.lpszClassName = "Params";
  ASSERT_NE(RegisterClass(&windowClass), 0);
  char commandLine[] = "C:\\CLASS.MKL";
  const HWND window = CreateWindow("Params", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, commandLine);
  // Compares addresses, not text, so a copy of the string would fail.
  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), reinterpret_cast<LRESULT>(commandLine));
}

TEST_F(CreationTest, ClassRegisteredByIntegerAtomMakesWindowsByThatAtom) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = DefWindowProc;
  windowClass.hInstance = HINSTANCE{1};
  windowClass.lpszClassName = MAKEINTATOM(1);
  // RegisterClass returns the atom of the class and 0 for failure, so a class named by atom 1
  // gives back 1.
  EXPECT_EQ(RegisterClass(&windowClass), 1);
  EXPECT_EQ(RegisterClass(&windowClass), 0) << "the atom is taken for this instance";
  const HWND window = CreateWindow(MAKEINTATOM(1), "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0, 0, HINSTANCE{1}, nullptr);
  ASSERT_NE(window, nullptr);
  WNDCLASS found;
  EXPECT_TRUE(GetClassInfo(HINSTANCE{1}, MAKEINTATOM(1), &found));
  EXPECT_EQ(found.lpfnWndProc, DefWindowProc);
  // A named class does not take an atom that an integer class holds, nor the other way round.
  windowClass.lpszClassName = "Named";
  // Atoms made from strings start at 0xC000 and integer atoms lie below, so the two kinds cannot
  // collide.
  EXPECT_GE(RegisterClass(&windowClass), 0xC000);
  windowClass.lpszClassName = MAKEINTATOM(0);
  // Zero names no class, as it is also the answer for failure.
  EXPECT_EQ(RegisterClass(&windowClass), 0);
}

TEST_F(CreationTest, ChildWindowNotifiesItsParentAndAncestors) {
  const HWND main = Make("main", WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
  const HWND panel = Make("panel", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, main, 1);
  // Drops what the two outer windows logged, so the sequence below starts with the button.
  Log().Clear();
  // The edges 5, 6, 25, 16 make a button of 20 by 10 at 5, 6, the numbers in WM_SIZE and WM_MOVE.
  // Its parent hears of it first, then the parent's parent, both with id 9 in the high word.
  const HWND button = Make("button", WS_CHILD | WS_VISIBLE, {5, 6, 25, 16}, panel, 9);
  EXPECT_TRUE(SequenceIs(Log().Messages(),
                         {{"button", WM_NCCREATE},
                          {"button", WM_NCCALCSIZE},
                          {"button", WM_CREATE},
                          {"button", WM_SIZE, kSent, SIZE_RESTORED, MAKELONG(20, 10)},
                          {"button", WM_MOVE, kSent, 0, MAKELONG(5, 6)},
                          {"panel", WM_PARENTNOTIFY, kSent, WM_CREATE, MAKELONG(button, 9)},
                          {"main", WM_PARENTNOTIFY, kSent, WM_CREATE, MAKELONG(button, 9)},
                          {"button", WM_SHOWWINDOW, kSent, TRUE}}));
  EXPECT_EQ(GetParent(button), panel);
  EXPECT_EQ(GetDlgItem(panel, 9), button);
  EXPECT_EQ(GetDlgCtrlID(button), 9);
  EXPECT_TRUE(IsChild(main, button));
}

TEST_F(CreationTest, RefusedCreationDestroysTheWindowAndReturnsZero) {
  // An answer of -1 to WM_CREATE tells CreateWindow to give up.
  Answer(WM_CREATE, -1);
  EXPECT_EQ(Make("refused", WS_POPUP, {0, 0, 50, 50}), nullptr);
  const auto messages = Log().Messages({WM_CREATE, WM_DESTROY, WM_NCDESTROY, WM_SIZE});
  // WM_SIZE is in the filter to prove its absence: a window refused at WM_CREATE must not go on to
  // be sized.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1].message, UINT{WM_DESTROY});
  EXPECT_EQ(messages[2].message, UINT{WM_NCDESTROY});
  EXPECT_FALSE(IsWindow(messages[0].handle));
}

TEST_F(CreationTest, DefaultPositionAndSizeAcceptBothSpellingsOfTheDefault) {
  for (const int useDefault : {CW_USEDEFAULT, 0x8000}) {
    // The y and height arguments are 0 because they are not used when x and width ask for the
    // default.
    const HWND main = CreateWindow(kRecorderClass, "", WS_OVERLAPPEDWINDOW, useDefault, 0, useDefault, 0, 0, 0,
                                   HINSTANCE{1}, nullptr);
    RECT rect;
    GetWindowRect(main, &rect);
    EXPECT_GE(rect.left, 0);
    // Three quarters of a screen of 1024 by 768, which is 768 by 576.
    EXPECT_EQ(rect.right - rect.left, 1024 * 3 / 4);
    EXPECT_EQ(rect.bottom - rect.top, 768 * 3 / 4);
  }
}

TEST_F(CreationTest, UnknownClassOrMissingParentOfChildFails) {
  // A popup needs no parent, so only the class name can fail here. The two calls below use a
  // registered class, so there only the parent can: none, then a handle that names no window.
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, HINSTANCE{1}, nullptr), nullptr);
  EXPECT_EQ(CreateWindow(kRecorderClass, "", WS_CHILD, 0, 0, 1, 1, 0, 0, HINSTANCE{1}, nullptr), nullptr);
  EXPECT_EQ(CreateWindow(kRecorderClass, "", WS_CHILD, 0, 0, 1, 1, HWND{0x7777}, 0, HINSTANCE{1}, nullptr), nullptr);
}

}  // namespace
}  // namespace user_test
