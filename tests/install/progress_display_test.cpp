// The progress dialog while the installer waits in the insert-disk dialog: its bar's
// percentages, its look in colour and in black and white against reference images kept in
// progress_looks/ (WIN16_WRITE_REFERENCE_IMAGES=1 writes them anew, to be looked at before they
// are committed), and the operations with no dialog open.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/png_file.h"
#include "gdi/surface_dc.h"
#include "gdi/text_trace.h"
#include "install/install_ids.h"
#include "install/installer_globals.h"
#include "install/progress_dialog.h"
#include "installer_fixture.h"
#include "platform/backend/png_reading.h"
#include "win16.h"

namespace {

// Built from the source directory, so the images are found from whatever directory the tests run
// in.
const std::filesystem::path kReferenceFolder = std::filesystem::path(WIN16_SOURCE_DIR) / "tests/install/progress_looks";

class ProgressDisplayTest : public InstallerTest {
 protected:
  // Runs the installer into the insert-disk dialog, which is moved out of the progress
  // dialog's way.
  void SetUp() override {
    // DATA.DAT is to come from disk 2 but was never written, so the installer asks for the disk
    // and waits there with the progress dialog open behind.
    WriteScript("[app.copy.appstuff]\n2:DATA.DAT, 0:\n");
    Start();
    Continue();
    const HWND disk = Shown(TEST_CAPTION);
    // The dialogs share a caption, so the path field is what tells that this is the insert-disk
    // dialog.
    ASSERT_TRUE(GetDlgItem(disk, DISK_PATH_FIELD)) << "no insert-disk dialog";
    // BarPixels reads the screen, where an overlapping dialog would be captured along with the
    // bar. SWP_NOSIZE makes the two zero sizes ignored.
    SetWindowPos(disk, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    progress_ = ProgressDialog();
    ASSERT_TRUE(progress_);
    bar_ = GetDlgItem(progress_, PROGRESS_BAR);
    ASSERT_TRUE(bar_);
  }

  // The visible dialog of the caption that holds the bar.
  static HWND ProgressDialog() {
    // Goes through the top-level windows itself because a search by caption could return one of
    // the other dialogs.
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window; window = GetWindow(window, GW_HWNDNEXT)) {
      if (GetDlgItem(window, PROGRESS_BAR) && IsWindowVisible(window)) return window;
    }
    return 0;
  }

  // The percentage the bar draws after the range and position are set.
  std::string PercentageAt(UINT range, UINT position) {
    gdi::EnableTextTrace(true);
    gdi::ClearTextTrace();
    SetProgressRange(range);
    SetProgressPosition(position);
    // Invalidating and then updating makes the bar paint at once, while the trace is on. Setting
    // the range and position may already have drawn older figures, so the last text in the bar's
    // window is the one taken.
    InvalidateRect(bar_, nullptr, FALSE);
    UpdateWindow(bar_);
    std::string last;
    for (const auto& drawn : gdi::TextTrace()) {
      if (drawn.window == bar_) last = drawn.text;
    }
    gdi::EnableTextTrace(false);
    return last;
  }

  host::Surface BarPixels() {
    // Lets pending painting reach the screen before the pixels are copied.
    Driver().RunFor(0);
    RECT rect;
    GetWindowRect(bar_, &rect);
    host::Surface captured;
    captured.Resize(rect.right - rect.left, rect.bottom - rect.top);
    for (int y = 0; y < captured.height; ++y) {
      for (int x = 0; x < captured.width; ++x) captured.At(x, y) = Driver().Screen().At(rect.left + x, rect.top + y);
    }
    return captured;
  }

  void ExpectLooksLike(const char* name) {
    const host::Surface drawn = BarPixels();
    const std::string path = (kReferenceFolder / (std::string(name) + ".png")).string();
    // When writing references nothing is compared, so such a run passes whatever the bar looks
    // like.
    if (std::getenv("WIN16_WRITE_REFERENCE_IMAGES") != nullptr) {
      std::filesystem::create_directories(kReferenceFolder);
      ASSERT_TRUE(host::WritePng(drawn, path)) << path;
      return;
    }
    const host::Surface reference = host::ReadPng(path);
    ASSERT_GT(reference.width, 0) << "no reference image " << path;
    // Sizes are compared first, as equal pixel counts in another shape would not be the same
    // picture.
    EXPECT_TRUE(drawn.width == reference.width && drawn.height == reference.height && std::ranges::equal(drawn.Pixels(), reference.Pixels()))
        << name << " differs from " << path;
  }

  HWND progress_ = 0;
  HWND bar_ = 0;
};

TEST_F(ProgressDisplayTest, AFreshDialogShowsNoPercentOnAnEmptyBar) {
  char line[64] = "not empty";
  GetDlgItemText(progress_, STATUS_LINE_3, line, sizeof line);
  EXPECT_STREQ(line, "");
  EXPECT_EQ(PercentageAt(100, 0), "  0%");
}

struct Figures {
  UINT range;
  UINT position;
  const char* shown;
};

// 1 of 3 is 33.3 and shows 33, and 1999 of 2000 is 99.95 and shows 99. That last product, 199900,
// does not fit in 16 bits. Position 7 of 3 is held at the end, and with a range of 0 any progress
// reads as full instead of dividing by zero.
TEST_F(ProgressDisplayTest, PercentagesTruncateAndStayWithinTheRange) {
  const Figures cases[] = {
      {3, 1, " 33%"}, {3, 2, " 66%"}, {3, 3, "100%"}, {3, 7, "100%"}, {0, 0, "  0%"}, {0, 5, "100%"}, {2000, 1999, " 99%"},
  };
  for (const Figures& figures : cases) {
    EXPECT_EQ(PercentageAt(figures.range, figures.position), figures.shown)
        << figures.position << " of " << figures.range;
  }
}

TEST_F(ProgressDisplayTest, AdvancingPastTheRangeKeepsTheBarFull) {
  SetProgressRange(2);
  AdvanceProgress(1);
  AdvanceProgress(5);
  EXPECT_EQ(PercentageAt(2, 7), "100%");
}

TEST_F(ProgressDisplayTest, TheBarLooksAsItsReferenceImages) {
  PercentageAt(100, 0);
  ExpectLooksLike("empty");
  PercentageAt(3, 1);
  ExpectLooksLike("third");
  PercentageAt(2, 1);
  ExpectLooksLike("half");
  PercentageAt(1, 1);
  ExpectLooksLike("full");
}

TEST_F(ProgressDisplayTest, ASecondOpenStartsTheBarAgainAndItsCloseLeavesTheDialog) {
  SetProgressText(STATUS_LINE_4, "%s and %d", "kept", 4);
  // Range 2 and position 1 both differ from the fresh values 100 and 0, so the checks below show
  // that the second open reset them.
  PercentageAt(2, 1);
  EXPECT_EQ(OpenProgressDialog(SetupWindow, 0), progress_);
  // The bar keeps its position in window word 2 and its range in word 0.
  EXPECT_EQ(GetWindowWord(bar_, 2), 0);
  EXPECT_EQ(GetWindowWord(bar_, 0), 100);
  char line[64];
  GetDlgItemText(progress_, STATUS_LINE_4, line, sizeof line);
  EXPECT_STREQ(line, "kept and 4");
  // Opens are paired with closes: this close answers the second open, and the dialog stays for the
  // first.
  EXPECT_TRUE(CloseProgressDialog());
  EXPECT_TRUE(IsWindow(progress_));
}

class MonochromeProgressTest : public ProgressDisplayTest {
  void SetUp() override {
    // Has to come before the base SetUp, which starts the installer and opens the dialog.
    gdi::SetMonochromeDisplay(true);
    ProgressDisplayTest::SetUp();
  }
};

TEST_F(MonochromeProgressTest, TheDonePartIsBlackWithWhiteFigures) {
  PercentageAt(2, 1);
  ExpectLooksLike("half_monochrome");
  const host::Surface drawn = BarPixels();
  // At 50 percent a point 3 pixels from the left edge lies in the done part and one 3 pixels from
  // the right edge in the rest, both away from the figures in the middle.
  EXPECT_EQ(drawn.At(3, drawn.height / 2), 0x000000u);
  EXPECT_EQ(drawn.At(drawn.width - 3, drawn.height / 2), 0xFFFFFFu);
}

// No installer runs here, so there is no dialog. The setters report FALSE, while closing reports
// TRUE because nothing is left open.
TEST(ProgressWithoutDialog, OperationsDoNothing) {
  EXPECT_FALSE(SetProgressText(STATUS_LINE_1, "x"));
  EXPECT_FALSE(SetProgressRange(3));
  EXPECT_FALSE(SetProgressPosition(1));
  EXPECT_FALSE(AdvanceProgress(1));
  EXPECT_TRUE(CloseProgressDialog());
}

}  // namespace
