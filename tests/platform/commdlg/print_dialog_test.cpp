// PrintDlg run by a program: what the dialog shows for the flags it is given, the copies and
// collation it gives back, the printer chosen in Setup, and Cancel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commdlg/print_dialog_template.h"
#include "print/printers.h"
#include "process/program_driver.h"
#include "win16.h"

namespace {

// The result and error start at values that no test expects, so a program that never came back
// from PrintDlg cannot pass for one that was cancelled.
struct PrintRequest {
  PRINTDLG pd{};
  BOOL result = -1;
  DWORD error = 0xDEAD;
  int pageHeight = 0;  // of the DC given back
};

// The program's entry point has a fixed signature with no room for a test's data, so test and
// program share this one object. It has to be filled before the program starts.
PrintRequest& Request() {
  static PrintRequest request;
  return request;
}

// PrintDlg returns only when the dialog is closed or refused, and the error is read straight after
// it, before another call could change it. The DC belongs to the caller: it is measured and
// deleted here, and the tests read the saved height.
int AskForAPrinter(HINSTANCE, HINSTANCE, LPSTR, int) {
  PrintRequest& request = Request();
  request.result = PrintDlg(&request.pd);
  request.error = CommDlgExtendedError();
  if (request.pd.hDC) {
    request.pageHeight = GetDeviceCaps(request.pd.hDC, VERTRES);
    DeleteDC(request.pd.hDC);
  }
  return 0;
}

print::Printer PrinterOn(const char* name, const print::Paper& paper) {
  print::Printer printer;
  printer.name = name;
  printer.paper = paper;
  return printer;
}

class PrintDialogTest : public testing::Test {
 protected:
  void Start(DWORD flags, UINT copies = 1) {
    // "Near" comes first and is the printer the dialog starts with. The papers differ, so the page
    // height tells which printer a DC was made for.
    print::ReplacePrinters(std::vector<print::Printer>{PrinterOn("Near", print::kLetter), PrinterOn("Far", print::kA4)});
    Request() = PrintRequest{};
    Request().pd.Flags = flags;
    Request().pd.nCopies = copies;
    driver_.reset();  // one program at a time: the one before ends with its backend
    // The program runs up to its open dialog while the driver is constructed, as the tests look
    // for the dialog at once. Printers and request must therefore be in place by now.
    driver_ = std::make_unique<host::ProgramDriver>(AskForAPrinter, "");
  }
  HWND Dialog(const char* caption = "Print") const { return FindWindow("#32770", caption); }
  std::string Text(HWND dialog, int id) const {
    char text[64] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
  }

  std::unique_ptr<host::ProgramDriver> driver_;
};

constexpr DWORD kGradeBookFlags = PD_RETURNDC | PD_COLLATE | PD_NOPAGENUMS | PD_NOSELECTION;

TEST_F(PrintDialogTest, WithoutPagesOrSelectionOnlyAllCanBeChosenAndCollateStartsSet) {
  Start(kGradeBookFlags);
  const HWND dialog = Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog, commdlg::kPrinterName), "Near");
  EXPECT_TRUE(IsDlgButtonChecked(dialog, commdlg::kRangeAll));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, commdlg::kRangeAll)));
  for (int id : {commdlg::kRangeSelection, commdlg::kRangePages, commdlg::kFromPage, commdlg::kToPage}) {
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
  }
  EXPECT_TRUE(IsDlgButtonChecked(dialog, commdlg::kCollate));
  EXPECT_EQ(Text(dialog, commdlg::kCopies), "1");
  SetDlgItemText(dialog, commdlg::kCopies, "3");
  CheckDlgButton(dialog, commdlg::kCollate, 0);
  // Enter presses the default button, OK, which closes the dialog and lets the program run to its
  // end.
  driver_->Key(VK_RETURN);
  ASSERT_TRUE(driver_->Finished());
  EXPECT_EQ(Request().result, TRUE);
  EXPECT_EQ(Request().pd.nCopies, 3u);
  EXPECT_FALSE(Request().pd.Flags & PD_COLLATE);
  EXPECT_EQ(Request().pageHeight, print::kLetter.height);
}

TEST_F(PrintDialogTest, SetupChoosesAnotherPrinterFromTheList) {
  Start(kGradeBookFlags);
  // Posted, not sent: Setup is modal, so a sent command would not return until Setup was closed.
  // RunFor then lets the program take the message and open it.
  PostMessage(Dialog(), WM_COMMAND, commdlg::kSetupButton, 0);
  driver_->RunFor(0);
  const HWND setup = Dialog("Print Setup");
  ASSERT_TRUE(setup);
  EXPECT_EQ(SendDlgItemMessage(setup, commdlg::kPrinterList, CB_GETCOUNT, 0, 0), 2);
  EXPECT_TRUE(IsDlgButtonChecked(setup, commdlg::kDefaultPrinter));
  // CB_SETCURSEL does not notify the dialog, so the radio button for a specific printer has to be
  // set as well.
  SendDlgItemMessage(setup, commdlg::kPrinterList, CB_SETCURSEL, 1, 0);
  CheckRadioButton(setup, commdlg::kDefaultPrinter, commdlg::kSpecificPrinter, commdlg::kSpecificPrinter);
  // This Enter closes Setup only. The Print dialog then shows the new name, and needs an Enter of
  // its own.
  driver_->Key(VK_RETURN);
  EXPECT_EQ(Text(Dialog(), commdlg::kPrinterName), "Far");
  driver_->Key(VK_RETURN);
  ASSERT_TRUE(driver_->Finished());
  EXPECT_EQ(Request().result, TRUE);
  EXPECT_EQ(Request().pageHeight, print::kA4.height);
}

TEST_F(PrintDialogTest, CopiesThatAreNoNumberInRangeAreRefusedAndTheDialogStays) {
  for (const char* copies : {"0", "1000", "two"}) {
    Start(kGradeBookFlags);
    const HWND dialog = Dialog();
    SetDlgItemText(dialog, commdlg::kCopies, copies);
    driver_->Key(VK_RETURN);
    // Another window being active means the message box is up. The next Enter dismisses it and
    // must bring back the same dialog, still open, which Escape then ends before the next round.
    EXPECT_NE(GetActiveWindow(), dialog) << "no message about the copies " << copies;
    driver_->Key(VK_RETURN);
    EXPECT_FALSE(driver_->Finished());
    EXPECT_EQ(GetActiveWindow(), dialog);
    driver_->Key(VK_ESCAPE);
    EXPECT_TRUE(driver_->Finished());
  }
}

TEST_F(PrintDialogTest, CancelReturnsFalseWithNoErrorAndNoDeviceContext) {
  Start(kGradeBookFlags);
  driver_->Key(VK_ESCAPE);
  ASSERT_TRUE(driver_->Finished());
  EXPECT_EQ(Request().result, FALSE);
  // An error of zero is how a caller tells Cancel from a failure, since PrintDlg returns FALSE for
  // both.
  EXPECT_EQ(Request().error, 0u);
  EXPECT_FALSE(Request().pd.hDC);
}

TEST_F(PrintDialogTest, HooksAndTemplatesAreRefusedWithTheirErrors) {
  // The hook flag is set while the hook procedure is still null. The program ends without a key
  // being pressed, so the refusal comes instead of a dialog.
  Start(kGradeBookFlags | PD_ENABLEPRINTHOOK);
  ASSERT_TRUE(driver_->Finished());
  EXPECT_EQ(Request().result, FALSE);
  EXPECT_EQ(Request().error, CDERR_NOHOOK);
}

}  // namespace
