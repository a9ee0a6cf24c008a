/*
 * Replaces a window's procedure and reads and writes its window words, longs and extra bytes. The
 * subclass runs before the recorder, so a message it consumes is missing from the log, and one it
 * passes on shows up in both lists.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class SubclassTest : public UserTest {};

// Holds what SetWindowLong returned; it must be set before SUBCLASSPROC gets a message that it
// passes on.
WindowProc previousProc = nullptr;
std::vector<UINT> seenBySubclass;

LRESULT SUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  seenBySubclass.push_back(message);
  if (message == WM_USER) return 42;  // consumed
  return CallWindowProc(previousProc, window, message, wParam, lParam);
}

TEST_F(SubclassTest, SubclassProcedureSeesEverythingFirstAndPassesOnTheRest) {
  const HWND window = MakeShownTopLevel("w", WS_POPUP);
  previousProc = reinterpret_cast<WindowProc>(SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SUBCLASSPROC)));
  EXPECT_EQ(previousProc, RecordingProc);
  EXPECT_EQ(GetWindowLong(window, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(SUBCLASSPROC));
  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 42);
  SendMessage(window, WM_USER + 1, 0, 0);
  EXPECT_EQ(seenBySubclass, (std::vector<UINT>{WM_USER, WM_USER + 1}));
  EXPECT_TRUE(SequenceIs(Log().Messages(), {{"w", WM_USER + 1}}));
}

TEST_F(SubclassTest, WindowWordsLongsAndExtraBytes) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = DefWindowProc;
  // Six bytes hold a long at 0 to 3 and a word at 4 and 5.
  windowClass.cbWndExtra = 6;
  windowClass.hInstance = HINSTANCE{5};
  windowClass.lpszClassName = "Extra";
  ASSERT_NE(RegisterClass(&windowClass), 0);
  const HWND parent = MakeShownTopLevel("p", WS_POPUP);
  const HWND window = CreateWindow("Extra", "", WS_CHILD, 0, 0, 1, 1, parent, HMENU{77}, HINSTANCE{5}, nullptr);
  EXPECT_EQ(GetWindowWord(window, GWW_ID), 77);
  EXPECT_EQ(GetWindowWord(window, GWW_HINSTANCE), 5);
  EXPECT_EQ(GetWindowWord(window, GWW_HWNDPARENT), static_cast<WORD>(parent));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)), WS_CHILD);
  EXPECT_EQ(SetWindowLong(window, 0, 0x12345678), 0);
  EXPECT_EQ(GetWindowLong(window, 0), 0x12345678);
  EXPECT_EQ(SetWindowWord(window, 4, 0xBEEF), 0);
  EXPECT_EQ(GetWindowWord(window, 4), 0xBEEF);
  // The upper half of the long at 0: the bytes lie in little-endian order, so the word at 2 is
  // 0x1234.
  EXPECT_EQ(GetWindowWord(window, 2), 0x1234);
  // Beyond the extra bytes nothing is read or written.
  EXPECT_EQ(SetWindowLong(window, 4, 1), 0);
  // The refused long would have covered bytes 4 to 7, two more than there are; the word written
  // earlier stays whole.
  EXPECT_EQ(GetWindowWord(window, 4), 0xBEEF);
  EXPECT_EQ(GetWindowLong(window, 6), 0);
  char name[8];
  EXPECT_EQ(GetClassName(window, name, sizeof name), 5);
  EXPECT_STREQ(name, "Extra");
  EXPECT_EQ(GetClassWord(window, GCW_CBWNDEXTRA), 6);
}

}  // namespace
}  // namespace user_test
