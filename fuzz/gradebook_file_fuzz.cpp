// Any bytes as a grade book file, loaded into a grade book that keeps running from one input to
// the next (a program start per input would allow only some ninety a second): the file is read
// as start-up reads it, every student is graded, the grid is painted in a small window, and the
// class may be edited, graded and scrolled a little, all on the headless backend.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_drives.h"
#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/main_window.h"
#include "kernel/dos_task.h"
#include "process/platform.h"
#include "process/program_driver.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFile[] = "F:\\FUZZ.MKL";

// The grade book, started with an empty class on a platform of its own, and the file's folder
// as its one drive F:.
class RunningGradeBook {
 public:
  RunningGradeBook() {
    folder_ = FuzzFolder("gradebook-fuzz");
    fs::create_directories(folder_);
    UseOnlyDrives(folder_, "F=" + folder_.string());
    kernel::ResetDrives();
    program_ = std::make_unique<host::ProgramDriver>(WinMain, "");
    program_->Key(VK_RETURN);  // the About box that start-up shows
    program_->ResizeHostWindow(MainWindow, 320, 240);  // fewer pixels and cells to paint
  }
  ~RunningGradeBook() {
    program_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // The class the input holds, over a fresh one, as the first cell shows it: what a start with
  // the file does, but for the window it already has.
  void Open(const std::uint8_t* data, std::size_t size) const {
    std::ofstream(folder_ / "FUZZ.MKL", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::memset(Book, 0, GRADE_BOOK_SIZE);
    SetDefaultTaskWeights(*Book);
    ReadGradeBookFile(Book, GRADE_BOOK_SIZE, kFile);
    FillCategoryList();
    RecalculateAll();
    CellEdited = FALSE;
    CurrentColumn = 3;
    CurrentRow = 3;
    EditState = ScoreCell;
    ForceActivation = TRUE;
    ActivateCell();
    InvalidateRect(MainWindow, nullptr, TRUE);
  }

  host::ProgramDriver& Program() const { return *program_; }

 private:
  host::Platform platform_;
  fs::path folder_;
  std::unique_ptr<host::ProgramDriver> program_;
};

// Whether an input is edited after its paint: an eighth of them, chosen by their bytes, since
// the keys of an edit cost some four times what a load and paint cost.
bool Edited(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return (hash & 7) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const RunningGradeBook gradeBook;
  gradeBook.Open(data, size);
  host::ProgramDriver& program = gradeBook.Program();
  program.RunFor(0);  // the paint
  if (!Edited(data, size)) return 0;
  program.Key(VK_TAB);                         // to the Max row: every grade follows a commit there
  program.Type("7");
  program.Key(VK_TAB);
  program.Key(VK_TAB);                         // a name cell, loaded from the file's bytes
  program.Type("x");
  program.Key(VK_NEXT);
  program.Key(VK_END, {.ctrl = true});
  program.Key('T', {.ctrl = true});            // the category list, when the file names one
  program.Key(VK_DOWN);
  program.Key(VK_RETURN);
  return 0;
}
