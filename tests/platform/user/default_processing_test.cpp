/*
 * Checks what DefWindowProc does with messages a program leaves to it: control colours, window
 * text, system commands, hit testing and the drawing of the caption. The tests send the message or
 * call the matching function, then look at the answer, the message log or the pixels of the
 * headless screen.
 */
#include "gdi/gdi.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class DefaultProcessingTest : public UserTest {};

TEST_F(DefaultProcessingTest, CtlColorAnswersTheWindowColours) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  HDC dc = GetDC(main);
  for (const UINT kind : {CTLCOLOR_MSGBOX, CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_BTN, CTLCOLOR_DLG, CTLCOLOR_STATIC}) {
    // Sets a colour that is not the expected one before each message, so a value left by the
    // previous kind cannot pass.
    SetTextColor(dc, RGB(1, 2, 3));
    const auto brush =
        static_cast<HBRUSH>(DefWindowProc(main, WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELONG(0, kind)));
    EXPECT_NE(brush, nullptr) << kind;
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT)) << kind;
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW)) << kind;
  }
  ReleaseDC(main, dc);
}

TEST_F(DefaultProcessingTest, TextIsKeptAndCutToTheBuffer) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  SetWindowText(main, "Markolet - (untitled)");
  EXPECT_EQ(GetWindowTextLength(main), 21);
  char small[9];
  // Nine bytes hold eight characters and the terminator, which the returned length leaves out.
  EXPECT_EQ(GetWindowText(main, small, sizeof small), 8);
  EXPECT_STREQ(small, "Markolet");
  // Only the copy was cut; the host window still has the whole title.
  EXPECT_EQ(Backend().Title(static_cast<host::HostWindowId>(main)), "Markolet - (untitled)");
}

TEST_F(DefaultProcessingTest, SysCommandCloseSendsCloseWhichDestroys) {
  const HWND main = MakeShownTopLevel("main");
  SendMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
                         {{"main", WM_SYSCOMMAND, kSent, SC_CLOSE}, {"main", WM_CLOSE}, {"main", WM_DESTROY}}));
}

TEST_F(DefaultProcessingTest, HitTestFindsThePartsOfTheFrame) {
  const HWND main = MakeShownTopLevel("main", WS_OVERLAPPEDWINDOW, {100, 100, 400, 300});
  struct Case {
    int x, y;
    LRESULT hit;
  };
  // Points are in screen coordinates. The window covers 100 to 399 by 100 to 299, so 399, 299 is
  // its last pixel, and 398 lies in the 4-pixel frame.
  const std::vector<Case> cases{
      {150, 150, HTCLIENT}, {250, 110, HTCAPTION}, {110, 110, HTSYSMENU}, {101, 200, HTLEFT},
      {398, 200, HTRIGHT}, {250, 101, HTTOP}, {399, 299, HTBOTTOMRIGHT}, {390, 110, HTMAXBUTTON},
      {370, 110, HTMINBUTTON}, {50, 50, HTNOWHERE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SendMessage(main, WM_NCHITTEST, 0, MAKELONG(c.x, c.y)), c.hit) << c.x << "," << c.y;
  }
}

TEST_F(DefaultProcessingTest, HeadlessFrameShowsTheActiveCaption) {
  const HWND main = MakeShownTopLevel("main", WS_OVERLAPPEDWINDOW, {100, 100, 400, 300});
  const host::Pixel activeCaption = host::PixelFromColor(GetSysColor(COLOR_ACTIVECAPTION));
  // Row 106 is six pixels below the top edge, past the frame and inside the caption.
  EXPECT_EQ(Backend().Screen().At(200, 106), activeCaption);
  // Takes the activation from far enough away not to cover the pixel read.
  MakeShownTopLevel("other", WS_POPUP, {600, 600, 700, 700});
  EXPECT_EQ(Backend().Screen().At(200, 106), host::PixelFromColor(GetSysColor(COLOR_INACTIVECAPTION)));
  (void)main;
}

}  // namespace
}  // namespace user_test
