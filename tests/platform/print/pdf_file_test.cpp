// The "PDF file" printer through the printer DC: the file appears only at ENDDOC, reads back
// as the text drawn, column for column, and a cancelled or failed document leaves nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "gdi/printer_dc.h"
#include "print/printers.h"
#include "win16.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory and a PDF printer that saves to target_. A test that wants
// another destination changes target_ before it starts the document.
class PdfFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time apart; whatever an earlier run with the same
    // id left is removed first.
    directory_ = fs::temp_directory_path() / ("pdf_file_test_" + std::to_string(::getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    target_ = directory_ / "report.pdf";
  }
  void TearDown() override { fs::remove_all(directory_); }

  // Relies on the PDF printer being the last in the list, which the check confirms. The callback
  // stands in for the file dialog: it notes the title it was given in asked_ and answers with
  // target_.
  HDC PdfPrinter() {
    std::vector<print::Printer> printers = print::Printers();
    const print::Printer& file = printers.back();
    EXPECT_EQ(file.name, print::kPdfFilePrinter);
    return gdi::CreatePrinterDC(file, [this](const std::string& title) {
      asked_ = title;
      return std::optional<std::string>(target_.string());
    });
  }

  // Places text on a grid of 30 by 50 dots, the character width and line height that the first
  // test checks. With TA_RIGHT the column is where the text ends.
  static void Line(HDC dc, int column, int line, const char* text, UINT align = TA_LEFT) {
    SetTextAlign(dc, align | TA_TOP);
    TextOut(dc, column * 30, line * 50, text, lstrlen(text));
  }

  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory_)) files.push_back(entry.path().filename());
    return files;
  }

  // What pdftotext makes of the file with `options`.
  std::string TextOf(const fs::path& pdf, const char* options = "-layout") const {
    // Needs pdftotext on the search path; the final dash sends its text to standard output, which
    // the pipe reads.
    const std::string command = std::string("pdftotext ") + options + " '" + pdf.string() + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> buffer;
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) text.append(buffer.data(), read);
    return text;
  }

  fs::path directory_;
  fs::path target_;
  std::string asked_;
};

TEST_F(PdfFileTest, TheDocumentAppearsAtEndDocAndReadsBackInItsColumns) {
  const HDC dc = PdfPrinter();
  ASSERT_TRUE(dc);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  // At 300 dots to the inch, 50 dots a line are 6 lines to the inch and 30 dots a character are 10
  // characters to the inch.
  EXPECT_EQ(tm.tmHeight + tm.tmExternalLeading, 50);
  EXPECT_EQ(tm.tmAveCharWidth, 30);

  const char name[] = "Markolet - ALGEBRA.MKL";
  ASSERT_GT(Escape(dc, STARTDOC, lstrlen(name), name, nullptr), 0);
  EXPECT_EQ(asked_, name);
  Line(dc, 5, 0, "Percent Grades for ALGEBRA.MKL");
  Line(dc, 5, 2, "Ann Archer");
  Line(dc, 35, 2, "84", TA_RIGHT);
  Line(dc, 5, 4, "Bob Baker");
  Line(dc, 35, 4, "100", TA_RIGHT);
  // A rule from column 5 (150 / 30) to column 41 (1230 / 30); it adds no text to what is read
  // back.
  MoveTo(dc, 150, 140);
  LineTo(dc, 1230, 140);
  ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
  Line(dc, 5, 0, "Second page");
  ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
  // Two pages are finished by now, so it is ENDDOC and not NEWFRAME that puts the file in place.
  EXPECT_FALSE(fs::exists(target_)) << "the file is there before the document ends";
  ASSERT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
  DeleteDC(dc);

  // The report is the only entry, so no working file may stay beside it.
  EXPECT_EQ(Files(), std::vector<fs::path>{"report.pdf"});
  std::istringstream text(TextOf(target_));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    // Blank lines are dropped and the form feed between pages is stripped, so the indexes below
    // count lines of text: the heading, Ann, Bob and then the second page.
    if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line.substr(line.find_first_not_of('\f')));
  }
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(lines[0].find("Percent Grades for ALGEBRA.MKL"), std::string::npos);
  EXPECT_NE(lines[1].find("Ann Archer"), std::string::npos);
  EXPECT_NE(lines[1].find("84"), std::string::npos);
  EXPECT_NE(lines[2].find("100"), std::string::npos);
  // The words' boxes: the names start at column 5 and the finals end at column 35, in points
  // (72 to the inch) of the 300 dots the program placed them at.
  const std::string boxes = TextOf(target_, "-bbox");
  // Finds the tag directly before the word and reads the named side from it. A word that is not
  // found gives -1, far from the positions expected below.
  const auto edge = [&boxes](const std::string& word, const char* side) {
    const std::regex pattern(std::string(side) + "=\"([0-9.]+)\"[^>]*>" + word + "<");
    std::smatch found;
    return std::regex_search(boxes, found, pattern) ? std::stod(found[1]) : -1.0;
  };
  // One dot is 0.24 points, so column 5 (150 dots) lies at 36 points and column 35 (1050 dots) at
  // 252.
  constexpr double kPoints = 72.0 / 300;
  EXPECT_NEAR(edge("Ann", "xMin"), 5 * 30 * kPoints, 1.0);
  EXPECT_NEAR(edge("Bob", "xMin"), 5 * 30 * kPoints, 1.0);
  EXPECT_NEAR(edge("84", "xMax"), 35 * 30 * kPoints, 1.0);
  EXPECT_NEAR(edge("100", "xMax"), 35 * 30 * kPoints, 1.0);
  EXPECT_NE(lines.back().find("Second page"), std::string::npos);
}

TEST_F(PdfFileTest, AnAbortedOrDroppedDocumentLeavesNoFile) {
  // The first round stops through the abort procedure, the second just deletes the DC after a
  // finished page.
  for (const bool abortByProcedure : {true, false}) {
    const HDC dc = PdfPrinter();
    // A lambda without captures converts to a plain function pointer, which Escape takes through
    // its text parameter.
    const AbortProc stop = [](HDC, int) -> BOOL { return FALSE; };
    if (abortByProcedure) Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(stop), nullptr);
    ASSERT_GT(Escape(dc, STARTDOC, 4, "Test", nullptr), 0);
    Line(dc, 5, 0, "Never printed");
    if (abortByProcedure) {
      // The procedure's FALSE ends the document at this call, so the ENDDOC after it finds none
      // open.
      EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
      EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), SP_ERROR) << "the document was still open";
    } else {
      ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    }
    DeleteDC(dc);  // without ENDDOC
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(PdfFileTest, NoFileNameChosenIsAUserAbortAndADirectoryThatIsNotThereAnError) {
  std::vector<print::Printer> printers = print::Printers();
  // No name from the callback means that the user cancelled, which is reported apart from an
  // error.
  const HDC declined = gdi::CreatePrinterDC(printers.back(), [](const std::string&) { return std::nullopt; });
  EXPECT_EQ(Escape(declined, STARTDOC, 4, "Test", nullptr), SP_USERABORT);
  DeleteDC(declined);
  // The parent directory does not exist and must not be created: STARTDOC fails, and NEWFRAME then
  // has no document to work on.
  target_ = directory_ / "missing" / "report.pdf";
  const HDC dc = PdfPrinter();
  EXPECT_EQ(Escape(dc, STARTDOC, 4, "Test", nullptr), SP_ERROR);
  EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_ERROR);
  DeleteDC(dc);
  EXPECT_TRUE(Files().empty());
}

TEST(PrinterDeviceContext, ReportsTheSheetOfItsPaperAt300DotsPerInch) {
  for (const print::Paper& paper : {print::kLetter, print::kA4}) {
    print::Printer printer;
    printer.paper = paper;
    // No document is started on this DC, so it gets no callback for a file name.
    const HDC dc = gdi::CreatePrinterDC(printer, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), paper.width);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), paper.height);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    // The height in whole millimetres: 3300 / 300 * 25.4 is 279.4, giving 279 for Letter, and 3508
    // dots give 297 for A4.
    EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), paper.height == 3300 ? 279 : 297);
    // An escape that the printer doesn't support answers 0, not an error code.
    EXPECT_EQ(Escape(dc, 9999, 0, nullptr, nullptr), 0);
    DeleteDC(dc);
  }
  EXPECT_EQ(print::PaperNamed("Letter").height, 3300);
  // Paper names are matched in any case.
  EXPECT_EQ(print::PaperNamed("a4").height, 3508);
}

}  // namespace
